#include "gameplay/keyboard_controller.h"

#include <algorithm>

#include "gameplay/board_calls.h"
#include "gameplay/board_manager.h"
#include "gameplay/booster_controller.h"
#include "gameplay/field_controller.h"
#include "gameplay/number_selection.h"
#include "gameplay/tutorial_calls.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "records/constants.h"

using platform::Input;
using platform::KeyCode;

BoardManager* KeyboardController::Board() const {
    return boardManager != nullptr ? boardManager : BoardManager::instance;
}

bool KeyboardController::BoardTakesKeys(const BoardManager& board) const {
    return board.isActiveAndEnabled() && Constants::gameStarted && !Constants::gamePaused &&
           !Constants::levelFailed && !Constants::blockUI && board.TakesEntries() &&
           !BoardCalls::FlowCoversBoard();
}

void KeyboardController::Update() {
    BoardManager* board = Board();
    if (board == nullptr || !BoardTakesKeys(*board)) {
        return;
    }
    if (board->tutorial != nullptr && board->tutorial->HoldsBoardKeys()) {
        TutorialKeys(*board->tutorial);
        return;
    }
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        MoveSelection(-1, 0);
    } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
        MoveSelection(1, 0);
    } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        MoveSelection(0, -1);
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        MoveSelection(0, 1);
    }
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    for (int value = 1; value <= 9; ++value) {
        KeyCode key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + value);
        if (Input::GetKeyDown(key)) {
            if (shift) {
                ToggleNote(value);
            } else {
                EnterValue(value);
            }
        }
    }
    BoosterController* boosters = board->boosterController;
    if (boosters == nullptr) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete)) {
        boosters->Erase();
    }
    if (Input::GetKeyDown(KeyCode::N)) {
        boosters->ToggleNotes();
    }
    const bool control =
        Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (control && Input::GetKeyDown(KeyCode::Z)) {
        boosters->Undo();
    }
    if (Input::GetKeyDown(KeyCode::H)) {
        boosters->Hint();
    }
}

void KeyboardController::TutorialKeys(TutorialCalls& tutorial) {
    // Only a plain digit can mean "the number the tutorial asks for"; every other key that
    // would change the board, the selection or the pad waits for the tutorial to end.
    const bool modifier = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ||
                          Input::GetKey(KeyCode::LeftControl) ||
                          Input::GetKey(KeyCode::RightControl);
    if (modifier) {
        return;
    }
    for (int value = 1; value <= 9; ++value) {
        KeyCode key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + value);
        if (Input::GetKeyDown(key)) {
            tutorial.ValueKeyPressed(value);
            return;
        }
    }
}

void KeyboardController::MoveSelection(int rows, int columns) {
    BoardManager* board = Board();
    if (board == nullptr || board->fields.empty()) {
        return;
    }
    const int height = board->activeBoard.height;
    const int width = board->activeBoard.width;
    int x = lastX_;
    int y = lastY_;
    const int selected = board->selectedFieldPosition;
    if (selected >= 0 && selected < static_cast<int>(board->fields.size())) {
        x = std::clamp(board->fields[static_cast<size_t>(selected)]->xCoord + rows, 0, height - 1);
        y = std::clamp(board->fields[static_cast<size_t>(selected)]->yCoord + columns, 0,
                       width - 1);
    }
    x = std::clamp(x, 0, height - 1);
    y = std::clamp(y, 0, width - 1);
    FieldController* field = board->FieldAt(x, y);
    if (field == nullptr) {
        return;
    }
    // Moving is choosing a cell: a held number would otherwise be entered on the way.
    if (Constants::enableMultipleEntries) {
        Constants::enableMultipleEntries = false;
        Constants::focusedOnNumber = false;
        board->DeselectAllNumbers();
    }
    lastX_ = x;
    lastY_ = y;
    field->TaskOnClick();
}

void KeyboardController::ToggleNote(int value) {
    BoardManager* board = Board();
    if (board == nullptr) {
        return;
    }
    // A note for this one entry; the pad's mode stays as the player left it.
    if (value < 1 || value > static_cast<int>(board->numberSelections.size())) {
        return;
    }
    const bool notes = board->notesEnabled;
    board->notesEnabled = true;
    board->NumberEntered(value - 1);
    board->notesEnabled = notes;
}

void KeyboardController::EnterValue(int value) {
    BoardManager* board = Board();
    if (board == nullptr || value < 1 || value > static_cast<int>(board->numberSelections.size())) {
        return;
    }
    NumberSelection* button = board->numberSelections[static_cast<size_t>(value - 1)];
    if (button == nullptr || !button->gameObject()->activeInHierarchy()) {
        return;
    }
    if (board->typeOfSolving == TypeOfSolving::NumberFirst) {
        // Number-first: the key enters into the selected cell, if one is, and holds its
        // number as a long press on the pad does; every cell clicked afterwards gets it.
        if (!Constants::enableMultipleEntries && board->selectedField != nullptr) {
            board->NumberEntered(value - 1);
        }
        board->DeselectAllNumbers();
        Constants::enableMultipleEntries = true;
        Constants::focusedOnNumber = true;
    }
    button->ClickedOnMe();
}
