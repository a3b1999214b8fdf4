// Stored moments: any text reads as a moment or as missing, and a moment read writes back and
// reads again the same.
#include "fuzz_input.h"
#include "prefs/stored_moment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    if (std::optional<platform::DateTime> utc = StoredMoment::FromTextUtc(text)) {
        std::optional<platform::DateTime> again =
            StoredMoment::FromTextUtc(StoredMoment::ToTextUtc(*utc));
        fuzz::Check(again && *again == *utc, "a UTC moment writes back and reads the same");
    }
    if (std::optional<platform::DateTime> local = StoredMoment::FromText(text)) {
        StoredMoment::FromText(StoredMoment::ToText(*local));
    }
    return 0;
}
