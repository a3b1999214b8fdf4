#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/resources.h"
#include "platform/scripted_random.h"
#include "platform/seeded_random.h"

using namespace platform;

namespace {

TEST(DateTimeTest, CalendarFieldsRoundTrip) {
    struct Case {
        int y, m, d, h, mi, s;
        int dayOfWeek, dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 1, 1},            // a Monday
        {2024, 12, 31, 23, 59, 59, 2, 366},  // leap year
        {2026, 12, 31, 12, 0, 0, 4, 365},   {2000, 2, 29, 6, 30, 15, 2, 60},
        {2026, 12, 23, 16, 12, 52, 3, 357},
    };
    for (const Case& c : cases) {
        DateTime t = DateTime::FromCalendar(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << t.ToIsoString();
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << t.ToIsoString();
    }
    // The tick scale matches the stored form: 2001-01-01 is 631139040000000000 ticks.
    EXPECT_EQ(DateTime::FromCalendar(2001, 1, 1).Ticks(), 631139040000000000LL);
}

TEST(DateTimeTest, ManualClockConvertsLocalAndUtc) {
    ManualClock clock(DateTime::FromCalendar(2026, 3, 1, 0, 30), 3600.0);
    EXPECT_EQ(clock.Now().Hour(), 0);
    EXPECT_EQ(clock.UtcNow().Day(), 28);  // previous day in UTC
    EXPECT_EQ(clock.ToUtc(clock.Now()), clock.UtcNow());
    clock.Advance(90);
    EXPECT_EQ(clock.Now().Minute(), 31);
    EXPECT_EQ(clock.Now().Second(), 30);
}

TEST(RandomTest, SeededIsReproducibleAndScriptedFollowsItsList) {
    SeededRandom a(7), b(7);
    for (int i = 0; i < 50; ++i) {
        int v = a.Range(0, 999);
        EXPECT_EQ(v, b.Range(0, 999));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 999);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
    ScriptedRandom s({17, 2000, -3});
    EXPECT_EQ(s.Range(0, 999), 17);
    EXPECT_EQ(s.Range(0, 999), 998);  // clamped into range
    EXPECT_EQ(s.Range(0, 999), 0);
    EXPECT_EQ(s.Range(0, 999), 17);  // cycles
}

TEST(LogTest, KeepsEntriesForTests) {
    Log::SetEchoLevel(std::nullopt);
    Log::Clear();
    Log::Debug("Load last saved progress!");
    Log::Error("board error");
    EXPECT_TRUE(Log::Contains("board error", LogLevel::Error));
    EXPECT_FALSE(Log::Contains("board error", LogLevel::Debug));
    EXPECT_EQ(Log::Count(LogLevel::Debug), 1u);
    Log::SetEchoLevel(LogLevel::Warning);
}

TEST(ResourcesTest, LoadsByPathAndRejectsEscapes) {
    auto dir =
        std::filesystem::temp_directory_path() / ("sudoku_res_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Localization/Interface");
    { std::ofstream(dir / "Localization/Interface/Engleski.xml") << "<root/>"; }
    { std::ofstream(dir.parent_path() / "secret.txt") << "no"; }
    auto oldRoot = Resources::Root();
    Resources::SetRoot(dir);
    EXPECT_EQ(Resources::LoadText("Localization/Interface/Engleski").value_or(""), "<root/>");
    EXPECT_FALSE(Resources::LoadText("Missing/Thing").has_value());
    Log::SetEchoLevel(std::nullopt);
    EXPECT_FALSE(Resources::LoadText("../secret").has_value());
    EXPECT_FALSE(Resources::LoadText("/etc/passwd").has_value());
    Resources::AddProvider("9x9/", [](std::string_view p) -> std::optional<std::string> {
        return p == "9x9/Easy/board_1" ? std::optional<std::string>("record") : std::nullopt;
    });
    EXPECT_EQ(Resources::LoadText("9x9/Easy/board_1").value_or(""), "record");
    EXPECT_FALSE(Resources::Exists("9x9/Easy/board_2"));
    Resources::ClearProviders();
    Resources::SetRoot(oldRoot);
    Log::SetEchoLevel(LogLevel::Warning);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {
TEST(DateTimeTest, AddingSecondsKeepsWholeTicks) {
    DateTime t = DateTime::FromCalendar(2026, 12, 23, 10, 0, 0).AddSeconds(1e-7 * 3);
    EXPECT_EQ(t.AddSeconds(14400).Ticks() - t.Ticks(), 14400 * DateTime::kTicksPerSecond);
    EXPECT_EQ(t.AddSeconds(-1e12).Ticks(), 0);
}
}  // namespace
