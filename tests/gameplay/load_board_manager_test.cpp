#include "gameplay_fixture.h"
#include "persistence/simple_save_class.h"
#include "platform/manual_clock.h"
#include "platform/resources.h"

namespace gameplay_test {
namespace {

using platform::DateTime;

class LoadBoardTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        auto clock =
            std::make_unique<platform::ManualClock>(DateTime::FromCalendar(2023, 2, 14, 10));
        clock_ = clock.get();
        platform::Services::SetClock(std::move(clock));
        BuildScene();
        loader_ = screen_.loader;
    }

    // Registers the fixture puzzle under a library path.
    void Provide(const std::string& path) { BoardLibrary::Register(path, Puzzle()); }

    platform::ManualClock* clock_ = nullptr;
    LoadBoardManager* loader_ = nullptr;
};

struct DailyCase {
    int year, month, day;
    bool solvedToday;
    const char* path;
    int index;
};

class DailyPathTest : public LoadBoardTest, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyPathTest, TheDailyPuzzleComesByWeekdayAndDayOfTheYear) {
    const DailyCase& c = GetParam();
    clock_->SetLocalNow(DateTime::FromCalendar(c.year, c.month, c.day, 9));
    if (c.solvedToday) {
        PlayerPrefs::SetString(SimpleSaveClass::CompletedDayKey(
                                   DateTime::FromCalendar(c.year, c.month, c.day).DayOfYear()),
                               "Completed");
    }
    Provide(c.path);
    settings_.difficultySelected = DifficultySelected::Extreme;
    Constants::selectedDifficulty = "Extreme";
    loader_->DailySudoku();
    EXPECT_TRUE(platform::Log::Contains(c.path, platform::LogLevel::Debug));
    EXPECT_EQ(LoadBoardManager::dailyIndex, c.index);
    EXPECT_TRUE(settings_.isDailySudoku);
    EXPECT_FALSE(settings_.isLevelContinue);
    EXPECT_TRUE(screen_.board->activeSelf());
    EXPECT_TRUE(Constants::gameStarted);
    // The daily game leaves the ordinary difficulty alone.
    EXPECT_EQ(settings_.difficultySelected, DifficultySelected::Extreme);
    EXPECT_EQ(Constants::selectedDifficulty, "Extreme");
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, DailyPathTest,
    ::testing::Values(DailyCase{2023, 2, 14, false, "9x9/Medium/board_45", 45},  // Tuesday
                      DailyCase{2023, 2, 14, true, "9x9/Medium/board_411", 411},
                      DailyCase{2023, 2, 12, false, "9x9/Hard/board_43", 43},       // Sunday
                      DailyCase{2023, 2, 16, false, "9x9/Hard/board_47", 47},       // Thursday
                      DailyCase{2024, 12, 31, false, "9x9/Medium/board_366", 366},  // leap year
                      DailyCase{2024, 12, 31, true, "9x9/Medium/board_732", 732}));

TEST_F(LoadBoardTest, ANewHardGameNumber17IsStoredAndContinuedFromTheSamePath) {
    ScriptRandom({17, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Provide("9x9/Hard/board_17");
    loader_->NewGame(2);
    EXPECT_EQ(settings_.difficultySelected, DifficultySelected::Hard);
    loader_->LoadNewBoard();
    EXPECT_TRUE(platform::Log::Contains("9x9/Hard/board_17"));
    EXPECT_TRUE(platform::Log::Contains("Current difficulty is (NEW) - Hard"));
    EXPECT_EQ(PlayerPrefs::GetInt("LastSavedBoardNumber"), 17);
    EXPECT_EQ(Constants::selectedDifficulty, "Hard");
    EXPECT_TRUE(Constants::gameStarted);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesStarted_Hard"), 1);

    // A restart: the figures come back from the saved game, the path is the same.
    EnterRight(0, 0);
    platform::Log::Clear();
    settings_.difficultySelected = DifficultySelected::Easy;
    Constants::ResetToDefaults();
    BuildScene();
    screen_.loader->ContinueGame();
    EXPECT_TRUE(platform::Log::Contains("Load last saved progress!"));
    EXPECT_TRUE(platform::Log::Contains("Current difficulty is (CONTINUE) - Hard"));
    EXPECT_TRUE(platform::Log::Contains("9x9/Hard/board_17"));
    EXPECT_TRUE(settings_.isLevelContinue);
}

TEST_F(LoadBoardTest, NewGameWithABadModeLogsAndKeepsTheDifficulty) {
    settings_.difficultySelected = DifficultySelected::Medium;
    loader_->NewGame(7);
    EXPECT_TRUE(platform::Log::Contains(
        "Set game mode value on a button (0 - Easy, 1 - Medium, 2 - Hard, 3 - Extreme)",
        platform::LogLevel::Error));
    EXPECT_EQ(settings_.difficultySelected, DifficultySelected::Medium);
}

TEST_F(LoadBoardTest, NewGameEndsTheRunningGameAndDeletesTheOrdinarySave) {
    Provide("9x9/Easy/board_0");
    loader_->LoadNewBoard();
    EnterRight(0, 0);
    ASSERT_TRUE(PlayerPrefs::HasKey("allSavedStates"));
    loader_->NewGame(0);
    EXPECT_FALSE(Constants::gameStarted);
    EXPECT_FALSE(screen_.board->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("allSavedStates"));
    EXPECT_FALSE(PlayerPrefs::HasKey("LastSavedBoardNumber"));
}

TEST_F(LoadBoardTest, AMissingRecordLogsBoardErrorAndStartsNothing) {
    platform::Resources::SetRoot("/nonexistent");
    ScriptRandom({5});
    loader_->LoadNewBoard();
    EXPECT_TRUE(platform::Log::Contains("board error", platform::LogLevel::Error));
    EXPECT_FALSE(screen_.board->activeSelf());
    EXPECT_FALSE(Constants::gameStarted);
    platform::Resources::SetRoot(SUDOKU_RESOURCE_DIR);
}

// Without its number the saved game's puzzle is unknown: board 0 is not a guess to open.
TEST_F(LoadBoardTest, ContinuingWithoutAStoredNumberOpensNoBoard) {
    Constants::selectedDifficulty = "Medium";
    Provide("9x9/Medium/board_0");
    EXPECT_FALSE(loader_->ContinueSavedBoard());
    EXPECT_FALSE(platform::Log::Contains("9x9/Medium/board_0"));
    EXPECT_TRUE(platform::Log::Contains("no \"LastSavedBoardNumber\" is stored"));
    EXPECT_FALSE(Constants::gameStarted);
}

TEST_F(LoadBoardTest, TheFirstLaunchMarksItsOneTimeEvent) {
    PlayerPrefs::SetInt("Session", 1);
    loader_->NewGame(0);
    EXPECT_EQ(PlayerPrefs::GetString("LogOnce_4"), "set");
}

TEST_F(LoadBoardTest, LibraryRecordsBecomeBoardsAndBadPuzzleTextIsRefused) {
    std::optional<BoardSO> record = BoardLibrary::Find("9x9/Easy/board_3");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->width, 9);
    EXPECT_EQ(record->boxHeight, 3);
    ASSERT_EQ(record->listOfFields.size(), 81u);
    for (const BoardField& field : record->listOfFields) {
        EXPECT_GE(field.solvedValue, 1);
        if (field.fieldState == FieldState::InitialySolved) {
            EXPECT_EQ(field.initialValue, field.solvedValue);
        } else {
            EXPECT_EQ(field.fieldState, FieldState::NotSolved);
            EXPECT_EQ(field.initialValue, 0);
        }
    }
    EXPECT_FALSE(BoardLibrary::Find("9x9/Easy/board_999").has_value());
    EXPECT_FALSE(BoardLibrary::FromPuzzleText("123", kSolution).has_value());
    std::string contradicting = kPuzzle;
    contradicting[1] = '4';  // the solution there is 5
    EXPECT_FALSE(BoardLibrary::FromPuzzleText(contradicting, kSolution).has_value());
    EXPECT_TRUE(platform::Log::Contains("does not fit its solution", platform::LogLevel::Error));
}

}  // namespace
}  // namespace gameplay_test
