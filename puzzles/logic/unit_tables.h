#pragma once

#include "puzzles/logic/cell_set.h"

namespace sudoku::logic {

// Fixed geometry of the standard 9x9 board. Units 0-8 are the rows, 9-17 the columns and
// 18-26 the boxes (box = 3 * (row / 3) + column / 3), each listing its cells in order.
struct UnitTables {
    int units[27][9];
    int unitsOfCell[81][3];  // row, column, box
    int peers[81][20];
    CellSet peerSet[81];
    CellSet unitSet[27];
};

constexpr UnitTables MakeUnitTables() {
    UnitTables t{};
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            t.units[i][j] = 9 * i + j;
            t.units[9 + i][j] = i + 9 * j;
            t.units[18 + i][j] = 27 * (i / 3) + 3 * (i % 3) + 9 * (j / 3) + j % 3;
        }
    }
    for (int u = 0; u < 27; ++u) {
        for (int j = 0; j < 9; ++j) {
            t.unitSet[u].Add(t.units[u][j]);
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9, c = cell % 9;
        t.unitsOfCell[cell][0] = r;
        t.unitsOfCell[cell][1] = 9 + c;
        t.unitsOfCell[cell][2] = 18 + 3 * (r / 3) + c / 3;
        CellSet peers = t.unitSet[r] | t.unitSet[9 + c] | t.unitSet[18 + 3 * (r / 3) + c / 3];
        peers.Remove(cell);
        t.peerSet[cell] = peers;
        int n = 0;
        while (!peers.Empty()) {
            t.peers[cell][n++] = peers.PopFirst();
        }
    }
    return t;
}

inline constexpr UnitTables kUnitTables = MakeUnitTables();

}  // namespace sudoku::logic
