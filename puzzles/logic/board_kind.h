#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sudoku::logic {

// The shapes of board the library holds.
enum class BoardKind : std::uint8_t {
    Standard,     // n x n with rectangular boxes (4x4, 6x6, 8x8, 9x9)
    SudokuX,      // 9x9 whose two long diagonals are further units
    Jigsaw,       // n x n whose boxes are irregular regions
    TwoGrid,      // two 9x9 grids sharing one box on a 15x15 field
    Overlapping,  // two n x n grids sharing one box, on a square field
};

std::string_view BoardKindName(BoardKind kind);
std::optional<BoardKind> ParseBoardKind(std::string_view text);

}  // namespace sudoku::logic
