#include <algorithm>
#include <ostream>

#include "economy/ballance_controller.h"
#include "gameplay/saved_game_check.h"
#include "gameplay_fixture.h"
#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "persistence/simple_save_class.h"
#include "scene/screens_scene_builder.h"

namespace gameplay_test {
namespace {

// The board inside the game's screens: the end of a game and the solution's question go
// through the screen flow on "ScreenFlow".
class WithScreensTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        BoardLibrary::Register("9x9/Easy/board_0", Puzzle());
        scene_ = std::make_unique<platform::Scene>();
        driver_.emplace(*scene_);
        platform::GameObject* services = scene_->root()->AddChild("GameServices");
        saves_ = services->AddComponent<SaveManager>();
        stats_ = services->AddComponent<StatisticsController>();
        AudioSceneBuilder::Build(*services);
        screens_ = ScreensSceneBuilder::Build(*scene_, settings_);
        screen_ = GameplayScreenBuilder::Build(
            *screens_.boardLayer, *screens_.screenContent[ScreenNumber::Gameplay], settings_);
        GameplayScreenBuilder::BuildUseSolutionDialog(
            *screens_.dialogContent[DialogNumber::UseSolution], *screen_.boosters);
        ScreensSceneBuilder::ConnectGameplay(screens_, screen_.board, screen_.mainBoard,
                                             screen_.loader);
        driver().Frames(2);
        screen_.loader->NewGame(0);
        screens_.screenFlow->ActivateGameplay(false);
        driver().Seconds(4.0f);
    }

    UIScreenFlow& flow() { return *screens_.screenFlow; }

    // Solves the board and waits for the level-won screen (the balance is loaded by then).
    void WinToTheWonScreen() {
        for (auto [r, c] : EmptyCells()) {
            EnterRight(r, c);
        }
        driver().Seconds(5.0f);
        ASSERT_EQ(flow().currentScreen, ScreenNumber::LevelWon);
        driver().Seconds(1.0f);
    }
    static int StoredBallance() { return PlayerPrefs::GetInt(BallanceController::kBallanceKey); }

    ScreensScene screens_;
};

TEST_F(WithScreensTest, AWonGameOpensTheLevelWonScreenAfterTheWave) {
    ASSERT_TRUE(Constants::gameStarted);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    for (auto [r, c] : EmptyCells()) {
        EnterRight(r, c);
    }
    ASSERT_TRUE(board().gameFinished);
    driver().Seconds(2.0f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    driver().Seconds(3.0f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::LevelWon);
}

TEST_F(WithScreensTest, TheThirdMistakeOpensTheLevelLostScreen) {
    Enter(0, 0, 5);
    Enter(0, 0, 1);
    Enter(0, 0, 7);
    driver().Seconds(0.2f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::LevelLost);
    EXPECT_EQ(Played(SoundNumber::GameLost), 1);
}

TEST_F(WithScreensTest, TheFirstSolutionAsksAndTheSecondGameDoesNot) {
    boosters().Solution();
    EXPECT_TRUE(flow().dialogActive);
    EXPECT_FALSE(board().gameFinished);
    EXPECT_TRUE(PlayerPrefs::GetBool(BoardManager::kSolutionDialogShownKey));
    driver().Seconds(1.0f);
    ASSERT_NE(driver().Tap("UseSolution_UseButton"), nullptr);
    EXPECT_TRUE(board().gameFinished);
    EXPECT_FALSE(flow().dialogActive);
    driver().Seconds(6.0f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::LevelWon);

    // The next game uses the solution at once.
    screen_.loader->NewGame(0);
    flow().ActivateGameplay(false);
    driver().Seconds(4.0f);
    ASSERT_TRUE(Constants::gameStarted);
    boosters().Solution();
    EXPECT_TRUE(board().gameFinished);
    EXPECT_FALSE(flow().dialogActive);
}

TEST_F(WithScreensTest, AWinNotCollectedIsGrantedOnceWhenTheGameCloses) {
    WinToTheWonScreen();
    const int before = Constants::ballance;
    // Minimizing grants nothing.
    scene_->SetApplicationPause(true);
    scene_->SetApplicationPause(false);
    EXPECT_EQ(Constants::ballance, before);
    scene_->ApplicationQuit();
    EXPECT_EQ(StoredBallance(), before + 30);
    // A press still on its way while closing adds nothing more.
    driver().Tap("FullScreen_5_LevelWon_CollectButton");
    EXPECT_EQ(StoredBallance(), before + 30);
}

TEST_F(WithScreensTest, ACollectedWinIsNotGrantedAgainAtQuit) {
    WinToTheWonScreen();
    const int before = Constants::ballance;
    scene_->SetApplicationPause(true);
    scene_->SetApplicationPause(false);
    ASSERT_NE(driver().Tap("FullScreen_5_LevelWon_CollectButton"), nullptr);
    EXPECT_EQ(StoredBallance(), before + 30);
    scene_->ApplicationQuit();
    EXPECT_EQ(StoredBallance(), before + 30);
}

// Closing while the solved board still animates, before the won screen: the win is finished
// as the screen would have finished it. Nothing of the game is left to continue, the reward is
// granted once and the win is counted once.
struct ClosedEarly {
    enum class By { LastDigit, LastHint, Solution };
    const char* name;
    By by;
    float secondsOn;  // from the solve to the close
};

void PrintTo(const ClosedEarly& c, std::ostream* os) {
    *os << c.name;
}

class WinClosedBeforeItsScreenTest : public WithScreensTest,
                                     public ::testing::WithParamInterface<ClosedEarly> {};

TEST_P(WinClosedBeforeItsScreenTest, RemovesTheRecordAndGrantsTheRewardOnce) {
    const ClosedEarly c = GetParam();
    driver().Seconds(1.0f);  // the balance has loaded
    const int before = Constants::ballance;
    ASSERT_TRUE(PlayerPrefs::HasKey(LoadBoardManager::kLastSavedBoardNumberKey));
    if (c.by == ClosedEarly::By::Solution) {
        PlayerPrefs::SetBool(BoardManager::kSolutionDialogShownKey, true);
        EnterRight(EmptyCells().front().first, EmptyCells().front().second);
        boosters().Solution();
    } else {
        const auto cells = EmptyCells();
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            EnterRight(cells[i].first, cells[i].second);
        }
        if (c.by == ClosedEarly::By::LastHint) {
            Constants::hintsAvailable = std::max(Constants::hintsAvailable, 1);
            Select(cells.back().first, cells.back().second);
            boosters().Hint();
        } else {
            EnterRight(cells.back().first, cells.back().second);
        }
    }
    ASSERT_TRUE(board().gameFinished);
    driver().Seconds(c.secondsOn);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Gameplay);

    // As the window closes: the quit, then the pause that saves a running game.
    scene_->ApplicationQuit();
    scene_->SetApplicationPause(true);
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(LoadBoardManager::kLastSavedBoardNumberKey));
    EXPECT_FALSE(SavedGameCheck::HasSavedGame());
    EXPECT_EQ(StoredBallance(), before + 30);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 1);
    EXPECT_TRUE(platform::Log::Contains("Closing before collect: the win reward +30 added"));

    // Frames still to come on the way out add nothing.
    driver().Seconds(8.0f);
    EXPECT_EQ(StoredBallance(), before + 30);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
}

INSTANTIATE_TEST_SUITE_P(
    Closes, WinClosedBeforeItsScreenTest,
    ::testing::Values(ClosedEarly{"LastDigitDuringTheWave", ClosedEarly::By::LastDigit, 0.7f},
                      ClosedEarly{"LastDigitAfterTheWave", ClosedEarly::By::LastDigit, 3.5f},
                      ClosedEarly{"LastCellByHint", ClosedEarly::By::LastHint, 0.7f},
                      ClosedEarly{"SolutionBeforeItsReveal", ClosedEarly::By::Solution, 0.3f},
                      ClosedEarly{"SolutionDuringTheFadeIn", ClosedEarly::By::Solution, 3.0f}),
    [](const ::testing::TestParamInfo<ClosedEarly>& info) { return info.param.name; });

TEST_F(WithScreensTest, ADailyWinClosedBeforeItsScreenMarksTheDayAndGrantsItsRewardOnce) {
    screen_.board->SetActive(false);
    settings_.isDailySudoku = true;
    board().testBoard = Puzzle();
    screen_.board->SetActive(true);
    driver().Seconds(3.0f);
    ASSERT_TRUE(Constants::gameStarted);
    const std::string dailyKey = SimpleSaveClass::DailySaveKey(LoadBoardManager::dailyIndex);
    const int before = Constants::ballance;
    for (auto [r, c] : EmptyCells()) {
        EnterRight(r, c);
    }
    ASSERT_TRUE(board().gameFinished);
    driver().Seconds(0.7f);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    scene_->ApplicationQuit();
    scene_->SetApplicationPause(true);
    EXPECT_TRUE(saves_->IsDailySudokuCompleted());
    EXPECT_FALSE(PlayerPrefs::HasKey(dailyKey)) << "the solved daily game is not continued";
    EXPECT_EQ(StoredBallance(), before + Constants::puzzleSolvedReward_daily);
    EXPECT_TRUE(platform::Log::Contains("Closing before collect: the daily reward"));
    driver().Seconds(8.0f);
    EXPECT_EQ(StoredBallance(), before + Constants::puzzleSolvedReward_daily);
}

// A pause asked for while the solved board animates would stand where the won screen comes and
// turn it into the board again, so the win's reward could never be collected.
TEST_F(WithScreensTest, NoPauseOpensBetweenTheSolveAndTheWonScreen) {
    driver().Seconds(1.0f);  // the balance has loaded
    const int before = Constants::ballance;
    for (auto [r, c] : EmptyCells()) {
        EnterRight(r, c);
    }
    driver().Seconds(0.5f);
    flow().BackButtonClick();
    driver().Key(platform::KeyCode::P);
    flow().ActivateScreen(ScreenNumber::Settings);
    driver().Seconds(0.5f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_FALSE(Constants::gamePaused);
    driver().Seconds(5.0f);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::LevelWon);
    driver().Seconds(1.0f);
    ASSERT_NE(driver().Tap("FullScreen_5_LevelWon_CollectButton"), nullptr);
    EXPECT_EQ(StoredBallance(), before + 30);
}

TEST_F(WithScreensTest, DigitKeysWorkInANewGameStartedFromTheLostScreen) {
    Enter(0, 0, 5);
    Enter(0, 0, 1);
    Enter(0, 0, 7);
    driver().Seconds(1.5f);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::LevelLost);
    ASSERT_NE(driver().Tap("FullScreen_7_LevelLost_NewGameButton"), nullptr);
    driver().Seconds(1.5f);
    ASSERT_NE(driver().Tap("Dialog_5_NewGame_Content_EasyButton"), nullptr);
    driver().Seconds(4.0f);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    ASSERT_TRUE(Constants::gameStarted);
    const auto [r, c] = EmptyCells().front();
    Select(r, c);
    driver().Key(static_cast<platform::KeyCode>(static_cast<int>(platform::KeyCode::Alpha0) +
                                                SolutionAt(r, c)));
    EXPECT_TRUE(Cell(r, c)->fieldFinished);
}

TEST_F(WithScreensTest, ShiftDigitTogglesANoteWithoutSwitchingModes) {
    const auto [r, c] = EmptyCells().front();
    Select(r, c);
    const auto shifted = [&](platform::KeyCode key) {
        platform::Input::PressKey(platform::KeyCode::LeftShift);
        driver().Key(key);
        platform::Input::ReleaseKey(platform::KeyCode::LeftShift);
    };
    shifted(platform::KeyCode::Alpha4);
    EXPECT_TRUE(Cell(r, c)->IsNoteShown(3));
    EXPECT_FALSE(Cell(r, c)->fieldFinished);
    EXPECT_FALSE(board().notesEnabled);
    shifted(platform::KeyCode::Alpha4);
    EXPECT_FALSE(Cell(r, c)->IsNoteShown(3));
    // A plain digit still enters the number.
    driver().Key(static_cast<platform::KeyCode>(static_cast<int>(platform::KeyCode::Alpha0) +
                                                SolutionAt(r, c)));
    EXPECT_TRUE(Cell(r, c)->fieldFinished);
}

TEST_F(WithScreensTest, PPausesAndResumes) {
    driver().Key(platform::KeyCode::P);
    driver().Seconds(1.0f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Pause);
    EXPECT_TRUE(Constants::gamePaused);
    driver().Key(platform::KeyCode::P);
    driver().Seconds(1.0f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_FALSE(Constants::gamePaused);
}

TEST_F(WithScreensTest, EnterAndSpacePressTheDialogsMainButton) {
    flow().ActivateDialog(DialogNumber::RestartConfirm);
    driver().Seconds(1.0f);
    ASSERT_NE(flow().DialogButton(), nullptr);
    EXPECT_EQ(flow().DialogButton()->name, "Dialog_10_RestartConfirm_Content_ConfirmButton");
    flow().DeactivateDialog();
    driver().Seconds(1.0f);
    EXPECT_EQ(flow().DialogButton(), nullptr);

    flow().ActivateDialog(DialogNumber::UseSolution);
    driver().Seconds(1.0f);
    driver().Key(platform::KeyCode::Space);
    EXPECT_TRUE(board().gameFinished);
    EXPECT_FALSE(flow().dialogActive);
}

TEST_F(WithScreensTest, KeysRestWhileADialogCoversTheBoard) {
    flow().ActivateDialog(DialogNumber::UseSolution);
    driver().Key(platform::KeyCode::RightArrow);
    EXPECT_EQ(board().selectedFieldPosition, -1);
}

}  // namespace
}  // namespace gameplay_test
