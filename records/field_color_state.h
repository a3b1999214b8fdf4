#pragma once

#include <cstdint>

// The background state of a cell. The numbers are stored with every saved snapshot.
enum class FieldColorState : std::int32_t {
    Normal = 0,
    Selected = 1,
    PartlySelected = 2,      // the selected cell's row, column or box
    MagicEye = 3,            // has a colour; play never assigns it
    CellCheckIncorrect = 4,  // only the offered cell check assigns it
    SameNumber = 5,          // shows the same digit as the selected cell
};
