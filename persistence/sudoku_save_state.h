#pragma once

#include <string>
#include <vector>

#include "persistence/sudoku_field_save_state.h"

class FieldController;

// One snapshot of the board: a cell record per cell, in the order of the board controller's
// cell list.
class SudokuSaveState {
public:
    std::vector<SudokuFieldSaveState> savedFields;

    // Takes a snapshot of the cells as they are now.
    void ReadFromFields(const std::vector<FieldController*>& fields);
    // Restores every cell from this snapshot (FieldController::LoadState); a cell without a
    // record (fewer records than cells) is left alone. True when some cell's entered value
    // changed.
    bool LoadThisStateToFields(const std::vector<FieldController*>& fields,
                               bool loadUsedScoreField) const;

    // Appends {"savedFields":[...]}.
    void AppendJson(std::string& out) const;

    bool operator==(const SudokuSaveState&) const = default;
};
