#include "puzzles/load_board_manager.h"

#include <optional>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "puzzles/board_library.h"
#include "puzzles/puzzle_board.h"
#include "puzzles/saved_games.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "stats/statistics_controller.h"

namespace {

constexpr std::string_view kSessionKey = "Session";
constexpr std::string_view kFirstLaunchLogKey = "LogOnce_4";

}  // namespace

std::string LoadBoardManager::BoardPath(std::string_view difficulty, int index) {
    return "9x9/" + std::string(difficulty) + "/board_" + std::to_string(index);
}

void LoadBoardManager::NewGame(int gameMode) {
    Constants::gamePaused = false;
    Constants::gameStarted = false;
    if (boardManager != nullptr) {
        boardManager->HideBoard();
    }
    if (SavedGames* saves = SavedGames::Current()) {
        saves->DeleteSaveData();
    }
    if (gamePlaySettings == nullptr) {
        platform::Log::Error("LoadBoardManager has no settings record");
        return;
    }
    switch (gameMode) {
        case 0:
            gamePlaySettings->difficultySelected = DifficultySelected::Easy;
            break;
        case 1:
            gamePlaySettings->difficultySelected = DifficultySelected::Medium;
            break;
        case 2:
            gamePlaySettings->difficultySelected = DifficultySelected::Hard;
            break;
        case 3:
            gamePlaySettings->difficultySelected = DifficultySelected::Extreme;
            break;
        default:
            platform::Log::Error(
                "Set game mode value on a button (0 - Easy, 1 - Medium, 2 - Hard, 3 - Extreme)");
            break;
    }
    if (StatisticsController::_instance != nullptr) {
        StatisticsController::_instance->SetGamesStarted(*gamePlaySettings);
    }
    // The first launch's one-time start event is marked done.
    if (PlayerPrefs::GetInt(kSessionKey) == 1 && !PlayerPrefs::HasKey(kFirstLaunchLogKey)) {
        PlayerPrefs::SetString(kFirstLaunchLogKey, "set");
    }
}

void LoadBoardManager::LoadNewBoard() {
    if (gamePlaySettings != nullptr) {
        gamePlaySettings->isDailySudoku = false;
        gamePlaySettings->isLevelContinue = false;
    }
    int n = platform::Services::random().Range(0, kBoardsPerDifficulty);
    PlayerPrefs::SetInt(kLastSavedBoardNumberKey, n);
    libraryVersion = sudoku::logic::kLibraryVersion;
    LoadBoard(n);
}

void LoadBoardManager::ContinueGame() {
    if (gamePlaySettings != nullptr) {
        gamePlaySettings->isDailySudoku = false;
        gamePlaySettings->isLevelContinue = true;
    }
    ContinueSavedBoard();
}

bool LoadBoardManager::ContinueSavedBoard() {
    platform::Log::Debug("Load last saved progress!");
    const SavedGames* saves = SavedGames::Current();
    libraryVersion =
        saves != nullptr ? saves->SavedLibraryVersion() : sudoku::logic::kLibraryVersion;
    if (!PlayerPrefs::HasKey(kLastSavedBoardNumberKey)) {
        platform::Log::Error("Continue: no \"" + std::string(kLastSavedBoardNumberKey) +
                             "\" is stored, so the saved game's puzzle is unknown");
        return false;
    }
    return LoadBoard(PlayerPrefs::GetInt(kLastSavedBoardNumberKey, 0));
}

bool LoadBoardManager::LoadBoard(int index) {
    if (gamePlaySettings == nullptr) {
        platform::Log::Error("LoadBoardManager has no settings record");
        return false;
    }
    if (gamePlaySettings->isLevelContinue) {
        if (auto saved = DifficultyFromName(Constants::selectedDifficulty)) {
            gamePlaySettings->difficultySelected = *saved;
        } else {
            platform::Log::Error("The saved game names no difficulty (\"" +
                                 Constants::selectedDifficulty + "\"); keeping " +
                                 std::string(DifficultyName(gamePlaySettings->difficultySelected)));
        }
        platform::Log::Debug("Current difficulty is (CONTINUE) - " +
                             std::string(DifficultyName(gamePlaySettings->difficultySelected)));
    } else {
        platform::Log::Debug("Current difficulty is (NEW) - " +
                             std::string(DifficultyName(gamePlaySettings->difficultySelected)));
    }
    const std::string name(DifficultyName(gamePlaySettings->difficultySelected));
    const std::string path = BoardPath(name, index);
    platform::Log::Debug(path);
    std::optional<BoardSO> record = FindDealt(path);
    if (!record) {
        platform::Log::Error("board error");
        return false;
    }
    Constants::selectedDifficulty = name;
    StartGameOn(*record);
    return true;
}

void LoadBoardManager::DailySudoku() {
    if (gamePlaySettings != nullptr) {
        gamePlaySettings->isDailySudoku = true;
        gamePlaySettings->isLevelContinue = false;
    }
    LoadDailyBoard();
}

bool LoadBoardManager::LoadDailyBoard() {
    const SavedGames* saves = SavedGames::Current();
    const bool solvedToday = saves != nullptr && saves->IsDailySudokuCompleted();
    const platform::DateTime now = platform::Services::clock().Now();
    // Monday to Wednesday from the Medium set, Thursday to Sunday from the Hard one.
    const int weekday = now.DayOfWeek();  // 0 = Sunday
    const std::string_view difficulty = weekday >= 1 && weekday <= 3 ? "Medium" : "Hard";
    dailyIndex = now.DayOfYear() + (solvedToday ? kBonusOffset : 0);
    libraryVersion = saves != nullptr ? saves->SavedDailyLibraryVersion(dailyIndex)
                                      : sudoku::logic::kLibraryVersion;
    const std::string path = BoardPath(difficulty, dailyIndex);
    platform::Log::Debug(path);
    std::optional<BoardSO> record = FindDealt(path);
    if (!record) {
        platform::Log::Error("board error");
        return false;
    }
    StartGameOn(*record);
    return true;
}

std::optional<BoardSO> LoadBoardManager::FindDealt(const std::string& path) {
    if (libraryVersion != sudoku::logic::kLibraryVersion) {
        platform::Log::Debug(path + " as library version " + std::to_string(libraryVersion) +
                             " dealt it");
    }
    return BoardLibrary::Find(path, libraryVersion);
}

void LoadBoardManager::StartGameOn(const BoardSO& record) {
    if (boardManager == nullptr) {
        platform::Log::Error("LoadBoardManager has no board to start");
        return;
    }
    boardManager->StartGameOn(record);
}
