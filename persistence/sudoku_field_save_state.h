#pragma once

#include <string>
#include <vector>

#include "records/field_color_state.h"
#include "records/field_text_color_state.h"

// One cell of a saved snapshot. Its JSON members are these fields, in this order.
struct SudokuFieldSaveState {
    int enteredNumber = 0;  // 0 when empty
    bool finished = false;  // the cell holds an entered value
    bool scoreAddedForThatField = false;
    std::vector<int> enabledNotes;  // note indices (value - 1), ascending
    FieldColorState fieldColorState = FieldColorState::Normal;
    FieldTextColorState fieldTextColorState = FieldTextColorState::Normal;

    // Appends the compact JSON object of this cell.
    void AppendJson(std::string& out) const;

    bool operator==(const SudokuFieldSaveState&) const = default;
};
