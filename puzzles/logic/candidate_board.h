#pragma once

#include <cstdint>

#include "puzzles/logic/cell_set.h"
#include "puzzles/logic/grid.h"

namespace sudoku::logic {

// The pencil-mark state a person works on: placed values and, for every open cell, the
// digits still possible (bit d - 1 for digit d). Techniques read and narrow it.
class CandidateBoard {
public:
    // Places the givens and removes their digits from every peer. A given that clashes with
    // another marks the board broken.
    explicit CandidateBoard(const Grid& givens);

    std::uint16_t Candidates(int cell) const { return candidates_[cell]; }
    int Value(int cell) const { return values_[cell]; }
    bool IsOpen(int cell) const { return values_[cell] == 0; }
    int OpenCount() const { return open_; }
    bool Solved() const { return open_ == 0 && !broken_; }
    // A contradiction was met: a cell or a unit ran out of room for a digit.
    bool Broken() const { return broken_; }
    void MarkBroken() { broken_ = true; }

    // Puts `digit` (1..9) on an open cell and removes it from the cell's peers. Placing a
    // digit the cell no longer allows breaks the board.
    void Place(int cell, int digit);
    // Removes a candidate; true when it was there. A cell left with none breaks the board.
    bool Eliminate(int cell, int digit);
    // Replaces a cell's candidates (for building technique examples by hand).
    void SetCandidates(int cell, std::uint16_t mask) { candidates_[cell] = mask; }

    // Open cells that still allow `digit`.
    CellSet CellsWith(int digit) const;
    // The digits placed so far, as a grid.
    Grid Values() const { return values_; }

private:
    std::uint16_t candidates_[81];
    Grid values_{};
    int open_ = 81;
    bool broken_ = false;
};

}  // namespace sudoku::logic
