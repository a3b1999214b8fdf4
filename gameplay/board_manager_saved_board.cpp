#include <algorithm>

#include "gameplay/board_manager.h"
#include "gameplay/field_controller.h"
#include "platform/game_object.h"
#include "records/sudoku_user_settings_so.h"

namespace {

// The floors below reach the one board controller through their own views of it.
[[maybe_unused]] const bool kViewsFound = [] {
    SavedBoard::currentSource = []() -> SavedBoard* { return BoardManager::instance; };
    ThemedBoard::currentSource = []() -> ThemedBoard* { return BoardManager::instance; };
    return true;
}();

}  // namespace

bool BoardManager::IsDailyGame() const {
    return userSettings != nullptr && userSettings->isDailySudoku;
}

std::vector<int> BoardManager::GivenValues() const {
    std::vector<int> given;
    given.reserve(fields.size());
    for (const FieldController* field : fields) {
        given.push_back(field != nullptr && field->initialySolved ? field->solvedValue : kNotGiven);
    }
    return given;
}

SudokuSaveState BoardManager::ReadSaveState() const {
    SudokuSaveState state;
    state.savedFields.reserve(fields.size());
    for (const FieldController* field : fields) {
        SudokuFieldSaveState cell;
        if (field != nullptr) {
            cell.finished = field->fieldFinished;
            cell.scoreAddedForThatField = field->scoreAdded;
            cell.enteredNumber = field->enteredValue;
            cell.enabledNotes = field->GetEnabledNotes();
            cell.fieldColorState = field->colorState;
            // A hinted digit is fixed like a given; its stored state says so, so that a
            // continued game shows it as it was.
            cell.fieldTextColorState = field->initialySolved ? FieldTextColorState::InitiallySolved
                                                             : field->textColorState;
        }
        state.savedFields.push_back(std::move(cell));
    }
    return state;
}

bool BoardManager::LoadSaveState(const SudokuSaveState& state, bool loadUsedScoreField) {
    bool changed = false;
    const std::size_t count = std::min(fields.size(), state.savedFields.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (fields[i] != nullptr &&
            fields[i]->LoadState(state.savedFields[i], loadUsedScoreField)) {
            changed = true;
        }
    }
    return changed;
}

void BoardManager::StartGameOn(const BoardSO& record) {
    testBoard = record;
    platform::GameObject* board = gameObject();
    // A board still showing is hidden first, so the new game starts from its beginning.
    if (board->activeSelf()) {
        board->SetActive(false);
    }
    board->SetActive(true);
}

void BoardManager::HideBoard() {
    gameObject()->SetActive(false);
}
