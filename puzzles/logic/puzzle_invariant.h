#pragma once

#include <cstdint>

#include "puzzles/logic/grid.h"

namespace sudoku::logic {

// A fingerprint of a 9x9 puzzle that does not change under the moves that turn a puzzle
// into "the same puzzle": relabelling digits, swapping rows inside a band or columns inside
// a stack, swapping bands or stacks, transposing (and so rotating and reflecting). Two
// puzzles with different fingerprints are therefore never equivalent; the library keeps
// fingerprints distinct, which proves its records distinct.
//
// For every pair of rows, the solution maps the digits of one row to the digits below them
// in the other; that permutation's cycles, each with the number of givens in its columns,
// survive every move above (relabelling only renames the cycles' digits). The sorted list
// of the 36 row-pair signatures, the same for columns, and the pair of the two taken in
// either order make the fingerprint.
class PuzzleInvariant {
public:
    static std::uint64_t Compute(const Grid& puzzle, const Grid& solution);
};

}  // namespace sudoku::logic
