#include "prefs/stored_moment.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/log.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"

using platform::DateTime;
using platform::Log;
using platform::Services;

namespace {

constexpr std::uint64_t kLocalFlag = 1ULL << 63;
constexpr std::uint64_t kUtcFlag = 1ULL << 62;
constexpr std::uint64_t kTicksMask = kUtcFlag - 1;

std::int64_t OffsetTicks(DateTime at) {
    const double seconds = Services::clock().LocalOffsetSeconds(at);
    return static_cast<std::int64_t>(
        std::llround(seconds * static_cast<double>(DateTime::kTicksPerSecond)));
}

DateTime Shift(DateTime t, std::int64_t ticks) {
    return DateTime(std::clamp<std::int64_t>(t.Ticks() + ticks, 0, DateTime::kMaxTicks));
}

}  // namespace

DateTime StoredMoment::UtcToLocal(DateTime utc) {
    return Shift(utc, OffsetTicks(utc));
}

DateTime StoredMoment::LocalToUtc(DateTime local) {
    // The offset belongs to the UTC moment, which is what is being found: guess it from the
    // local reading, then correct once (enough for any real daylight-saving rule).
    const DateTime guess = Shift(local, -OffsetTicks(local));
    return Shift(local, -OffsetTicks(guess));
}

DateTime StoredMoment::LocalNow() {
    return UtcToLocal(Services::clock().UtcNow());
}

std::int64_t StoredMoment::ToBinaryUtc(DateTime utc) {
    const auto ticks = static_cast<std::uint64_t>(utc.Ticks()) & kTicksMask;
    return static_cast<std::int64_t>(ticks | kLocalFlag);
}

std::int64_t StoredMoment::ToBinary(DateTime local) {
    return ToBinaryUtc(LocalToUtc(local));
}

std::optional<DateTime> StoredMoment::FromBinaryUtc(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (ticks > DateTime::kMaxTicks || ((bits & kLocalFlag) != 0 && (bits & kUtcFlag) != 0)) {
        return std::nullopt;
    }
    if ((bits & (kLocalFlag | kUtcFlag)) != 0) {
        return DateTime(ticks);
    }
    return LocalToUtc(DateTime(ticks));
}

std::optional<DateTime> StoredMoment::FromBinary(std::int64_t binary) {
    std::optional<DateTime> utc = FromBinaryUtc(binary);
    return utc ? std::optional(UtcToLocal(*utc)) : std::nullopt;
}

std::string StoredMoment::ToTextUtc(DateTime utc) {
    return std::to_string(ToBinaryUtc(utc));
}
std::string StoredMoment::ToText(DateTime local) {
    return std::to_string(ToBinary(local));
}
std::string StoredMoment::NowText() {
    return ToTextUtc(Services::clock().UtcNow());
}

std::optional<DateTime> StoredMoment::FromTextUtc(std::string_view text) {
    std::int64_t binary = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        Log::Error("stored moment \"" + std::string(text) +
                   "\" is not a decimal 64-bit integer; read as missing");
        return std::nullopt;
    }
    std::optional<DateTime> moment = FromBinaryUtc(binary);
    if (!moment) {
        Log::Error("stored moment \"" + std::string(text) +
                   "\" names no calendar moment; read as missing");
    }
    return moment;
}

std::optional<DateTime> StoredMoment::FromText(std::string_view text) {
    std::optional<DateTime> utc = FromTextUtc(text);
    return utc ? std::optional(UtcToLocal(*utc)) : std::nullopt;
}

void StoredMoment::Store(std::string_view key, DateTime local) {
    PlayerPrefs::SetString(key, ToText(local));
}

std::optional<DateTime> StoredMoment::LoadUtc(std::string_view key) {
    if (!PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    return FromTextUtc(PlayerPrefs::GetString(key));
}

std::optional<DateTime> StoredMoment::Load(std::string_view key) {
    std::optional<DateTime> utc = LoadUtc(key);
    return utc ? std::optional(UtcToLocal(*utc)) : std::nullopt;
}
