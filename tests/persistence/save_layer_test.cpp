#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>

#include "board_scene.h"
#include "persistence/save_history.h"
#include "persistence/save_list_class.h"
#include "persistence/simple_save_class.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/services.h"
#include "platform/sqlite_settings_store.h"
#include "prefs/helper_class.h"

namespace {

using platform::DateTime;
using platform::Log;
using platform::LogLevel;

class SaveLayer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Services::ResetToDefaults();
        Log::Clear();
    }
    void SetDay(int year, int month, int day) {
        platform::Services::SetClock(
            std::make_unique<platform::ManualClock>(DateTime::FromCalendar(year, month, day, 10)));
    }
};

SudokuSaveState Snapshot(int entered) {
    SudokuSaveState s;
    s.savedFields.resize(3);
    s.savedFields[1].enteredNumber = entered;
    s.savedFields[1].finished = entered != 0;
    return s;
}

TEST_F(SaveLayer, DailyMarksAreKeptByDayOfTheYear) {
    SetDay(2026, 2, 14);  // day 45
    ASSERT_EQ(HelperClass::GetCurrentDay(), 45);
    BoardScene game;
    LoadBoardManager::dailyIndex = 45;
    game.Play(FixtureBoard(), true);
    game.Enter(0, 1, game.Cell(0, 1)->solvedValue);
    ASSERT_TRUE(PlayerPrefs::HasKey("allSavedStatesDaily45"));
    EXPECT_FALSE(game.saves->IsDailySudokuCompleted());

    game.saves->DailySudokuCompleted();
    EXPECT_EQ(PlayerPrefs::GetString("CompletedDay45"), "Completed");
    EXPECT_FALSE(PlayerPrefs::HasKey("allSavedStatesDaily45"));
    EXPECT_TRUE(game.saves->IsDailySudokuCompleted());
    EXPECT_FALSE(game.saves->IsBonusDailySudokuCompleted());

    LoadBoardManager::dailyIndex = 45 + 366;
    game.Play(FixtureBoard(), true);
    game.Enter(0, 1, game.Cell(0, 1)->solvedValue);
    game.saves->BonusDailySudokuCompleted();
    EXPECT_EQ(PlayerPrefs::GetString("CompletedBonus45"), "Completed");
    EXPECT_TRUE(PlayerPrefs::HasKey("allSavedStatesDaily411"));  // the bonus record stays

    SetDay(2026, 2, 15);
    EXPECT_FALSE(game.saves->IsDailySudokuCompleted());
    SetDay(2027, 2, 14);  // the same day of the year, a year later
    EXPECT_TRUE(game.saves->IsDailySudokuCompleted());
    EXPECT_TRUE(game.saves->IsBonusDailySudokuCompleted());
}

TEST_F(SaveLayer, DailyOperationsLeaveAnOrdinaryGameAlone) {
    SetDay(2026, 2, 14);
    BoardScene game;
    game.Play(FixtureBoard());
    game.Enter(0, 1, game.Cell(0, 1)->solvedValue);
    PlayerPrefs::SetString("allSavedStatesDaily0", "{}");
    game.saves->DailySudokuCompleted();
    game.saves->BonusDailySudokuCompleted();
    game.saves->ResetDailySudoku();
    EXPECT_FALSE(PlayerPrefs::HasKey("CompletedDay45"));
    EXPECT_FALSE(PlayerPrefs::HasKey("CompletedBonus45"));
    EXPECT_TRUE(PlayerPrefs::HasKey("allSavedStatesDaily0"));
    EXPECT_TRUE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));

    PlayerPrefs::SetInt("LastSavedBoardNumber", 17);
    game.saves->DeleteSaveData();
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
    EXPECT_FALSE(PlayerPrefs::HasKey("LastSavedBoardNumber"));
    game.saves->DeleteSaveData();  // deleting a missing record does nothing
}

TEST_F(SaveLayer, SceneStartRestoresOnlyTheOrdinaryFiguresInAFreshLaunch) {
    SaveListClass ordinary;
    ordinary.allSavedStates.push_back(Snapshot(0));
    StatsFieldSaveState& s = ordinary.allStatsSave.stats;
    s = {61, 19, 800, 70, 1, 2, 0, 0, "Medium", true, true};
    PlayerPrefs::SetString(SimpleSaveClass::kSaveKey, ordinary.GetJson());
    SaveListClass daily = ordinary;
    daily.allStatsSave.stats.gameTime_daily = 500;
    PlayerPrefs::SetString("allSavedStatesDaily45", daily.GetJson());
    PlayerPrefs::SetInt("HintsLeft", 4);

    BoardScene game;  // dailyIndex is 0 at scene start: the daily record is not read
    EXPECT_EQ(Constants::currentTime, 61);
    EXPECT_EQ(Constants::currentScore, 800);
    EXPECT_EQ(Constants::mistakesAvailable, 1);
    EXPECT_EQ(Constants::mistakesAvailable_Daily, 2);
    EXPECT_EQ(Constants::selectedDifficulty, "Medium");
    EXPECT_TRUE(Constants::usedUndo);
    EXPECT_TRUE(Constants::usedEraser);
    EXPECT_EQ(Constants::currentTime_Daily, 0);
    EXPECT_EQ(Constants::currentScore_Daily, 0);
    EXPECT_EQ(Constants::hintsAvailable, 4);
    EXPECT_EQ(Constants::solutionsAvailable, 1);
}

TEST_F(SaveLayer, ANewRecordResetsTheFiguresOfBothGames) {
    BoardScene game;
    Constants::currentTime = 50;
    Constants::currentTime_Daily = 5;
    Constants::currentScore = 10;
    Constants::currentScore_Daily = 1;
    Constants::mistakesAvailable = 0;
    Constants::mistakesAvailable_Daily = 1;
    Constants::usedUndo = true;
    Constants::usedEraser = true;
    game.Play(FixtureBoard());
    EXPECT_EQ(Constants::currentTime, 0);
    EXPECT_EQ(Constants::currentTime_Daily, 0);
    EXPECT_EQ(Constants::currentScore, 0);
    EXPECT_EQ(Constants::currentScore_Daily, 0);
    EXPECT_EQ(Constants::mistakesAvailable, 3);
    EXPECT_EQ(Constants::mistakesAvailable_Daily, 3);
    EXPECT_FALSE(Constants::usedUndo);
    EXPECT_FALSE(Constants::usedEraser);
    EXPECT_EQ(game.saves->saveClass.saveListClass.Count(), 1);
}

TEST_F(SaveLayer, WithoutABoardTheCoreSavesAndUndoesUnderTheOrdinaryKey) {
    SimpleSaveClass saves;
    saves.StartNewRecord(Snapshot(0));
    saves.SaveSnapshot(Snapshot(4));
    Constants::currentScore = 45;
    saves.SaveSnapshot(Snapshot(5));
    SaveListClass stored =
        *SaveListClass::FromJson(PlayerPrefs::GetString("allSavedStates"), {3, 9});
    ASSERT_EQ(stored.allSavedStates.size(), 3u);
    EXPECT_EQ(stored.allStatsSave.stats.currentScore, 45);
    EXPECT_TRUE(saves.RemoveLastSnapshot());
    EXPECT_TRUE(saves.RemoveLastSnapshot());
    EXPECT_FALSE(saves.RemoveLastSnapshot());
    EXPECT_EQ(PlayerPrefs::GetString("allSavedStates"), saves.saveListClass.text());
    EXPECT_EQ(saves.saveListClass.Count(), 1);
}

// On the real store, which rewrites only the end it is told changed: after any mix of moves,
// undos, a daily game in between and deletions, the file holds exactly the history's text.
TEST_F(SaveLayer, TheRealStoreHoldsExactlyTheHistoryText) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sudoku_saves_text_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "settings.db";
    platform::Services::SetSettings(platform::SqliteSettingsStore::Open(file));
    std::string ordinary;
    {
        BoardScene game;
        game.Play(FixtureBoard());
        const SaveHistory& history = game.saves->saveClass.saveListClass;
        auto check = [&](std::string_view key) {
            ASSERT_EQ(PlayerPrefs::GetString(key), history.text());
        };
        int step = 0;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (game.Cell(r, c)->initialySolved) {
                    continue;
                }
                ++step;
                if (step % 3 == 0) {
                    game.Enter(r, c, game.Cell(r, c)->solvedValue);
                } else {
                    game.Note(r, c, step % 9 + 1);
                }
                check(SimpleSaveClass::kSaveKey);
                if (step % 7 == 0) {
                    game.Undo();
                    check(SimpleSaveClass::kSaveKey);
                }
            }
        }
        ordinary = history.text();
        LoadBoardManager::dailyIndex = 100;
        game.Play(FixtureBoard(), true);
        game.Note(0, 1, 3);
        game.Enter(0, 2, game.Cell(0, 2)->solvedValue);
        check("allSavedStatesDaily100");
        game.Undo();
        check("allSavedStatesDaily100");
        game.saves->ResetDailySudoku();
        game.Play(FixtureBoard(), true);  // a restarted daily game
        game.Note(0, 1, 4);
        check("allSavedStatesDaily100");
        EXPECT_EQ(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey), ordinary);
    }
    platform::Services::SetSettings(platform::SqliteSettingsStore::Open(file));  // from the file
    EXPECT_EQ(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey), ordinary);
    {
        BoardScene restarted;
        restarted.Play(FixtureBoard(), false, true);
        restarted.Note(8, 6, 5);
        EXPECT_EQ(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey),
                  restarted.saves->saveClass.saveListClass.text());
        restarted.saves->DeleteSaveData();
        restarted.Play(FixtureBoard());
        restarted.Note(8, 6, 5);
        EXPECT_EQ(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey),
                  restarted.saves->saveClass.saveListClass.text());
    }
    platform::Services::ResetToDefaults();
    std::filesystem::remove_all(dir);
}

// The process is killed (no Save(), no destructors) after its moves were saved; the next
// launch finds every one of them.
TEST_F(SaveLayer, AKilledProcessLosesNoSavedMove) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sudoku_saves_kill_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "settings.db";
    constexpr int kMoves = 25;

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        platform::Log::SetEchoLevel(std::nullopt);
        platform::Services::SetSettings(platform::SqliteSettingsStore::Open(file));
        BoardScene game;
        game.Play(FixtureBoard());
        int moves = 0;
        for (int r = 0; r < 9 && moves < kMoves; ++r) {
            for (int c = 0; c < 9 && moves < kMoves; ++c) {
                if (!game.Cell(r, c)->initialySolved) {
                    game.Note(r, c, 1);
                    ++moves;
                }
            }
        }
        std::raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    platform::Services::SetSettings(platform::SqliteSettingsStore::Open(file));
    std::string error;
    auto record =
        SaveListClass::FromJson(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey), {81, 9}, &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->allSavedStates.size(), static_cast<std::size_t>(kMoves + 1));
    platform::Services::ResetToDefaults();
    std::filesystem::remove_all(dir);
}

}  // namespace
