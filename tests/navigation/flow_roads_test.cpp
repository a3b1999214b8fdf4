#include <string>

#include "flow_scene.h"

namespace {

using FlowRoads = FlowScene;

TEST_F(FlowRoads, FirstLaunchAcceptsThePrivacyNoticeAndLaterLaunchesEndOnTheMenuToo) {
    Build();
    driver->Frames(1);
    EXPECT_EQ(Shown(), ScreenNumber::Splash);
    EXPECT_FALSE(Constants::systemBackEnabled);  // no transition finished yet
    driver->Key(platform::KeyCode::Escape);      // does nothing before the first slide
    EXPECT_FALSE(platform::Application::quitRequested());
    PastSplash();
    EXPECT_EQ(PlayerPrefs::GetString("AgreementPolicy"), "accepted");
    EXPECT_TRUE(Constants::systemBackEnabled);
    EXPECT_TRUE(Visible("StaticHeader"));
    EXPECT_TRUE(Visible("HeaderTitle_Sudoku"));
    EXPECT_TRUE(Visible("FooterTab_0_Home_Active"));
    EXPECT_FALSE(Visible("FooterTab_0_Home_Pasive"));

    // Next launch: the key is there; the splash's request still ends on the main menu.
    Build();
    driver->Frames(1);
    flow().ActivateScreen(ScreenNumber::DailyPuzzle);  // whatever the first request asks
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
}

TEST_F(FlowRoads, NewGameFromTheDialogStartsAHardGame) {
    Build();
    PastSplash();
    flow().ActivateDialog(DialogNumber::NewGame);
    driver->Frames(1);
    // The difficulty sheet rises from (0, -900) over the footer, which goes; the header stays
    // under the sheet's dimming, as under a sheet chained after the new-game question.
    EXPECT_TRUE(Visible("StaticHeader"));
    EXPECT_TRUE(Visible("HeaderTitle_Sudoku"));
    EXPECT_FALSE(Visible("StaticFooter"));
    Settle();
    ASSERT_NE(driver->Tap("Dialog_5_NewGame_Content_HardButton"), nullptr);
    EXPECT_EQ(settings.difficultySelected, DifficultySelected::Hard);
    EXPECT_EQ(stats->gamesStarted_hard, 1);
    EXPECT_FALSE(flow().dialogActive);
    Settle(3.0f);
    EXPECT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_TRUE(Constants::gameStarted);
    EXPECT_TRUE(gameplay.board->activeSelf());
    EXPECT_TRUE(gameplay.mainBoard->activeSelf());
    EXPECT_EQ(Constants::selectedDifficulty, "Hard");
    EXPECT_TRUE(PlayerPrefs::HasKey("LastSavedBoardNumber"));
    EXPECT_FALSE(Visible("Dialog_5_NewGame"));
    EXPECT_TRUE(Visible("HeaderBackButton"));
    EXPECT_FALSE(Visible("StaticFooter"));
}

TEST_F(FlowRoads, PauseKeepsTheGameAndAnyRequestFromPauseResumesIt) {
    Build();
    PastSplash();
    StartNewGame();
    const int puzzle = PlayerPrefs::GetInt("LastSavedBoardNumber", -1);

    driver->Key(platform::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::Pause);
    EXPECT_TRUE(Constants::gamePaused);
    EXPECT_TRUE(Constants::gameStarted);  // the board still holds the game
    EXPECT_TRUE(gameplay.board->activeSelf());
    EXPECT_FALSE(gameplay.mainBoard->activeSelf());  // only its picture left with the screen

    // Settings from the pause screen keep the pause; anything from there resumes.
    flow().ActivateScreen(ScreenNumber::Settings);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::Settings);
    EXPECT_TRUE(Constants::gamePaused);
    flow().ActivateScreen(ScreenNumber::MainMenu);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_FALSE(Constants::gamePaused);
    EXPECT_TRUE(gameplay.mainBoard->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("LastSavedBoardNumber", -1), puzzle);  // the same game

    // The header's back button pauses as well; from pause the back key leaves the game.
    ASSERT_NE(driver->Tap("HeaderBackButton"), nullptr);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::Pause);
    driver->Key(platform::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_FALSE(Constants::gameStarted);
    EXPECT_FALSE(Constants::gamePaused);
    EXPECT_FALSE(gameplay.board->activeSelf());
}

TEST_F(FlowRoads, QuitKeepsTheGameAndItContinuesAfterARestart) {
    Build();
    PastSplash();
    StartNewGame("Medium");
    const int cell = FirstOpenCell();
    const int value = board().fields[static_cast<size_t>(cell)]->solvedValue;
    FillCell(cell, value);
    ASSERT_TRUE(board().fields[static_cast<size_t>(cell)]->fieldFinished);
    const int puzzle = PlayerPrefs::GetInt("LastSavedBoardNumber", -1);
    Constants::currentTime = 95;

    driver->Key(platform::KeyCode::Escape);
    Settle();
    flow().QuitCurrentGame();
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_FALSE(Constants::gameStarted);
    EXPECT_FALSE(Constants::gamePaused);
    EXPECT_TRUE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));

    // The app is closed and opened again.
    Build();
    Constants::ResetToDefaults();
    saves->Start();  // the save layer restores the figures of the saved game at start
    PastSplash();
    flow().ActivateGameplay(true);
    Settle(3.0f);
    ASSERT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_TRUE(settings.isLevelContinue);
    EXPECT_EQ(PlayerPrefs::GetInt("LastSavedBoardNumber", -1), puzzle);
    EXPECT_EQ(settings.difficultySelected, DifficultySelected::Medium);
    EXPECT_TRUE(board().fields[static_cast<size_t>(cell)]->fieldFinished);
    EXPECT_EQ(board().fields[static_cast<size_t>(cell)]->GetShownText(), std::to_string(value));
    EXPECT_GE(Constants::currentTime, 95);
}

TEST_F(FlowRoads, WonGameShowsStarsAndPaysTheReward) {
    Build();
    PastSplash();
    StartNewGame("Easy");
    Constants::currentTime = 0;
    SolveBoard();
    Settle(8.0f);  // the solved wave, then the flow's end of game
    ASSERT_EQ(Shown(), ScreenNumber::LevelWon);
    EXPECT_FALSE(Constants::gameStarted);
    EXPECT_EQ(stats->gamesWon_easy, 1);
    EXPECT_EQ(TextOf("FullScreen_5_LevelWon_RewardTXT"), "+30");
    for (const char* star : {"FullScreen_5_LevelWon_Star0", "FullScreen_5_LevelWon_Star1",
                             "FullScreen_5_LevelWon_Star2"}) {
        EXPECT_FLOAT_EQ(Find(star)->rect.localScale.x, 1.0f) << star;  // solved fast: three
    }
    const int before = Constants::ballance;
    ASSERT_NE(driver->Tap("FullScreen_5_LevelWon_CollectButton"), nullptr);
    EXPECT_EQ(Constants::ballance, before + 30);
    ASSERT_NE(driver->Tap("FullScreen_5_LevelWon_ContinueButton"), nullptr);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_FALSE(gameplay.board->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));  // a solved game is not kept
}

TEST_F(FlowRoads, LostGameContinuedForDiamondsThenAbandoned) {
    Build();
    PastSplash();
    StartNewGame("Easy");
    stats->winStreak_easy = 4;
    Constants::ballance = 450;
    for (int i = 0; i < 3; ++i) {
        MakeMistake();
    }
    Settle(2.0f);
    ASSERT_EQ(Shown(), ScreenNumber::LevelLost);
    EXPECT_TRUE(SoundPlayed(50));
    EXPECT_TRUE(Constants::levelFailed);
    EXPECT_FALSE(flow().isSaveAvailable);

    ASSERT_NE(driver->Tap("FullScreen_7_LevelLost_ContinueButton"), nullptr);
    Settle();
    ASSERT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_EQ(Constants::ballance, 250);
    EXPECT_EQ(Constants::mistakesAvailable, 1);
    EXPECT_FALSE(Constants::levelFailed);
    EXPECT_TRUE(flow().isSaveAvailable);
    EXPECT_TRUE(Visible("Heart_0"));  // the header redrew: one heart left
    EXPECT_FALSE(Visible("Heart_1"));

    MakeMistake();
    Settle(2.0f);
    ASSERT_EQ(Shown(), ScreenNumber::LevelLost);
    ASSERT_NE(driver->Tap("FullScreen_7_LevelLost_MainMenuButton"), nullptr);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_FALSE(Constants::levelFailed);
    EXPECT_FALSE(Constants::gameStarted);
    EXPECT_FALSE(gameplay.board->activeSelf());
    EXPECT_EQ(stats->winStreak_easy, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
}

// A game closed on its lost screen comes back to that screen, where a heart can be bought,
// not to a board that takes nothing; its request comes while the board still slides in.
TEST_F(FlowRoads, ALostGameClosedAndContinuedComesBackToItsLostScreen) {
    Build();
    PastSplash();
    StartNewGame("Easy");
    for (int i = 0; i < 3; ++i) {
        MakeMistake();
    }
    Settle(2.0f);
    ASSERT_EQ(Shown(), ScreenNumber::LevelLost);

    // The app is closed and opened again.
    Build();
    Constants::ResetToDefaults();
    saves->Start();
    PastSplash();
    flow().ActivateGameplay(true);
    Settle(3.0f);
    EXPECT_EQ(Shown(), ScreenNumber::LevelLost);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::LevelLost);
    EXPECT_TRUE(Constants::levelFailed);
}

TEST_F(FlowRoads, LostGameNewGameButtonOpensTheDifficultySheet) {
    Build();
    PastSplash();
    StartNewGame("Easy");
    for (int i = 0; i < 3; ++i) {
        MakeMistake();
    }
    Settle(2.0f);
    ASSERT_EQ(Shown(), ScreenNumber::LevelLost);
    ASSERT_NE(driver->Tap("FullScreen_7_LevelLost_NewGameButton"), nullptr);
    Settle();
    EXPECT_TRUE(dialogs().IsOpen(DialogNumber::NewGame));
    // Closing it gives the lost screen back as it was: no header, no footer.
    flow().DeactivateDialog();
    Settle();
    EXPECT_FALSE(Visible("StaticHeader"));
    EXPECT_FALSE(Visible("StaticFooter"));
    ASSERT_NE(driver->Tap("FullScreen_7_LevelLost_NewGameButton"), nullptr);
    Settle();
    ASSERT_NE(driver->Tap("Dialog_5_NewGame_Content_MediumButton"), nullptr);
    Settle(3.0f);
    EXPECT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_EQ(settings.difficultySelected, DifficultySelected::Medium);
    EXPECT_EQ(Constants::mistakesAvailable, 3);
}

TEST_F(FlowRoads, DailyPuzzleWonThenTheBonus) {
    Build();
    PastSplash();
    flow().ActivateScreen(ScreenNumber::DailyPuzzle);
    Settle();
    ASSERT_EQ(Shown(), ScreenNumber::DailyPuzzle);
    EXPECT_FALSE(flow().adShownBeforeDaily);
    EXPECT_EQ(TextOf("FullScreen_1_DailyPuzzle_RewardTXT"), "+100");
    EXPECT_EQ(TextOf("FullScreen_1_DailyPuzzle_DateTXT"), "Tuesday, 10 March");
    EXPECT_TRUE(Visible("HeaderTitle_Daily"));
    EXPECT_TRUE(Visible("FooterTab_0_Home_Pasive"));  // no tab highlighted

    ASSERT_NE(driver->Tap("FullScreen_1_DailyPuzzle_PlayButton"), nullptr);
    Settle(3.0f);
    ASSERT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_TRUE(settings.isDailySudoku);
    const int day = HelperClass::GetCurrentDay();
    EXPECT_EQ(LoadBoardManager::dailyIndex, day);
    SolveBoard();
    Settle(8.0f);
    ASSERT_EQ(Shown(), ScreenNumber::DailyWon);
    EXPECT_TRUE(saves->IsDailySudokuCompleted());
    EXPECT_FALSE(saves->IsBonusDailySudokuCompleted());
    ASSERT_NE(driver->Tap("FullScreen_18_DailyWon_CollectButton"), nullptr);
    EXPECT_EQ(Constants::ballance, 200);
    ASSERT_NE(driver->Tap("FullScreen_18_DailyWon_ContinueButton"), nullptr);
    Settle();
    ASSERT_EQ(Shown(), ScreenNumber::DailySolved);

    // The daily screen now leads to the solved screen; its bonus button plays the bonus.
    flow().ActivateScreen(ScreenNumber::MainMenu);
    Settle();
    flow().ActivateScreen(ScreenNumber::DailyPuzzle);
    Settle();
    ASSERT_EQ(Shown(), ScreenNumber::DailySolved);
    ASSERT_NE(driver->Tap("FullScreen_2_DailySolved_BonusButton"), nullptr);
    Settle(3.0f);
    ASSERT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_EQ(LoadBoardManager::dailyIndex, day + 366);
    SolveBoard();
    Settle(8.0f);
    ASSERT_EQ(Shown(), ScreenNumber::DailyWon);
    EXPECT_TRUE(saves->IsBonusDailySudokuCompleted());
    driver->Key(platform::KeyCode::Escape);  // back on 18 goes to 2
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::DailySolved);
    EXPECT_FALSE(Visible("FullScreen_2_DailySolved_BonusButton"));
    EXPECT_TRUE(Visible("FullScreen_2_DailySolved_BonusDone"));
}

TEST_F(FlowRoads, ASavedDailyGameStartsAtOnceFromTheDailyScreenRequest) {
    Build();
    PastSplash();
    flow().ActivateScreen(ScreenNumber::DailyPuzzle);
    Settle();
    ASSERT_NE(driver->Tap("FullScreen_1_DailyPuzzle_PlayButton"), nullptr);
    Settle(3.0f);
    const int cell = FirstOpenCell();
    FillCell(cell, board().fields[static_cast<size_t>(cell)]->solvedValue);
    ASSERT_TRUE(PlayerPrefs::HasKey(SimpleSaveClass::DailySaveKey(HelperClass::GetCurrentDay())));
    driver->Key(platform::KeyCode::Escape);
    Settle();
    flow().QuitCurrentGame();
    Settle();
    ASSERT_EQ(Shown(), ScreenNumber::MainMenu);

    flow().ActivateScreen(ScreenNumber::DailyPuzzle);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_TRUE(flow().adShownBeforeDaily);
    Settle(3.0f);
    EXPECT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_TRUE(settings.isDailySudoku);
    EXPECT_TRUE(board().fields[static_cast<size_t>(cell)]->fieldFinished);
}

TEST_F(FlowRoads, NewGameDialogDuringADailyGameLeadsToTheDailyScreen) {
    Build();
    PastSplash();
    flow().ActivateScreen(ScreenNumber::DailyPuzzle);
    Settle();
    ASSERT_NE(driver->Tap("FullScreen_1_DailyPuzzle_PlayButton"), nullptr);
    Settle(3.0f);
    driver->Key(platform::KeyCode::Escape);
    Settle();
    flow().ActivateDialog(DialogNumber::NewGame);
    Settle();
    EXPECT_FALSE(flow().dialogActive);
    EXPECT_FALSE(dialogs().IsOpen(DialogNumber::NewGame));
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::DailySaveKey(HelperClass::GetCurrentDay())));
}

TEST_F(FlowRoads, RestartConfirmDiscardsTheGameAndStartsAFreshOne) {
    Build();
    PastSplash();
    StartNewGame("Easy");
    MakeMistake();
    EXPECT_EQ(Constants::mistakesAvailable, 2);
    driver->Key(platform::KeyCode::Escape);
    Settle();
    flow().ActivateDialog(DialogNumber::RestartConfirm);
    Settle();
    ASSERT_NE(driver->Tap("Dialog_10_RestartConfirm_Content_ConfirmButton"), nullptr);
    Settle(3.0f);
    EXPECT_EQ(Shown(), ScreenNumber::Gameplay);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_FALSE(flow().dialogActive);
    EXPECT_TRUE(Constants::gameStarted);
    EXPECT_FALSE(Constants::gamePaused);
    EXPECT_EQ(Constants::mistakesAvailable, 3);
}

TEST_F(FlowRoads, AppPauseOnTheLostScreenDiscardsTheGameAndResumeGoesHome) {
    Build();
    PastSplash();
    StartNewGame("Easy");
    stats->winStreak_easy = 2;
    for (int i = 0; i < 3; ++i) {
        MakeMistake();
    }
    Settle(2.0f);
    ASSERT_EQ(Shown(), ScreenNumber::LevelLost);
    ASSERT_TRUE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
    scene->SetApplicationPause(true);  // the window closes, or the app goes to the background
    EXPECT_EQ(stats->winStreak_easy, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
    scene->SetApplicationPause(false);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_FALSE(Constants::gameStarted);
    EXPECT_FALSE(Constants::levelFailed);
}

TEST_F(FlowRoads, AppPauseDuringPlaySavesTheGame) {
    Build();
    PastSplash();
    StartNewGame("Easy");
    const int cell = FirstOpenCell();
    FillCell(cell, board().fields[static_cast<size_t>(cell)]->solvedValue);
    Constants::currentTime = 321;
    scene->SetApplicationPause(true);
    EXPECT_NE(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey).find("321"), std::string::npos);
    scene->SetApplicationPause(false);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::Gameplay);
}

}  // namespace
