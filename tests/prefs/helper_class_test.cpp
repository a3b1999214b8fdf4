#include <memory>

#include "platform/manual_clock.h"
#include "platform/services.h"
#include "prefs/helper_class.h"
#include "prefs/player_prefs.h"
#include "support/fresh_state.h"

using platform::DateTime;
using platform::ManualClock;
using platform::Services;

namespace {

class HelperClassTest : public FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        auto owned = std::make_unique<ManualClock>();
        clock = owned.get();
        Services::SetClock(std::move(owned));
    }

    ManualClock* clock = nullptr;
};

}  // namespace

TEST(HelperClassFormatTest, DurationsAsMinutesOrHours) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},
        {7, "00:07"},
        {59, "00:59"},
        {60, "01:00"},
        {307, "05:07"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {3661, "01:01:01"},
        {25 * 3600 + 61, "25:01:01"},
        {100 * 3600, "100:00:00"},
        {-5, "00:00"},
    };
    for (auto [seconds, text] : cases) {
        EXPECT_EQ(HelperClass::FormatTime(seconds), text) << seconds;
    }
}

TEST_F(HelperClassTest, SecondsUntilTheNextLocalMidnight) {
    struct Case {
        DateTime local;
        int seconds;
    };
    const Case cases[] = {
        {DateTime::FromCalendar(2026, 3, 1, 23, 59, 30), 30},
        {DateTime::FromCalendar(2026, 3, 1, 0, 0, 0), 86400},
        {DateTime::FromCalendar(2026, 3, 1, 12, 0, 0), 43200},
        {DateTime::FromCalendar(2026, 3, 1, 23, 59, 59, 500), 0},
        {DateTime::FromCalendar(2026, 3, 1, 23, 59, 58, 1), 1},
        {DateTime::FromCalendar(2026, 12, 31, 23, 0, 0), 3600},
    };
    for (double offset : {0.0, 5.5 * 3600, -8 * 3600.0}) {
        clock->SetOffset(offset);
        for (const Case& c : cases) {
            clock->SetLocalNow(c.local);
            EXPECT_EQ(HelperClass::GetTimeUntillNextDay(), c.seconds)
                << c.local.ToIsoString() << " offset " << offset;
        }
    }
}

TEST_F(HelperClassTest, DayOfTheYearOfTheLocalDate) {
    struct Case {
        DateTime local;
        int day;
    };
    const Case cases[] = {
        {DateTime::FromCalendar(2025, 1, 1, 0, 0, 0), 1},
        {DateTime::FromCalendar(2025, 12, 31, 23, 59, 59), 365},
        {DateTime::FromCalendar(2024, 12, 31, 0, 0, 0), 366},
        {DateTime::FromCalendar(2024, 3, 1), 61},
        {DateTime::FromCalendar(2025, 3, 1), 60},
        {DateTime::FromCalendar(2000, 12, 31), 366},
        {DateTime::FromCalendar(2100, 12, 31), 365},
    };
    for (const Case& c : cases) {
        clock->SetLocalNow(c.local);
        EXPECT_EQ(HelperClass::GetCurrentDay(), c.day) << c.local.ToIsoString();
    }
}

TEST_F(HelperClassTest, TheDayIsTheLocalOneNotTheUtcOne) {
    // 2025-12-31 23:00 UTC is already 1 January at UTC + 2 h.
    clock->SetOffset(7200.0);
    clock->SetLocalNow(DateTime::FromCalendar(2026, 1, 1, 1, 0, 0));
    EXPECT_EQ(HelperClass::GetCurrentDay(), 1);
    EXPECT_EQ(HelperClass::GetTimeUntillNextDay(), 23 * 3600);
}

TEST_F(HelperClassTest, LanguageIsStoredThroughPlayerPrefs) {
    EXPECT_FALSE(HelperClass::IsLanguageSet());
    EXPECT_EQ(HelperClass::GetCurrentLanguage(), "Engleski");
    HelperClass::SetCurrentLanguage("Srpski");
    EXPECT_TRUE(HelperClass::IsLanguageSet());
    EXPECT_EQ(HelperClass::GetCurrentLanguage(), "Srpski");
    EXPECT_EQ(Services::settings().GetString("Language"), "Srpski");
    EXPECT_TRUE(PlayerPrefs::ProveriKljuc("Language"));
}
