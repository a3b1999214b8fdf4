#include <cstdint>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "prefs/stored_moment.h"
#include "support/fresh_state.h"

using platform::DateTime;
using platform::Log;
using platform::LogLevel;
using platform::ManualClock;
using platform::Services;

namespace {

class StoredMomentTest : public FreshState {
protected:
    // Local time is UTC + 2 h: 2026-01-15 12:00 local is 10:00 UTC.
    void SetUp() override {
        FreshState::SetUp();
        auto owned = std::make_unique<ManualClock>(Local(12), 7200.0);
        clock = owned.get();
        Services::SetClock(std::move(owned));
    }

    static DateTime Local(int hour, int minute = 0, int second = 0, int ms = 0) {
        return DateTime::FromCalendar(2026, 1, 15, hour, minute, second, ms);
    }

    ManualClock* clock = nullptr;
};

// 2026-01-15 10:00:00 UTC is 639040680000000000 ticks; with bit 63 set the decimal is negative.
constexpr const char* kNoonLocalText = "-8584331356854775808";

}  // namespace

TEST_F(StoredMomentTest, NowIsWrittenAsUtcTicksWithTheLocalBit) {
    EXPECT_EQ(StoredMoment::NowText(), kNoonLocalText);
    EXPECT_EQ(StoredMoment::ToText(Local(12)), kNoonLocalText);
    const std::int64_t binary = StoredMoment::ToBinary(Local(12));
    const auto bits = static_cast<std::uint64_t>(binary);
    EXPECT_NE(bits >> 63, 0u);
    EXPECT_EQ((bits >> 62) & 1, 0u);
    EXPECT_EQ(static_cast<std::int64_t>(bits & ((1ULL << 62) - 1)), 639040680000000000);
}

TEST_F(StoredMomentTest, ReadingGivesTheLocalMomentBackExactly) {
    const DateTime exact(Local(23, 59, 59, 999).Ticks() + 1233);  // not a whole microsecond
    EXPECT_EQ(StoredMoment::FromText(StoredMoment::ToText(exact)), exact);
    EXPECT_EQ(StoredMoment::FromTextUtc(StoredMoment::ToText(exact)),
              DateTime(exact.Ticks() - 7200 * DateTime::kTicksPerSecond));
}

TEST_F(StoredMomentTest, TheSameMomentReadsInTheDevicesCurrentZone) {
    StoredMoment::Store("ExitTime", Local(12));
    EXPECT_EQ(PlayerPrefs::listaItemaPrefs, (std::vector<PrefsPodatak>{{"ExitTime", 3}}));
    clock->SetOffset(-3600.0);  // the player flew west
    EXPECT_EQ(StoredMoment::Load("ExitTime"), Local(9));
    EXPECT_EQ(StoredMoment::LoadUtc("ExitTime"), Local(10));
}

TEST_F(StoredMomentTest, OtherKindsReadAsTheirTicks) {
    const std::int64_t utcTicks = 639040680000000000;  // 10:00 UTC
    // Bit 62: UTC ticks, shown in local time.
    EXPECT_EQ(StoredMoment::FromText(std::to_string(utcTicks | (1LL << 62))), Local(12));
    // No kind bits: the ticks are already local.
    EXPECT_EQ(StoredMoment::FromText(std::to_string(utcTicks)), Local(10));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(StoredMomentTest, TextThatIsNotAMomentReadsAsMissingWithAnError) {
    const char* cases[] = {
        "",
        "abc",
        "12a",
        " -8584331356854775808",
        "-8584331356854775808 ",
        "+639040680000000000",
        "1.5",
        "99999999999999999999",  // beyond 64 bits
        "-9223372036854775809",  // beyond 64 bits
        "-1",                    // both kind bits set
        "3155378976000000000",   // after 9999-12-31
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Log::Clear();
        EXPECT_EQ(StoredMoment::FromText(text), std::nullopt);
        EXPECT_TRUE(Log::Contains("stored moment", LogLevel::Error));
    }
}

TEST_F(StoredMomentTest, LoadOfAMissingKeyIsSilentAndABadOneLogs) {
    EXPECT_EQ(StoredMoment::Load("ExitTime"), std::nullopt);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    Services::settings().SetString("ExitTime", "yesterday");
    Services::settings().SetInt("Other", 3);
    EXPECT_EQ(StoredMoment::Load("ExitTime"), std::nullopt);
    EXPECT_TRUE(Log::Contains("yesterday", LogLevel::Error));
    EXPECT_EQ(Services::settings().GetString("ExitTime"), "yesterday");
    EXPECT_EQ(Services::settings().GetInt("Other"), 3);
}
