#include <gtest/gtest.h>

#include "support/process_state.h"

#include <memory>

#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "stats/statistics_controller.h"

namespace {

using platform::DateTime;

// The statistics component in a scene of its own, started on a given local date, with a
// text for each of its labels.
class Stats : public ::testing::Test {
protected:
    void SetUp() override { ProcessState::Reset(); }

    StatisticsController& Launch(DateTime localDay) {
        platform::Services::SetClock(std::make_unique<platform::ManualClock>(localDay));
        controller_ = nullptr;
        scene_.reset();
        scene_ = std::make_unique<platform::Scene>();
        platform::GameObject* object = scene_->CreateObject("Statistics", scene_->root());
        for (int i = 0; i < 28; ++i) {
            texts_[i] = &scene_->CreateObject("Label" + std::to_string(i), object)->AddText();
        }
        controller_ = object->AddComponent<StatisticsController>();
        platform::Text** slots[28] = {
            &controller_->easy_gamesStarted,
            &controller_->easy_gamesWon,
            &controller_->easy_winRate,
            &controller_->easy_winRateThisWeek,
            &controller_->easy_winStreak,
            &controller_->easy_bestWinStreak,
            &controller_->easy_winsWithoutMistakes,
            &controller_->medium_gamesStarted,
            &controller_->medium_gamesWon,
            &controller_->medium_winRate,
            &controller_->medium_winRateThisWeek,
            &controller_->medium_winStreak,
            &controller_->medium_bestWinStreak,
            &controller_->medium_winsWithoutMistakes,
            &controller_->hard_gamesStarted,
            &controller_->hard_gamesWon,
            &controller_->hard_winRate,
            &controller_->hard_winRateThisWeek,
            &controller_->hard_winStreak,
            &controller_->hard_bestWinStreak,
            &controller_->hard_winsWithoutMistakes,
            &controller_->expert_gamesStarted,
            &controller_->expert_gamesWon,
            &controller_->expert_winRate,
            &controller_->expert_winRateThisWeek,
            &controller_->expert_winStreak,
            &controller_->expert_bestWinStreak,
            &controller_->expert_winsWithoutMistakes,
        };
        for (int i = 0; i < 28; ++i) {
            *slots[i] = texts_[i];
        }
        platform::SceneDriver(*scene_).Frames(1);
        return *controller_;
    }

    static SudokuUserSettingsSO Game(DifficultySelected difficulty, bool daily = false) {
        SudokuUserSettingsSO settings;
        settings.difficultySelected = difficulty;
        settings.isDailySudoku = daily;
        return settings;
    }

    // Monday 12 January 2026 and the days around it.
    static DateTime Day(int dayOfJanuary) {
        return DateTime::FromCalendar(2026, 1, dayOfJanuary, 9);
    }

    std::unique_ptr<platform::Scene> scene_;
    StatisticsController* controller_ = nullptr;
    platform::Text* texts_[28] = {};
};

TEST_F(Stats, WinRatesShowTheExactRateAndStoreWholePercent) {
    struct Case {
        int started;
        int won;
        const char* shown;
        int stored;
    };
    // Single precision, as the rate has always been computed: 1/3 shows 33.33334%. A rate
    // with nothing won is 0; more wins than starts (a clear between them) is 100.
    const Case cases[] = {
        {1, 0, "0%", 0},         {2, 1, "50%", 50},       {3, 2, "66.66667%", 66},
        {3, 1, "33.33334%", 33}, {7, 1, "14.28572%", 14}, {50, 29, "58%", 58},
        {4, 4, "100%", 100},     {0, 0, "0%", 0},         {0, 2, "100%", 100},
        {1, 3, "100%", 100},
    };
    for (const Case& c : cases) {
        const float rate = StatisticsController::WinRate(c.won, c.started);
        EXPECT_EQ(StatisticsController::FormatRate(rate), c.shown) << c.won << "/" << c.started;
    }
    StatisticsController& stats = Launch(Day(14));
    const SudokuUserSettingsSO easy = Game(DifficultySelected::Easy);
    stats.SetGamesStarted(easy);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesStarted_Easy"), 1);
    EXPECT_EQ(stats.easy_winRate->text, "0%");
    stats.SetGamesWon(easy);
    stats.SetGamesStarted(easy);
    EXPECT_EQ(stats.easy_winRate->text, "50%");
    EXPECT_EQ(PlayerPrefs::GetInt("WinRate_Easy"), 50);
    stats.SetGamesStarted(easy);
    stats.SetGamesWon(easy);
    EXPECT_EQ(stats.easy_winRate->text, "66.66667%");
    EXPECT_EQ(PlayerPrefs::GetInt("WinRate_Easy"), 66);
    EXPECT_EQ(stats.easy_gamesStarted->text, "3");
    EXPECT_EQ(stats.easy_gamesWon->text, "2");

    Launch(Day(14));  // after a restart the whole percent is shown
    EXPECT_EQ(controller_->easy_winRate->text, "66%");
    EXPECT_EQ(controller_->gamesStarted_easy, 3);
}

TEST_F(Stats, EachDifficultyHasItsOwnCountersAndExtremeIsStoredAsExpert) {
    StatisticsController& stats = Launch(Day(14));
    stats.SetGamesStarted(Game(DifficultySelected::Extreme));
    stats.SetGamesWon(Game(DifficultySelected::Extreme));
    stats.SetGamesStarted(Game(DifficultySelected::Medium));
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Expert"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesStarted_Expert"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesStarted_Medium"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("GamesWon_Extreme"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GamesWon_Medium"));
    EXPECT_EQ(stats.expert_gamesWon->text, "1");
    EXPECT_EQ(stats.medium_winRate->text, "0%");
    EXPECT_EQ(stats.gamesStarted_easy, 0);

    SudokuUserSettingsSO odd = Game(static_cast<DifficultySelected>(7));
    stats.SetGamesStarted(odd);
    stats.SetGamesWon(odd);
    stats.ResetCurrentWinStreak(odd);
    EXPECT_EQ(stats.gamesStarted_expert + stats.gamesStarted_medium + stats.gamesStarted_hard +
                  stats.gamesStarted_easy,
              2);
}

TEST_F(Stats, StreaksGrowWithWinsAndOnlyTheCurrentOneResets) {
    PlayerPrefs::SetInt("BestWinStreak_Hard", 2);
    StatisticsController& stats = Launch(Day(14));
    const SudokuUserSettingsSO hard = Game(DifficultySelected::Hard);
    for (int i = 0; i < 3; ++i) {
        stats.SetGamesStarted(hard);
        stats.SetWinsWithoutMistakes(hard);
        stats.SetGamesWon(hard);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentWinStreak_Hard"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("BestWinStreak_Hard"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("WinsWithoutMistake_Hard"), 3);
    EXPECT_EQ(stats.hard_bestWinStreak->text, "3");
    stats.ResetCurrentWinStreak(hard);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentWinStreak_Hard"), 0);
    EXPECT_EQ(stats.hard_winStreak->text, "0");
    EXPECT_EQ(PlayerPrefs::GetInt("BestWinStreak_Hard"), 3);
    stats.SetGamesWon(hard);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentWinStreak_Hard"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BestWinStreak_Hard"), 3);
}

TEST_F(Stats, DailyGamesChangeNoStatistic) {
    StatisticsController& stats = Launch(Day(14));
    stats.SetGamesStarted(Game(DifficultySelected::Easy));
    stats.SetGamesWon(Game(DifficultySelected::Easy));
    const SudokuUserSettingsSO daily = Game(DifficultySelected::Easy, true);
    stats.SetWinsWithoutMistakes(daily);
    stats.SetGamesWon(daily);
    stats.ResetCurrentWinStreak(daily);  // the app paused on a lost daily game
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("WinsWithoutMistake_Easy"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentWinStreak_Easy"), 1);
}

TEST_F(Stats, WeeklyFiguresClearOnTheMondayAfterASundayLaunch) {
    StatisticsController& week = Launch(Day(8));  // Thursday
    const SudokuUserSettingsSO medium = Game(DifficultySelected::Medium);
    week.SetGamesStarted(medium);
    week.SetGamesStarted(medium);
    week.SetGamesWon(medium);
    EXPECT_EQ(week.medium_winRateThisWeek->text, "50%");
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWonThisWeek_Medium"), 1);

    Launch(Day(10));  // Saturday, then Monday: nothing is cleared
    Launch(Day(12));
    EXPECT_EQ(PlayerPrefs::GetInt("GamesStartedThisWeek_Medium"), 2);
    EXPECT_EQ(controller_->medium_winRateThisWeek->text, "50%");

    Launch(Day(18));  // Sunday marks the clear as due
    EXPECT_EQ(PlayerPrefs::GetString("ResetWinRateThisWeek"), "set");
    Launch(Day(19));  // Monday clears
    EXPECT_EQ(PlayerPrefs::GetInt("GamesStartedThisWeek_Medium"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWonThisWeek_Medium"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("WinRateThisWeek_Medium"), 0);
    EXPECT_EQ(controller_->medium_winRateThisWeek->text, "0%");
    EXPECT_FALSE(PlayerPrefs::HasKey("ResetWinRateThisWeek"));
    EXPECT_EQ(PlayerPrefs::GetInt("GamesStarted_Medium"), 2);  // all-time counts stay
    EXPECT_EQ(controller_->medium_winRate->text, "50%");

    // A game started before the clear and won after it: more wins than starts this week.
    controller_->SetGamesWon(medium);
    EXPECT_EQ(controller_->medium_winRateThisWeek->text, "100%");
    EXPECT_EQ(PlayerPrefs::GetInt("WinRateThisWeek_Medium"), 100);
    Launch(Day(26));  // the next Monday without a Sunday launch: nothing cleared
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWonThisWeek_Medium"), 1);
}

}  // namespace
