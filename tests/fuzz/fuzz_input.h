#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/log.h"

// What the fuzz targets share: the input as text, a quiet log, and a check that stops the run
// (libFuzzer then saves the input) when a reader breaks one of its own promises.
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The log keeps entries for tests; here it is emptied and never echoed.
inline void QuietLog() {
    platform::Log::SetEchoLevel(std::nullopt);
    platform::Log::Clear();
}

inline void Check(bool held, const char* what) {
    if (!held) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
