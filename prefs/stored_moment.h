#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

// The 64-bit date-time form of stored moments, kept as decimal text:
//
//   bit 63     bit 62     bits 61..0
//   1 = local  0          UTC ticks (100 ns since 0001-01-01 00:00:00)
//
// Bit 63 makes the text negative. Reading converts the UTC ticks to the device's local time.
// Values with bit 63 clear are read as their bare tick count: bit 62 set means UTC ticks,
// both clear means ticks already in local time.
//
// Conversions are done on whole ticks (no floating point), so a moment read back is exactly
// the one written.
class StoredMoment {
public:
    static std::int64_t ToBinaryUtc(platform::DateTime utc);
    static std::int64_t ToBinary(platform::DateTime local);
    // The moment of a stored value, in UTC or local time; nothing for a tick count beyond the
    // calendar or with both kind bits set.
    static std::optional<platform::DateTime> FromBinaryUtc(std::int64_t binary);
    static std::optional<platform::DateTime> FromBinary(std::int64_t binary);

    static std::string ToTextUtc(platform::DateTime utc);
    static std::string ToText(platform::DateTime local);
    static std::string NowText();
    // The moment of a stored text. A text that is not a decimal 64-bit integer (or names no
    // calendar moment) logs an error and reads as missing.
    static std::optional<platform::DateTime> FromTextUtc(std::string_view text);
    static std::optional<platform::DateTime> FromText(std::string_view text);

    // Through PlayerPrefs, so the key is registered.
    static void Store(std::string_view key, platform::DateTime local);
    // Nothing when the key is missing (silently) or holds a bad text (with an error).
    static std::optional<platform::DateTime> Load(std::string_view key);
    static std::optional<platform::DateTime> LoadUtc(std::string_view key);

    // Exact conversions between the device clock's UTC and local time.
    static platform::DateTime UtcToLocal(platform::DateTime utc);
    static platform::DateTime LocalToUtc(platform::DateTime local);
    static platform::DateTime LocalNow();

    StoredMoment() = delete;
};
