#pragma once

#include <cstdint>

// How pad taps and cell taps combine into entries.
enum class TypeOfSolving : std::int32_t {
    NumberFirst = 0,  // a held number goes into every tapped cell
    FieldFirst = 1,   // select a cell, then tap numbers
};
