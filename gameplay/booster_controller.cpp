#include "gameplay/booster_controller.h"

#include "gameplay/board_calls.h"
#include "gameplay/board_manager.h"
#include "platform/game_object.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

namespace {

bool IsHard(const SudokuUserSettingsSO* settings) {
    return settings != nullptr && settings->difficultySelected == DifficultySelected::Hard;
}

}  // namespace

void BoosterController::Undo() {
    BoardManager* board = BoardManager::instance;
    // A finished or lost board stays as it ended: stepping back would rewrite its deleted
    // save, or take back a mistake the hearts have already paid for.
    if (board != nullptr && !board->TakesEntries()) {
        return;
    }
    BoardCalls::UndoMove();
    if (IsHard(userSettings)) {
        Constants::usedUndo = true;
    }
}

void BoosterController::Erase() {
    if (BoardManager::instance != nullptr) {
        BoardManager::instance->ClearSelectedField();
    }
}

void BoosterController::Notes(bool active) {
    if (BoardManager::instance != nullptr) {
        BoardManager::instance->notesEnabled = active;
    }
}

void BoosterController::ToggleNotes() {
    BoardManager* board = BoardManager::instance;
    if (board == nullptr) {
        return;
    }
    Notes(!board->notesEnabled);
    ShowNotesFace(board->notesEnabled);
}

void BoosterController::Hint() {
    if (BoardManager::instance != nullptr) {
        BoardManager::instance->GetSelectedFieldForHint();
    }
}

void BoosterController::Solution() {
    if (BoardManager::instance != nullptr) {
        BoardManager::instance->SolveThePuzzle();
    }
}

void BoosterController::UsedSolution() {
    BoardManager* board = BoardManager::instance;
    if (board != nullptr && board->TakesEntries()) {
        board->SolutionUsed();
    }
}

void BoosterController::SetNotesButtonsOnStart() {
    ShowNotesFace(false);
}

void BoosterController::ShowNotesFace(bool on) {
    if (notesOffOBJ != nullptr) {
        notesOffOBJ->SetActive(!on);
    }
    if (notesOnOBJ != nullptr) {
        notesOnOBJ->SetActive(on);
    }
}
