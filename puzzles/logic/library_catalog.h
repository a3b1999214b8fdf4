#pragma once

#include <string_view>
#include <vector>

#include "puzzles/logic/board_kind.h"
#include "puzzles/logic/difficulty.h"

namespace sudoku::logic {

// One set of the library: where it lives, what boards it holds and how many.
struct LibrarySetSpec {
    std::string_view name;  // path of the set under the resources folder
    BoardKind kind;
    int boxWidth;  // box size; the board size on a jigsaw board
    int boxHeight;
    int count;
    Difficulty level;  // the grade of every standard 9x9 record of the set
};

// Every set the library holds, in the order they are built.
class LibraryCatalog {
public:
    static const std::vector<LibrarySetSpec>& Sets();
    static const LibrarySetSpec* Find(std::string_view name);
};

}  // namespace sudoku::logic
