#pragma once

#include <cstdint>

// The sides of a cell's region border marks, in the order the cell keeps them.
enum class Borders : std::int32_t {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
};
