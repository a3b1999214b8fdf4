#pragma once

#include <string>
#include <vector>

#include "persistence/sudoku_field_save_state.h"

// One snapshot of the board: a cell record per cell, in the order of the board controller's
// cell list.
class SudokuSaveState {
public:
    std::vector<SudokuFieldSaveState> savedFields;

    // Appends {"savedFields":[...]}.
    void AppendJson(std::string& out) const;

    bool operator==(const SudokuSaveState&) const = default;
};
