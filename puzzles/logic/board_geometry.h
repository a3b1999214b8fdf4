#pragma once

#include <cstdint>
#include <vector>

#include "puzzles/logic/board_kind.h"

namespace sudoku::logic {

// The cells and units of any board kind the library holds. Cells are numbered row by row
// over the square field (cell = column + size * row); cells outside every grid are unused
// and belong to no unit. Every unit holds each value exactly once.
class BoardGeometry {
public:
    static BoardGeometry Standard(int boxWidth, int boxHeight);
    static BoardGeometry SudokuX();
    // `regions` gives each cell's region, 1..size; every region must have size cells.
    static BoardGeometry Jigsaw(int size, const std::vector<std::uint8_t>& regions);
    // Two 9x9 grids on a 15x15 field, the second starting at row 6, column 6.
    static BoardGeometry TwoGrid();
    // Two n x n grids (n = boxWidth * boxHeight) sharing the first grid's bottom-right box
    // as the second grid's top-left one, on a square field.
    static BoardGeometry Overlapping(int boxWidth, int boxHeight);

    BoardKind Kind() const { return kind_; }
    int Size() const { return size_; }  // width = height of the field
    int CellCount() const { return size_ * size_; }
    int Values() const { return values_; }
    int BoxWidth() const { return boxWidth_; }
    int BoxHeight() const { return boxHeight_; }
    int Blocks() const { return blocks_; }
    bool Used(int cell) const { return used_[cell] != 0; }
    int Region(int cell) const { return region_[cell]; }
    const std::vector<std::vector<int>>& Units() const { return units_; }
    const std::vector<int>& Peers(int cell) const { return peers_[cell]; }
    const std::vector<int>& UnitsOf(int cell) const { return unitsOf_[cell]; }

    // The cell a clue is paired with: its mirror through the centre of the used area.
    int Mirror(int cell) const;

private:
    BoardGeometry() = default;
    void AddGrid(int top, int left, bool boxes);
    void AddUnit(std::vector<int> cells);
    void Finish();

    BoardKind kind_ = BoardKind::Standard;
    int size_ = 0;
    int values_ = 0;
    int boxWidth_ = 0;
    int boxHeight_ = 0;
    int blocks_ = 0;
    std::vector<std::uint8_t> used_;
    std::vector<std::uint8_t> region_;
    std::vector<std::vector<int>> units_;
    std::vector<std::vector<int>> peers_;
    std::vector<std::vector<int>> unitsOf_;
    int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
};

}  // namespace sudoku::logic
