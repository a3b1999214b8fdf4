#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sudoku::logic {

// A standard 9x9 board: cell index = column + 9 * row, 0 for an empty cell, else 1..9.
using Grid = std::array<std::uint8_t, 81>;

// Reads a puzzle line: 81 cells ('1'-'9' givens, '.' or '0' empty), then either the end or a
// separator (space, tab, ',', ':' or '#') after which the rest is ignored. Returns false and
// says why in `reason` when the line is too short, too long (an 82nd cell) or has another
// character.
bool ParseGrid(std::string_view text, Grid& grid, std::string* reason = nullptr);

// 81 characters: digits for givens, `empty` for empty cells.
std::string FormatGrid(const Grid& grid, char empty = '.');

// Number of given cells.
int CountGivens(const Grid& grid);

// True when no digit repeats in a row, column or box.
bool IsConsistent(const Grid& grid);

}  // namespace sudoku::logic
