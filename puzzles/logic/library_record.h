#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzles/logic/board_kind.h"

namespace sudoku::logic {

// One cell of a library record.
struct LibraryCell {
    std::uint8_t given = 0;     // the given value, 0 for a cell the player fills
    std::uint8_t solution = 0;  // the solution value, 0 for an unused cell
    bool used = true;           // false for a cell outside every grid (hidden)
    std::uint8_t region = 0;    // jigsaw region 1..size, 0 on other kinds
};

// One library record as stored: everything a game board record carries. Cells run row by
// row from the top, each row from the left (cell = column + width * row).
struct LibraryRecord {
    BoardKind kind = BoardKind::Standard;
    int width = 0;
    int height = 0;
    int boxWidth = 0;  // the region size on a jigsaw board
    int boxHeight = 0;
    int values = 0;  // different values used, 1..values
    int blocks = 0;  // boxes or regions
    bool sudokuX = false;
    bool jigsaw = false;
    bool overlapping = false;
    bool twoGrid = false;
    std::string rating;  // the level name ("Easy" .. "Extreme")
    std::vector<LibraryCell> cells;

    bool operator==(const LibraryRecord&) const = default;
};

}  // namespace sudoku::logic
