#pragma once

#include <cstdint>

// How a cell of a board record starts. The numbers are the stored values.
enum class FieldState : std::int32_t {
    NotSolved = 0,
    InitialySolved = 1,
    SolvedCorrectly = 2,  // declared for records; play never assigns it
    SolvedButWrong = 3,   // declared for records; play never assigns it
    NotUsed = 4,          // not part of the board, hidden
};
