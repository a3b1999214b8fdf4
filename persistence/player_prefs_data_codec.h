#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/player_prefs_data.h"

// The bytes of a progress snapshot. Decoding is strict: anything that is not exactly what
// Encode writes is refused with a reason, and nothing is allocated beyond the input's size.
//
// Layout, every number little-endian:
//   "SDKPDATA"                 8 bytes, so a foreign file is told apart at once
//   u16 version                1
//   u32 body length            bytes from here to the checksum
//   body:
//     str  record name         "PlayerPrefsData"
//     u32  field count         15
//     15 x field, in the record's order:
//       str name, u8 kind, value
//         kind 1 string        str
//         kind 2 int           i32
//         kind 3 string list   u32 count, count x str
//         kind 4 int list      u32 count, count x i32
//         kind 5 float list    u32 count, count x f32 (IEEE bits, NaN kept as it is)
//   u32 CRC-32 of everything before it (zlib's crc32)
//   str = u32 byte length, then the bytes (no terminator; any bytes allowed)
//
// The checksum catches damage and careless edits, not deliberate ones: a backup is the
// player's own file and carries nothing secret.
class PlayerPrefsDataCodec {
public:
    static constexpr std::string_view kMagic = "SDKPDATA";
    static constexpr std::uint16_t kVersion = 1;
    // Larger input is refused before it is looked at (and files before they are read).
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    enum class Problem {
        None,
        Empty,         // no bytes at all
        TooLarge,      // over kMaxBytes
        Foreign,       // does not start with the magic
        NewerVersion,  // a version this build does not know
        Truncated,     // ends before its own lengths say
        BadChecksum,   // the bytes were changed after writing
        Malformed,     // lengths, names, kinds or counts that do not add up
        Unreadable,    // a file that could not be read at all (see SnapshotFile)
    };

    struct Result {
        std::optional<PlayerPrefsData> data;
        Problem problem = Problem::None;
        std::string detail;  // for the log: what exactly did not add up
    };

    static std::vector<std::uint8_t> Encode(const PlayerPrefsData& data);
    static Result Decode(std::span<const std::uint8_t> bytes);
    // A sentence for the log, e.g. "not a progress backup (no header)".
    static std::string Describe(Problem problem);
    // The detail of a TooLarge refusal: the size, against the limit.
    static std::string TooLargeDetail(std::uint64_t bytes);

    PlayerPrefsDataCodec() = delete;
};
