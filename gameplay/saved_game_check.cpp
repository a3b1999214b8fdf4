#include "gameplay/saved_game_check.h"

#include "persistence/save_list_class.h"
#include "persistence/simple_save_class.h"
#include "prefs/player_prefs.h"
#include "puzzles/board_library.h"
#include "puzzles/load_board_manager.h"
#include "records/difficulty_selected.h"

bool SavedGameCheck::HasSavedGame() {
    return PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey);
}

std::optional<std::string> SavedGameCheck::WhyNotContinuable() {
    if (!HasSavedGame()) {
        return std::nullopt;
    }
    const std::string text = PlayerPrefs::GetString(SimpleSaveClass::kSaveKey);
    std::string error;
    const std::optional<SaveListClass> record = SaveListClass::FromJson(text, {}, &error);
    if (!record) {
        return "the saved game does not read (" + error + ")";
    }
    const std::string& difficulty = record->allStatsSave.stats.difficulty;
    if (!DifficultyFromName(difficulty)) {
        return "the saved game names no difficulty (\"" + difficulty + "\")";
    }
    // Without its board number the record names no puzzle: board 0 is not a guess to make.
    if (!PlayerPrefs::HasKey(LoadBoardManager::kLastSavedBoardNumberKey)) {
        return "the saved game has no \"" +
               std::string(LoadBoardManager::kLastSavedBoardNumberKey) +
               "\", so its puzzle is unknown";
    }
    const int number = PlayerPrefs::GetInt(LoadBoardManager::kLastSavedBoardNumberKey, 0);
    const std::optional<BoardSO> board =
        BoardLibrary::Find(LoadBoardManager::BoardPath(difficulty, number),
                           SimpleSaveClass::SavedLibraryVersion(SimpleSaveClass::kSaveKey));
    if (!board) {
        return "\"" + std::string(LoadBoardManager::kLastSavedBoardNumberKey) + "\" (" +
               std::to_string(number) + ") names no " + difficulty + " puzzle";
    }
    const int cells = static_cast<int>(board->listOfFields.size());
    if (!SaveListClass::FromJson(text, {cells, board->numberOfDiffValues}, &error)) {
        return "the saved game does not fit its puzzle (" + error + ")";
    }
    return std::nullopt;
}
