// Base64 int arrays as stored: any stored text reads as an array or as empty, and Base64 text
// that decodes encodes back to the same bytes.
#include <span>
#include <vector>

#include "fuzz_input.h"
#include "platform/memory_settings_store.h"
#include "platform/services.h"
#include "prefs/base64.h"
#include "prefs/player_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static const bool installed = [] {
        platform::Services::SetSettings(std::make_unique<platform::MemorySettingsStore>());
        return true;
    }();
    (void)installed;
    const std::string_view text = fuzz::Text(data, size);
    if (std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(text)) {
        std::optional<std::vector<std::uint8_t>> again = Base64::Decode(Base64::Encode(*bytes));
        fuzz::Check(again && *again == *bytes, "decoded bytes encode and decode the same");
    }
    PlayerPrefs::SetString("fuzzArray", text);
    const std::vector<int> values = PlayerPrefs::GetIntArray("fuzzArray");
    PlayerPrefs::SetIntArray("fuzzArray", values);
    fuzz::Check(PlayerPrefs::GetIntArray("fuzzArray") == values, "an array read writes back");
    return 0;
}
