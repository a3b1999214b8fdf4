// Progress backups as read back from a file: any bytes are refused or decode into a record that
// encodes to exactly those bytes. Each input is also tried with its length field and checksum
// made right, or nearly every mutation would stop at the checksum and the reader behind it
// would go untried.
#include <zlib.h>

#include <algorithm>
#include <span>
#include <vector>

#include "fuzz_input.h"
#include "persistence/player_prefs_data_codec.h"

namespace {

void Decode(std::span<const std::uint8_t> bytes) {
    const PlayerPrefsDataCodec::Result decoded = PlayerPrefsDataCodec::Decode(bytes);
    if (decoded.data) {
        const std::vector<std::uint8_t> again = PlayerPrefsDataCodec::Encode(*decoded.data);
        fuzz::Check(std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()),
                    "an accepted backup encodes back to the same bytes");
    } else {
        fuzz::Check(decoded.problem != PlayerPrefsDataCodec::Problem::None,
                    "a refused backup says why");
    }
}

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    Decode({data, size});
    constexpr std::size_t kHeader = 14;  // magic, version, body length
    constexpr std::size_t kChecksum = 4;
    if (size >= kHeader + kChecksum) {
        std::vector<std::uint8_t> resigned(data, data + size);
        Put32(resigned, kHeader - 4, static_cast<std::uint32_t>(size - kHeader - kChecksum));
        Put32(resigned, size - kChecksum,
              static_cast<std::uint32_t>(
                  crc32(0L, resigned.data(), static_cast<uInt>(size - kChecksum))));
        Decode(resigned);
    }
    return 0;
}
