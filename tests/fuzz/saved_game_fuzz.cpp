// The saved-game reader: whatever it accepts writes back and reads again the same, by both
// readers (the record and the game's compact history).
#include "fuzz_input.h"
#include "persistence/save_history.h"
#include "persistence/save_list_class.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size < 1) {
        return 0;
    }
    // The first byte picks what the reader is told to expect: any shape, or a board's.
    SaveListClass::Expect expect;
    switch (data[0] % 4) {
        case 1:
            expect = {81, 9};
            break;
        case 2:
            expect = {16, 4};
            break;
        case 3:
            expect = {2, 9};
            break;
        default:
            break;
    }
    const std::string_view json = fuzz::Text(data + 1, size - 1);
    std::optional<SaveListClass> record = SaveListClass::FromJson(json, expect);
    std::optional<SaveHistory> history = SaveHistory::Read(json, expect);
    fuzz::Check(record.has_value() == history.has_value(), "both readers agree");
    if (!record) {
        return 0;
    }
    const std::string written = record->GetJson();
    std::optional<SaveListClass> again = SaveListClass::FromJson(written, expect);
    fuzz::Check(again.has_value(), "a record read writes back readable");
    fuzz::Check(*again == *record, "a record read, written and read again is the same");
    fuzz::Check(history->text() == written, "the history writes the same text as the record");
    fuzz::Check(history->ToRecord() == *record, "the history holds the same record");
    return 0;
}
