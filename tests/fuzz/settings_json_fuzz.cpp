// The settings record's JSON: any text loads without harm, and what it loads writes back and
// loads again the same.
#include "fuzz_input.h"
#include "records/sudoku_user_settings_so.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    SudokuUserSettingsSO settings;
    settings.LoadFromJson(fuzz::Text(data, size));
    const std::string written = settings.GetJson();
    SudokuUserSettingsSO again;
    again.LoadFromJson(written);
    fuzz::Check(again == settings, "loaded settings write back and load the same");
    fuzz::Check(again.GetJson() == written, "the written form is stable");
    return 0;
}
