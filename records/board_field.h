#pragma once

#include <cstdint>

#include "records/field_state.h"
#include "records/squiggly_state.h"

// One cell of a board record.
struct BoardField {
    std::int32_t initialValue = 0;  // the given value; 0 for a cell the player fills
    std::int32_t solvedValue = 0;   // 0 for a cell that is not part of the board
    FieldState fieldState = FieldState::NotSolved;
    SquigglyState squigglyState = SquigglyState::NotUsed;

    bool operator==(const BoardField&) const = default;
};
