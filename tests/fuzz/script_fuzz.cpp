// The scripted-run parser: any text is a script or an error with its line number.
#include <cctype>

#include "frontend/script.h"
#include "fuzz_input.h"

namespace {

// Stands in for SDL's key names without a display: short names of letters and digits.
bool KnownKey(const std::string& name) {
    if (name.empty() || name.size() > 12) {
        return false;
    }
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    frontend::Script::Error error;
    std::optional<frontend::Script> script =
        frontend::Script::Parse(fuzz::Text(data, size), &KnownKey, &error);
    fuzz::Check(script.has_value() || (error.line > 0 && !error.message.empty()),
                "a refused script names its line and why");
    fuzz::Check(error.message.size() < 400, "echoed script text is cut short");
    return 0;
}
