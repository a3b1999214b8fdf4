#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "persistence/player_prefs_data_codec.h"

// Progress snapshot files on disk: read whole (refusing anything over the codec's limit before
// a byte is read) and written so that a crash leaves either the old file or the new one.
class SnapshotFile {
public:
    struct ReadResult {
        bool ok = false;
        bool missing = false;
        bool tooLarge = false;
        std::uint64_t size = 0;  // of the file, when it could be asked
        std::vector<std::uint8_t> bytes;
        std::string error;  // why it could not be read, for the log
    };

    static ReadResult Read(const std::filesystem::path& path);
    // Reads and decodes; a file that cannot be read comes back as a refusal with its reason.
    static PlayerPrefsDataCodec::Result Load(const std::filesystem::path& path);
    // Writes a temporary file beside `path`, syncs it and renames it over `path`.
    static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      std::string* error);

    SnapshotFile() = delete;
};
