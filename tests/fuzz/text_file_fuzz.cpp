// Localized text files: any content parses to texts or to a bad-XML status.
#include "fuzz_input.h"
#include "localization/localized_text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const LocalizedTextFile::Contents contents = LocalizedTextFile::Parse(fuzz::Text(data, size));
    fuzz::Check(contents.status == LocalizedTextFile::Status::Ok || contents.texts.empty(),
                "a file that does not parse gives no texts");
    return 0;
}
