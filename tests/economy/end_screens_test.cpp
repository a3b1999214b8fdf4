#include <string>
#include <vector>

#include "economy/daily_puzzle_solved_screen.h"
#include "economy/level_lost_screen.h"
#include "economy/level_won_screen.h"
#include "economy_scene.h"
#include "navigation/screen_number.h"
#include "persistence/simple_save_class.h"
#include "prefs/helper_class.h"

namespace {

// A host that reports back when the test says so.
class ReportingHost final : public platform::HostActivity {
public:
    bool Call(const std::string&, const std::string&) override { return true; }
    void Report(const std::string& handler) { Answer(handler, ""); }
};

class EndScreensTest : public EconomyScene {
protected:
    // Past the splash onto the main menu, balance loaded.
    void ToMainMenu() {
        Build();
        driver->Frames(2);
        flow().ActivateScreen(ScreenNumber::MainMenu);
        driver->Seconds(1.0f);
        balance().LoadBallance();
        ASSERT_EQ(Shown(), ScreenNumber::MainMenu);
    }
    // As the board does while a game runs on the gameplay screen.
    void PretendPlaying() {
        Constants::gameStarted = true;
        Constants::gamePaused = false;
        flow().currentScreen = ScreenNumber::Gameplay;
    }
    float Scale(const char* name) { return Find(name)->rect.localScale.x; }
    // The save layer writes these marks at the end of a daily game on the board.
    static void MarkSolved(bool bonus) {
        const int day = HelperClass::GetCurrentDay();
        PlayerPrefs::SetString(
            bonus ? SimpleSaveClass::CompletedBonusKey(day) : SimpleSaveClass::CompletedDayKey(day),
            SimpleSaveClass::kCompletedValue);
    }
};

TEST(EndScreenRules, StarsByTimeAndRewardsByDifficulty) {
    const std::pair<int, int> stars[] = {{0, 3},   {120, 3}, {121, 2},
                                         {600, 2}, {601, 1}, {99999, 1}};
    for (auto [seconds, expected] : stars) {
        EXPECT_EQ(LevelWonScreen::StarsForTime(seconds), expected) << seconds << " s";
    }
    EXPECT_EQ(LevelWonScreen::RewardFor(0), 30);
    EXPECT_EQ(LevelWonScreen::RewardFor(1), 40);
    EXPECT_EQ(LevelWonScreen::RewardFor(2), 50);
    EXPECT_EQ(LevelWonScreen::RewardFor(3), 80);
    EXPECT_EQ(LevelWonScreen::RewardFor(7), 30);  // logged, the smallest reward
}

TEST_F(EndScreensTest, WonGameShowsFiguresPopsEarnedStarsAndPaysOnCollect) {
    ToMainMenu();
    settings.difficultySelected = DifficultySelected::Hard;
    Constants::currentTime = 121;
    Constants::currentScore = 4321;
    flow().FinishGameplay(true);
    driver->Frames(1);
    EXPECT_EQ(TextOf("FullScreen_5_LevelWon_RewardTXT"), "+50");
    EXPECT_EQ(TextOf("FullScreen_5_LevelWon_Time_Value"), "02:01");
    EXPECT_EQ(TextOf("FullScreen_5_LevelWon_Score_Value"), "4321");
    EXPECT_FALSE(Constants::allowBanner);

    driver->Seconds(0.9f);
    EXPECT_EQ(Scale("FullScreen_5_LevelWon_Star0"), 0.0f);
    driver->Seconds(2.0f);
    EXPECT_FLOAT_EQ(Scale("FullScreen_5_LevelWon_Star0"), 1.0f);
    EXPECT_FLOAT_EQ(Scale("FullScreen_5_LevelWon_Star1"), 1.0f);
    EXPECT_EQ(Scale("FullScreen_5_LevelWon_Star2"), 0.0f);  // 121 s earns two

    ASSERT_NE(driver->Tap("FullScreen_5_LevelWon_CollectButton"), nullptr);
    EXPECT_EQ(Constants::ballance, 150);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance", -1), 150);
    // Collected once: the collect control gives way to continue.
    EXPECT_EQ(scene->Find("FullScreen_5_LevelWon_CollectButton"), nullptr);
    ASSERT_NE(driver->Tap("FullScreen_5_LevelWon_ContinueButton"), nullptr);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_TRUE(Constants::allowBanner);
}

TEST_F(EndScreensTest, StarPopOvershootsThenSettlesAtOne) {
    ToMainMenu();
    Constants::currentTime = 30;
    flow().FinishGameplay(true);
    driver->Seconds(1.0f + 0.3f);
    float peak = 0.0f;
    for (int i = 0; i < 60; ++i) {
        driver->Frames(1);
        peak = std::max(peak, Scale("FullScreen_5_LevelWon_Star0"));
    }
    EXPECT_NEAR(peak, 1.2f, 0.01f);
    driver->Seconds(2.0f);
    for (const char* star : {"FullScreen_5_LevelWon_Star0", "FullScreen_5_LevelWon_Star1",
                             "FullScreen_5_LevelWon_Star2"}) {
        EXPECT_FLOAT_EQ(Scale(star), 1.0f) << star;
    }
}

TEST_F(EndScreensTest, LostGameContinuesForExactlyThePrice) {
    ToMainMenu();
    Constants::ballance = 200;
    PretendPlaying();
    Constants::mistakesAvailable = 0;
    flow().FinishGameplay(false);
    driver->Seconds(1.0f);
    ASSERT_EQ(Shown(), ScreenNumber::LevelLost);
    EXPECT_TRUE(Constants::levelFailed);
    EXPECT_TRUE(Constants::gamePaused);
    EXPECT_FALSE(flow().isSaveAvailable);
    EXPECT_EQ(TextOf("FullScreen_7_LevelLost_PriceTXT"), "200");

    ASSERT_NE(driver->Tap("FullScreen_7_LevelLost_ContinueButton"), nullptr);
    EXPECT_EQ(Constants::ballance, 0);
    EXPECT_EQ(Constants::mistakesAvailable, 1);
    EXPECT_EQ(Constants::mistakesAvailable_Daily, 3);
    EXPECT_FALSE(Constants::gamePaused);
    EXPECT_FALSE(Constants::levelFailed);
    EXPECT_TRUE(flow().isSaveAvailable);
    EXPECT_FALSE(Constants::watchedVideoToContinue);  // consumed by the request for play
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
}

TEST_F(EndScreensTest, TooFewDiamondsOpenTheShopAndTheLostGameStaysLost) {
    ToMainMenu();
    Constants::ballance = 199;
    PretendPlaying();
    flow().FinishGameplay(false);
    driver->Seconds(1.0f);
    ASSERT_NE(driver->Tap("FullScreen_7_LevelLost_ContinueButton"), nullptr);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::Shop);
    EXPECT_EQ(Constants::ballance, 199);
    EXPECT_TRUE(Constants::levelFailed);

    // Any request from the shop leads back to the lost game, still paused: a later back
    // key must not let the lost game run on without paying.
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::LevelLost);
    EXPECT_TRUE(Constants::levelLost_secondTime);
    EXPECT_TRUE(Constants::gamePaused);
    driver->Key(platform::KeyCode::Escape);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_FALSE(Constants::gameStarted);
}

TEST_F(EndScreensTest, LostDailyGameContinuesOnTheDailyCounter) {
    ToMainMenu();
    Constants::ballance = 500;
    PretendPlaying();
    settings.isDailySudoku = true;
    Constants::mistakesAvailable_Daily = 0;
    flow().FinishGameplay(false);
    driver->Seconds(1.0f);
    auto* lost = screens.screens[ScreenNumber::LevelLost]->GetComponent<LevelLostScreen>();
    lost->PayWithDiamondsToContinue();
    EXPECT_EQ(Constants::mistakesAvailable_Daily, 1);
    EXPECT_EQ(Constants::mistakesAvailable, 3);
    EXPECT_EQ(Constants::ballance, 300);
}

TEST_F(EndScreensTest, NoVideoMeansNoStuckWatchingFlag) {
    ToMainMenu();
    PretendPlaying();
    flow().FinishGameplay(false);
    driver->Seconds(1.0f);
    auto* lost = screens.screens[ScreenNumber::LevelLost]->GetComponent<LevelLostScreen>();
    lost->ContinueGameAfterLevelLost();
    EXPECT_FALSE(Constants::watchingVideoToContinue);
    // A finished-video report from the host, with a lost game on screen, continues it.
    auto host = std::make_unique<ReportingHost>();
    ReportingHost* reporting = host.get();
    platform::Services::SetHost(std::move(host));
    AndroidCommunication::ConnectHost();
    reporting->Report("VideoWatched_ContinueGame");
    driver->Frames(1);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_EQ(Constants::mistakesAvailable, 1);
    // One without a lost game does nothing.
    lost->VideoWatched_ContinueGame();
    EXPECT_TRUE(platform::Log::Contains("without a lost game", platform::LogLevel::Warning));
}

TEST_F(EndScreensTest, DailySolvedCountsDownToMidnightThenOpensTheDailyScreen) {
    clock->SetLocalNow(platform::DateTime::FromCalendar(2026, 3, 10, 23, 59, 50));
    ToMainMenu();
    MarkSolved(false);
    flow().ActivateScreen(ScreenNumber::DailyPuzzle);  // today's is solved: screen 2
    driver->Frames(1);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::DailySolved);
    std::vector<std::string> shown{TextOf("FullScreen_2_DailySolved_TimerTXT")};
    for (int i = 0; i < 9; ++i) {
        driver->Seconds(1.0f);
        shown.push_back(TextOf("FullScreen_2_DailySolved_TimerTXT"));
    }
    const std::vector<std::string> expected{"00:09", "00:08", "00:07", "00:06", "00:05",
                                            "00:04", "00:03", "00:02", "00:01", "00:00"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(TextOf("FullScreen_2_DailySolved_ComingSoonTimerTXT"), "00:00");
    // Midnight: a new day, whose puzzle is open.
    clock->SetLocalNow(platform::DateTime::FromCalendar(2026, 3, 11, 0, 0, 0));
    driver->Seconds(1.0f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::DailyPuzzle);
}

TEST_F(EndScreensTest, DailySolvedOffersTheBonusUntilItIsSolved) {
    ToMainMenu();
    MarkSolved(false);
    flow().ActivateScreen(ScreenNumber::DailySolved);
    driver->Seconds(1.0f);
    EXPECT_NE(scene->Find("FullScreen_2_DailySolved_BonusButton"), nullptr);
    EXPECT_EQ(scene->Find("FullScreen_2_DailySolved_BonusDone"), nullptr);
    EXPECT_NE(scene->Find("FullScreen_2_DailySolved_Countdown"), nullptr);
    EXPECT_EQ(scene->Find("FullScreen_2_DailySolved_ComingSoon"), nullptr);

    MarkSolved(true);
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(1.0f);
    flow().ActivateScreen(ScreenNumber::DailySolved);
    driver->Seconds(1.0f);
    EXPECT_EQ(scene->Find("FullScreen_2_DailySolved_BonusButton"), nullptr);
    EXPECT_NE(scene->Find("FullScreen_2_DailySolved_BonusDone"), nullptr);
}

TEST_F(EndScreensTest, DailyWinPaysOnCollectAndLeadsToTheSolvedScreen) {
    ToMainMenu();
    settings.isDailySudoku = true;
    Constants::currentTime_Daily = 75;
    Constants::themeChanged = true;
    flow().FinishGameplay(true);
    driver->Seconds(1.0f);
    ASSERT_EQ(Shown(), ScreenNumber::DailyWon);
    EXPECT_FALSE(Constants::themeChanged);
    EXPECT_EQ(TextOf("FullScreen_18_DailyWon_RewardTXT"), "+100");
    EXPECT_EQ(TextOf("FullScreen_18_DailyWon_Time_Value"), "01:15");

    ASSERT_NE(driver->Tap("FullScreen_18_DailyWon_CollectButton"), nullptr);
    EXPECT_EQ(Constants::ballance, 200);
    ASSERT_NE(driver->Tap("FullScreen_18_DailyWon_ContinueButton"), nullptr);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::DailySolved);
    EXPECT_FALSE(settings.isDailySudoku);
}

}  // namespace
