#include "puzzles/logic/board_kind.h"

namespace sudoku::logic {
namespace {

constexpr std::string_view kNames[] = {"Standard", "SudokuX", "Jigsaw", "TwoGrid", "Overlapping"};

}  // namespace

std::string_view BoardKindName(BoardKind kind) {
    return kNames[static_cast<int>(kind)];
}

std::optional<BoardKind> ParseBoardKind(std::string_view text) {
    for (int i = 0; i < 5; ++i) {
        if (kNames[i] == text) {
            return static_cast<BoardKind>(i);
        }
    }
    return std::nullopt;
}

}  // namespace sudoku::logic
