#pragma once

#include <cstdint>

// The kinds of board a room can offer.
enum class BoardType : std::int32_t {
    Standard4X4 = 0,
    Standard6X6 = 1,
    Standard9X9 = 2,
    Standard12X12 = 3,
    Standard16X16 = 4,
    Overlapping4X4 = 5,
    Overlapping6X6 = 6,
    Squiggly6X6 = 7,
    Squiggly7X7 = 8,
    Squiggly8X8 = 9,
    Squiggly9X9 = 10,
};
