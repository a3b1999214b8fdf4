#include "puzzles/logic/board_geometry.h"

#include <algorithm>

namespace sudoku::logic {

void BoardGeometry::AddUnit(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    if (std::find(units_.begin(), units_.end(), cells) == units_.end()) {
        units_.push_back(std::move(cells));
    }
}

void BoardGeometry::AddGrid(int top, int left, bool boxes) {
    const int n = values_;
    for (int i = 0; i < n; ++i) {
        std::vector<int> row, col;
        for (int j = 0; j < n; ++j) {
            row.push_back((left + j) + size_ * (top + i));
            col.push_back((left + i) + size_ * (top + j));
            used_[(left + j) + size_ * (top + i)] = 1;
        }
        AddUnit(row);
        AddUnit(col);
    }
    if (!boxes) {
        return;
    }
    for (int by = 0; by < n / boxHeight_; ++by) {
        for (int bx = 0; bx < n / boxWidth_; ++bx) {
            std::vector<int> box;
            for (int y = 0; y < boxHeight_; ++y) {
                for (int x = 0; x < boxWidth_; ++x) {
                    box.push_back((left + bx * boxWidth_ + x) +
                                  size_ * (top + by * boxHeight_ + y));
                }
            }
            const auto before = units_.size();
            AddUnit(box);
            blocks_ += units_.size() > before ? 1 : 0;
        }
    }
}

void BoardGeometry::Finish() {
    const int cells = CellCount();
    peers_.assign(static_cast<std::size_t>(cells), {});
    unitsOf_.assign(static_cast<std::size_t>(cells), {});
    std::vector<std::vector<std::uint8_t>> isPeer(static_cast<std::size_t>(cells),
                                                  std::vector<std::uint8_t>(cells, 0));
    for (int u = 0; u < static_cast<int>(units_.size()); ++u) {
        for (int a : units_[u]) {
            unitsOf_[a].push_back(u);
            for (int b : units_[u]) {
                if (a != b && !isPeer[a][b]) {
                    isPeer[a][b] = 1;
                    peers_[a].push_back(b);
                }
            }
        }
    }
    top_ = left_ = size_;
    bottom_ = right_ = -1;
    for (int cell = 0; cell < cells; ++cell) {
        if (used_[cell]) {
            top_ = std::min(top_, cell / size_);
            bottom_ = std::max(bottom_, cell / size_);
            left_ = std::min(left_, cell % size_);
            right_ = std::max(right_, cell % size_);
        }
    }
}

int BoardGeometry::Mirror(int cell) const {
    const int r = cell / size_, c = cell % size_;
    return (left_ + right_ - c) + size_ * (top_ + bottom_ - r);
}

BoardGeometry BoardGeometry::Standard(int boxWidth, int boxHeight) {
    BoardGeometry g;
    g.kind_ = BoardKind::Standard;
    g.values_ = g.size_ = boxWidth * boxHeight;
    g.boxWidth_ = boxWidth;
    g.boxHeight_ = boxHeight;
    g.used_.assign(static_cast<std::size_t>(g.CellCount()), 0);
    g.region_.assign(static_cast<std::size_t>(g.CellCount()), 0);
    g.AddGrid(0, 0, true);
    g.Finish();
    return g;
}

BoardGeometry BoardGeometry::SudokuX() {
    BoardGeometry g = Standard(3, 3);
    g.kind_ = BoardKind::SudokuX;
    std::vector<int> main, anti;
    for (int i = 0; i < 9; ++i) {
        main.push_back(i * 10);
        anti.push_back(8 + i * 8);
    }
    g.AddUnit(main);
    g.AddUnit(anti);
    g.Finish();
    return g;
}

BoardGeometry BoardGeometry::Jigsaw(int size, const std::vector<std::uint8_t>& regions) {
    BoardGeometry g;
    g.kind_ = BoardKind::Jigsaw;
    g.values_ = g.size_ = g.boxWidth_ = g.boxHeight_ = g.blocks_ = size;
    g.used_.assign(static_cast<std::size_t>(g.CellCount()), 0);
    g.region_ = regions;
    g.region_.resize(static_cast<std::size_t>(g.CellCount()), 0);
    g.AddGrid(0, 0, false);
    for (int r = 1; r <= size; ++r) {
        std::vector<int> unit;
        for (int cell = 0; cell < g.CellCount(); ++cell) {
            if (g.region_[cell] == r) {
                unit.push_back(cell);
            }
        }
        g.AddUnit(unit);
    }
    g.Finish();
    return g;
}

BoardGeometry BoardGeometry::TwoGrid() {
    BoardGeometry g;
    g.kind_ = BoardKind::TwoGrid;
    g.values_ = 9;
    g.size_ = 15;
    g.boxWidth_ = g.boxHeight_ = 3;
    g.used_.assign(225, 0);
    g.region_.assign(225, 0);
    g.AddGrid(0, 0, true);
    g.AddGrid(6, 6, true);
    g.Finish();
    return g;
}

BoardGeometry BoardGeometry::Overlapping(int boxWidth, int boxHeight) {
    BoardGeometry g;
    g.kind_ = BoardKind::Overlapping;
    g.values_ = boxWidth * boxHeight;
    const int n = g.values_;
    g.size_ = 2 * n - std::min(boxWidth, boxHeight);
    g.boxWidth_ = boxWidth;
    g.boxHeight_ = boxHeight;
    g.used_.assign(static_cast<std::size_t>(g.CellCount()), 0);
    g.region_.assign(static_cast<std::size_t>(g.CellCount()), 0);
    g.AddGrid(0, 0, true);
    g.AddGrid(n - boxHeight, n - boxWidth, true);
    g.Finish();
    return g;
}

}  // namespace sudoku::logic
