#include <functional>

#include "menus_scene.h"
#include "persistence/save_list_class.h"
#include "puzzles/load_board_manager.h"
#include "screens/main_menu_screen.h"
#include "screens/splash_screen.h"
#include "widgets/lights_animator.h"
#include "widgets/skeleton_graphic.h"
#include "widgets/spine_animation_controller.h"

namespace {

const std::string kSplash = "FullScreen_12_Splash_Content";
const std::string kMenu = "FullScreen_0_MainMenu_Content";

using SplashTest = MenusScene_;

TEST(SplashTexts, BracketsAndDotsAreRemoved) {
    EXPECT_EQ(
        SplashScreen::WithoutBrackets("By playing you accept our [Privacy Policy] and [Terms]."),
        "By playing you accept our Privacy Policy and Terms.");
    EXPECT_EQ(SplashScreen::WithoutBrackets("No brackets"), "No brackets");
    EXPECT_EQ(SplashScreen::WithoutDots("Loading..."), "Loading");
    EXPECT_EQ(SplashScreen::WithoutDots("Wait...for it..."), "Waitfor it");
    EXPECT_EQ(SplashScreen::WithoutDots("Two.. dots"), "Two.. dots");
    // The ellipsis character and a space before the dots go too.
    EXPECT_EQ(SplashScreen::WithoutDots("Wird geladen …"), "Wird geladen");
    EXPECT_EQ(SplashScreen::WithoutDots("読み込み中…"), "読み込み中");
    EXPECT_EQ(SplashScreen::WithoutDots("Laster inn ..."), "Laster inn");
}

TEST_F(SplashTest, FirstFrameShowsTheLoadingStateAndMarksTheFirstEntry) {
    Build();
    driver->Frames(1);
    EXPECT_EQ(Shown(), ScreenNumber::Splash);
    EXPECT_EQ(PlayerPrefs::GetString(SplashScreen::kFirstTimeEntryKey), "entry");
    EXPECT_FALSE(Visible(kSplash + "_AgreeAndStart"));
    EXPECT_TRUE(Visible(kSplash + "_Continue"));
    EXPECT_FALSE(Visible(kSplash + "_TapToContinue"));
    EXPECT_FALSE(Visible(kSplash + "_Tips"));
    EXPECT_TRUE(Visible(kSplash + "_LoadingBar"));
    EXPECT_EQ(TextOf(kSplash + "_LoadingText"), "Loading");
    EXPECT_EQ(TextOf(kSplash + "_PrivacyText"),
              "By playing you accept our Privacy Policy and Terms of Use.");
    // The splash's avatar plays one of its poses.
    EXPECT_FALSE(
        Find(kSplash + "_Avatar")->GetComponent<SkeletonGraphic>()->currentAnimation().empty());
}

TEST_F(SplashTest, DotsCycleEveryThreeTenthsAndTheMenuFollowsAfterFiveSeconds) {
    Build();
    const std::string dots = kSplash + "_Dots";
    driver->Seconds(0.12f);
    EXPECT_EQ(TextOf(dots), "");
    EXPECT_EQ(menus.splash->dotCounter, 1);
    const char* expected[] = {".", "..", "...", "", "."};
    for (const char* e : expected) {
        driver->Seconds(0.3f);
        EXPECT_EQ(TextOf(dots), e);
    }
    driver->Seconds(4.9f - 1.62f);
    EXPECT_EQ(Shown(), ScreenNumber::Splash);
    driver->Seconds(0.2f);
    driver->Seconds(1.0f);  // the slide
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_FALSE(menus.splash->IsInvoking("DotCounter"));
    // The splash is hidden: its continue button stops pulsing.
    EXPECT_FALSE(Find(kSplash + "_TapToContinue")->animator->GetBool("Pulse"));
}

TEST_F(SplashTest, NextTipRotatesThroughThePanels) {
    Build();
    platform::GameObject* tips = menus.splash->tipsHolder;
    ASSERT_EQ(tips->childCount(), 3);
    PlayerPrefs::SetInt(SplashScreen::kNextTipKey, 5);
    EXPECT_EQ(menus.splash->NextTip(), tips->GetChild(0));
    EXPECT_EQ(PlayerPrefs::GetInt(SplashScreen::kNextTipKey), 1);
    EXPECT_EQ(menus.splash->NextTip(), tips->GetChild(1));
    EXPECT_EQ(menus.splash->NextTip(), tips->GetChild(2));
    EXPECT_EQ(menus.splash->NextTip(), tips->GetChild(0));
    PlayerPrefs::DeleteKey(SplashScreen::kNextTipKey);
    EXPECT_EQ(menus.splash->NextTip(), tips->GetChild(0));
    PlayerPrefs::SetInt(SplashScreen::kNextTipKey, -4);
    EXPECT_EQ(menus.splash->NextTip(), tips->GetChild(0));
}

// A stored game the menu can continue: an untouched board of library puzzle `number`.
std::string StoreGame(const std::string& difficulty, int number, int cells = 81, int seconds = 0) {
    SaveListClass record;
    record.allSavedStates.emplace_back();
    record.allSavedStates.back().savedFields.resize(static_cast<std::size_t>(cells));
    record.allStatsSave.stats.difficulty = difficulty;
    record.allStatsSave.stats.gameTime = seconds;
    const std::string text = record.GetJson();
    PlayerPrefs::SetString(MainMenuScreen::kSavedGameKey, text);
    PlayerPrefs::SetInt(LoadBoardManager::kLastSavedBoardNumberKey, number);
    return text;
}

using MainMenuTest = MenusScene_;

TEST_F(MainMenuTest, WithoutASavedGameOnlyTheActiveNewGameButtonShows) {
    Build();
    PastSplash();
    EXPECT_TRUE(Visible(kMenu + "_NewGameActiveButton"));
    EXPECT_FALSE(Visible(kMenu + "_ContinueButton"));
    EXPECT_FALSE(Visible(kMenu + "_NewGameButton"));
}

TEST_F(MainMenuTest, SavedGameShowsContinueWithTimeAndDifficulty) {
    Build();
    StoreGame("Medium", 12, 81, 75);
    PastSplash();
    EXPECT_TRUE(Visible(kMenu + "_ContinueButton"));
    EXPECT_TRUE(Visible(kMenu + "_NewGameButton"));
    EXPECT_FALSE(Visible(kMenu + "_NewGameActiveButton"));
    EXPECT_EQ(TextOf(kMenu + "_ContinueTimer"), "01:15 - Medium");
    // The saved game goes away: the next showing repeats the check.
    PlayerPrefs::DeleteKey(MainMenuScreen::kSavedGameKey);
    menus.mainMenu->DelaySetupFirstTime();
    EXPECT_FALSE(Visible(kMenu + "_ContinueButton"));
    EXPECT_TRUE(Visible(kMenu + "_NewGameActiveButton"));
}

// Continue is offered only for a stored game that can be continued: one that cannot would
// open nothing ("board error"), and it stays stored.
TEST_F(MainMenuTest, AStoredGameThatCannotBeContinuedIsNotOfferedAndIsKept) {
    const struct {
        const char* name;
        std::function<std::string()> store;
    } cases[] = {
        {"board number below the library", [] { return StoreGame("Medium", -1); }},
        {"board number past the library", [] { return StoreGame("Medium", 2000000000); }},
        {"no difficulty", [] { return StoreGame("", 3); }},
        {"no board number (Easy board 0 exists)",
         [] {
             const std::string text = StoreGame("Easy", 0);
             PlayerPrefs::DeleteKey(LoadBoardManager::kLastSavedBoardNumberKey);
             return text;
         }},
        {"a record of another size", [] { return StoreGame("Easy", 3, 16); }},
        {"a record that does not read",
         [] {
             PlayerPrefs::SetString(MainMenuScreen::kSavedGameKey, "{}");
             return std::string("{}");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        platform::Log::Clear();
        const std::string stored = c.store();
        Build();
        PastSplash();
        EXPECT_FALSE(Visible(kMenu + "_ContinueButton"));
        EXPECT_FALSE(Visible(kMenu + "_NewGameButton"));
        EXPECT_TRUE(Visible(kMenu + "_NewGameActiveButton"));
        menus.mainMenu->DelaySetupFirstTime();
        menus.mainMenu->DelaySetupFirstTime();
        std::size_t said = 0;
        for (const platform::LogEntry& e : platform::Log::Entries()) {
            said += e.message.find("Continue is not offered") != std::string::npos;
        }
        EXPECT_EQ(said, 1u) << "the log says why, once";
        EXPECT_EQ(PlayerPrefs::GetString(MainMenuScreen::kSavedGameKey), stored);
    }
}

TEST_F(MainMenuTest, DailyMarkerShowsAfterASecondUntilTodaysPuzzleIsSolved) {
    Build();
    PastSplash();
    EXPECT_TRUE(Visible(kMenu + "_DailyNotif"));
    EXPECT_EQ(menus.mainMenu->dailyButtonAnim->currentState(), "Wiggle");
    // Today's daily game is solved.
    BareBoard();
    settings.isDailySudoku = true;
    saves->DailySudokuCompleted();
    ASSERT_TRUE(saves->IsDailySudokuCompleted());
    flow().ActivateScreen(ScreenNumber::Statistics);
    driver->Seconds(1.0f);
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(0.5f);
    EXPECT_TRUE(Visible(kMenu + "_DailyNotif"));  // not yet: the check waits a second
    driver->Seconds(1.0f);
    EXPECT_FALSE(Visible(kMenu + "_DailyNotif"));
}

struct AwayCase {
    double days;
    bool opens;
    bool churn3;
};

class WelcomeBackTest : public MenusScene_, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(WelcomeBackTest, DaysAwayDecideTheGiftAndTheExitTimeIsConsumed) {
    const AwayCase c = GetParam();
    Build();
    Constants::churn_3_days = !c.churn3;
    StoredMoment::Store(MainMenuScreen::kExitTimeKey, StoredMoment::LocalNow().AddDays(-c.days));
    PastSplash();
    driver->Seconds(1.0f);
    EXPECT_EQ(Visible("Dialog_9_WelcomeBack"), c.opens) << c.days << " days";
    if (c.opens) {
        EXPECT_EQ(Constants::churn_3_days, c.churn3);
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(MainMenuScreen::kExitTimeKey));
}

INSTANTIATE_TEST_SUITE_P(Days, WelcomeBackTest,
                         ::testing::Values(AwayCase{2.9, false, false}, AwayCase{3.0, true, true},
                                           AwayCase{6.99, true, true}, AwayCase{7.0, true, false},
                                           AwayCase{10.0, true, false},
                                           AwayCase{-4.0, false, false}));

TEST_F(MainMenuTest, LeavingTheMenuWithinTheSecondKeepsTheGiftForTheNextShowing) {
    Build();
    StoredMoment::Store(MainMenuScreen::kExitTimeKey, StoredMoment::LocalNow().AddDays(-4.0));
    driver->Seconds(5.05f);  // the splash asks for the main menu
    driver->Seconds(0.5f);
    flow().ActivateScreen(ScreenNumber::Statistics);
    driver->Seconds(2.0f);
    EXPECT_FALSE(Visible("Dialog_9_WelcomeBack"));
    EXPECT_TRUE(PlayerPrefs::HasKey(MainMenuScreen::kExitTimeKey));
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(2.0f);
    EXPECT_TRUE(Visible("Dialog_9_WelcomeBack"));
    EXPECT_FALSE(PlayerPrefs::HasKey(MainMenuScreen::kExitTimeKey));
}

TEST_F(MainMenuTest, NoStoredExitTimeOrABadOneOpensNothing) {
    Build();
    PlayerPrefs::SetString(MainMenuScreen::kExitTimeKey, "not a moment");
    PastSplash();
    driver->Seconds(1.0f);
    EXPECT_FALSE(Visible("Dialog_9_WelcomeBack"));
    EXPECT_FALSE(PlayerPrefs::HasKey(MainMenuScreen::kExitTimeKey));
}

TEST_F(MainMenuTest, EachShowingOfTheMainMenuPlaysTheNextPose) {
    Build();
    PastSplash();
    SkeletonGraphic* mascot = Find(kMenu + "_Avatar")->GetComponent<SkeletonGraphic>();
    std::vector<std::string> played{mascot->currentAnimation()};
    for (int i = 0; i < 3; ++i) {
        flow().ActivateScreen(ScreenNumber::Statistics);
        driver->Seconds(1.0f);
        flow().ActivateScreen(ScreenNumber::MainMenu);
        driver->Seconds(1.0f);
        played.push_back(mascot->currentAnimation());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"wave", "think", "dance", "wave"}));
}

TEST_F(MainMenuTest, EndScreenAvatarsSettleIntoIdle) {
    Build();
    driver->Frames(1);
    SkeletonGraphic* lost =
        Find("FullScreen_7_LevelLost_AvatarHolder_Avatar")->GetComponent<SkeletonGraphic>();
    SkeletonGraphic* won =
        Find("FullScreen_5_LevelWon_AvatarHolder_Avatar")->GetComponent<SkeletonGraphic>();
    menus.avatars->DelayAnimationWhileScreenLoads(CharacterLocations::LevelLost);
    EXPECT_EQ(lost->currentAnimation(), "sad");
    driver->Seconds(3.0f);
    EXPECT_EQ(lost->currentAnimation(), "idle");
    menus.avatars->DelayAnimationWhileScreenLoads(CharacterLocations::LevelWon2);
    EXPECT_EQ(won->currentAnimation(), "cheer");
    EXPECT_FALSE(won->loop());
    driver->Seconds(3.0f);
    EXPECT_EQ(won->currentAnimation(), "idle");
    EXPECT_TRUE(won->loop());
}

TEST_F(MainMenuTest, MenuButtonsOpenTheirScreensAndDialogs) {
    Build();
    PastSplash();
    ASSERT_NE(driver->Tap(kMenu + "_NewGameActiveButton"), nullptr);
    driver->Seconds(1.0f);
    EXPECT_TRUE(Visible("Dialog_5_NewGame"));
    flow().DeactivateDialog();
    driver->Seconds(1.0f);
    ASSERT_NE(driver->Tap(kMenu + "_ThemesButton"), nullptr);
    driver->Seconds(1.0f);
    EXPECT_TRUE(Visible("Dialog_4_Theme"));
    flow().DeactivateDialog();
    driver->Seconds(1.0f);
    ASSERT_NE(driver->Tap(kMenu + "_HowToPlayButton"), nullptr);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::HowToPlay);
}

TEST_F(MainMenuTest, LightsChaseAroundTheMascot) {
    Build();
    PastSplash();
    ASSERT_NE(menus.mainMenuLights, nullptr);
    EXPECT_TRUE(menus.mainMenuLights->lightsHolder->activeInHierarchy());
}

}  // namespace
