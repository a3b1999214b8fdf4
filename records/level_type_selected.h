#pragma once

#include <cstdint>

// Board kind of the settings record; stored with it, not read by play.
enum class LevelTypeSelected : std::int32_t {
    Regular4X4 = 0,
    Regular9X9 = 1,
    SudokuX = 2,
    Squiggly6X6 = 3,
    Overlapping9X9 = 4,
    Squiggly9X9 = 5,
};
