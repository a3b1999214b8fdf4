#pragma once

#include <cstdint>

#include "puzzles/logic/cell_set.h"
#include "puzzles/logic/grid.h"

namespace sudoku::logic {

// The pencil-mark state a person works on: placed values and, for every open cell, the
// digits still possible (bit d - 1 for digit d). Techniques read and narrow it. Beside the
// cells it keeps, for every unit and digit, the places left in the unit, so techniques that
// look at a digit inside a unit read one word instead of nine cells.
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

    // Places in `unit` (0-8 rows, 9-17 columns, 18-26 boxes) where `digit` may still go:
    // bit j for the unit's j-th cell.
    std::uint16_t Positions(int unit, int digit) const { return positions_[unit][digit - 1]; }
    // Digits already placed in `unit`.
    std::uint16_t PlacedIn(int unit) const { return placed_[unit]; }

    // Every removal of a candidate is numbered. These say when the last removal touching a
    // digit or a unit happened, so a technique that found nothing for a digit or unit can
    // skip it until it changes.
    std::uint32_t ChangeCount() const { return changes_; }
    std::uint32_t DigitChangedAt(int digit) const { return digitChanged_[digit - 1]; }
    std::uint32_t UnitChangedAt(int unit) const { return unitChanged_[unit]; }

    // Puts `digit` (1..9) on an open cell and removes it from the cell's peers. Placing a
    // digit the cell no longer allows breaks the board.
    void Place(int cell, int digit);
    // Removes a candidate; true when it was there. A cell left with none breaks the board.
    bool Eliminate(int cell, int digit);
    // Replaces a cell's candidates (for building technique examples by hand).
    void SetCandidates(int cell, std::uint16_t mask);

    // Open cells that still allow `digit`.
    CellSet CellsWith(int digit) const;
    // The digits placed so far, as a grid.
    Grid Values() const { return values_; }

private:
    // Clears the digits of `mask` from the cell's three units.
    void DropPositions(int cell, std::uint16_t mask);
    void AddPositions(int cell, std::uint16_t mask);

    std::uint16_t candidates_[81];
    std::uint16_t positions_[27][9];
    std::uint16_t placed_[27];
    std::uint32_t digitChanged_[9] = {};
    std::uint32_t unitChanged_[27] = {};
    std::uint32_t changes_ = 0;
    Grid values_{};
    int open_ = 81;
    bool broken_ = false;
};

}  // namespace sudoku::logic
