#pragma once

#include <cstdint>

// The jigsaw region a cell belongs to; NotUsed on every board that is not a jigsaw.
enum class SquigglyState : std::int32_t {
    NotUsed = 0,
    Squiggly1 = 1,
    Squiggly2 = 2,
    Squiggly3 = 3,
    Squiggly4 = 4,
    Squiggly5 = 5,
    Squiggly6 = 6,
    Squiggly7 = 7,
    Squiggly8 = 8,
    Squiggly9 = 9,
};
