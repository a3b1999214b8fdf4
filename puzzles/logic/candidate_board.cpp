#include "puzzles/logic/candidate_board.h"

#include <bit>

#include "puzzles/logic/unit_tables.h"

namespace sudoku::logic {
namespace {

// Where a cell stands in its row, column and box: unit numbers and the bit of the cell in
// each unit's position words.
struct CellPlaces {
    std::uint8_t unit[3];
    std::uint16_t bit[3];
};

struct PlaceTable {
    CellPlaces of[81];
};

constexpr PlaceTable MakePlaceTable() {
    PlaceTable t{};
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9, c = cell % 9;
        t.of[cell].unit[0] = static_cast<std::uint8_t>(r);
        t.of[cell].unit[1] = static_cast<std::uint8_t>(9 + c);
        t.of[cell].unit[2] = static_cast<std::uint8_t>(18 + 3 * (r / 3) + c / 3);
        t.of[cell].bit[0] = static_cast<std::uint16_t>(1u << c);
        t.of[cell].bit[1] = static_cast<std::uint16_t>(1u << r);
        t.of[cell].bit[2] = static_cast<std::uint16_t>(1u << (3 * (r % 3) + c % 3));
    }
    return t;
}

constexpr PlaceTable kPlaces = MakePlaceTable();

}  // namespace

CandidateBoard::CandidateBoard(const Grid& givens) {
    // The usual case, givens that do not clash, is set up in one pass per unit; it ends in
    // the state that placing them one by one gives. Anything else is placed one by one, so a
    // broken board stops exactly where it broke.
    std::uint16_t seen[27] = {};
    bool clash = false;
    for (int cell = 0; cell < 81; ++cell) {
        const int v = givens[cell];
        if (v == 0) {
            continue;
        }
        if (v > 9) {
            clash = true;
            break;
        }
        const auto bit = static_cast<std::uint16_t>(1u << (v - 1));
        const CellPlaces& at = kPlaces.of[cell];
        for (int k = 0; k < 3; ++k) {
            clash |= (seen[at.unit[k]] & bit) != 0;
            seen[at.unit[k]] |= bit;
        }
    }
    if (!clash) {
        for (auto& unit : positions_) {
            for (auto& pos : unit) {
                pos = 0;
            }
        }
        open_ = 0;
        for (int cell = 0; cell < 81; ++cell) {
            const CellPlaces& at = kPlaces.of[cell];
            if (givens[cell] != 0) {
                values_[cell] = givens[cell];
                candidates_[cell] = 0;
                continue;
            }
            ++open_;
            const auto mask = static_cast<std::uint16_t>(
                0x1FF & ~(seen[at.unit[0]] | seen[at.unit[1]] | seen[at.unit[2]]));
            candidates_[cell] = mask;
            broken_ |= mask == 0;
            for (std::uint16_t m = mask; m; m &= static_cast<std::uint16_t>(m - 1)) {
                const int d = std::countr_zero(m);
                positions_[at.unit[0]][d] |= at.bit[0];
                positions_[at.unit[1]][d] |= at.bit[1];
                positions_[at.unit[2]][d] |= at.bit[2];
            }
        }
        for (int u = 0; u < 27; ++u) {
            placed_[u] = seen[u];
        }
        return;
    }
    for (auto& mask : candidates_) {
        mask = 0x1FF;
    }
    for (auto& unit : positions_) {
        for (auto& pos : unit) {
            pos = 0x1FF;
        }
    }
    for (auto& placed : placed_) {
        placed = 0;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (givens[cell] >= 1 && givens[cell] <= 9) {
            Place(cell, givens[cell]);
        } else if (givens[cell] != 0) {
            broken_ = true;
        }
    }
}

void CandidateBoard::DropPositions(int cell, std::uint16_t mask) {
    const CellPlaces& at = kPlaces.of[cell];
    if (!mask) {
        return;
    }
    const std::uint32_t now = ++changes_;
    unitChanged_[at.unit[0]] = now;
    unitChanged_[at.unit[1]] = now;
    unitChanged_[at.unit[2]] = now;
    for (; mask; mask &= static_cast<std::uint16_t>(mask - 1)) {
        const int d = std::countr_zero(mask);
        digitChanged_[d] = now;
        positions_[at.unit[0]][d] &= static_cast<std::uint16_t>(~at.bit[0]);
        positions_[at.unit[1]][d] &= static_cast<std::uint16_t>(~at.bit[1]);
        positions_[at.unit[2]][d] &= static_cast<std::uint16_t>(~at.bit[2]);
    }
}

void CandidateBoard::AddPositions(int cell, std::uint16_t mask) {
    const CellPlaces& at = kPlaces.of[cell];
    if (!mask) {
        return;
    }
    const std::uint32_t now = ++changes_;
    unitChanged_[at.unit[0]] = now;
    unitChanged_[at.unit[1]] = now;
    unitChanged_[at.unit[2]] = now;
    for (; mask; mask &= static_cast<std::uint16_t>(mask - 1)) {
        const int d = std::countr_zero(mask);
        digitChanged_[d] = now;
        positions_[at.unit[0]][d] |= at.bit[0];
        positions_[at.unit[1]][d] |= at.bit[1];
        positions_[at.unit[2]][d] |= at.bit[2];
    }
}

void CandidateBoard::Place(int cell, int digit) {
    const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
    if (values_[cell] != 0 || !(candidates_[cell] & bit)) {
        broken_ = true;
        return;
    }
    values_[cell] = static_cast<std::uint8_t>(digit);
    DropPositions(cell, candidates_[cell]);
    candidates_[cell] = 0;
    --open_;
    const CellPlaces& at = kPlaces.of[cell];
    placed_[at.unit[0]] |= bit;
    placed_[at.unit[1]] |= bit;
    placed_[at.unit[2]] |= bit;
    // One change number for the whole placement. The peers that lose the digit are read
    // from the position words of the cell's row, column and box: only those are visited.
    const std::uint32_t now = changes_;
    const int d = digit - 1;
    const int r = cell / 9, c = cell % 9;
    const int boxFirst = 27 * (r / 3) + 3 * (c / 3);
    const auto clear = static_cast<std::uint16_t>(~bit);
    auto loses = [&](int peer) {
        candidates_[peer] &= clear;
        if (candidates_[peer] == 0) {
            broken_ = true;
        }
        const CellPlaces& p = kPlaces.of[peer];
        for (int k = 0; k < 3; ++k) {
            positions_[p.unit[k]][d] &= static_cast<std::uint16_t>(~p.bit[k]);
            unitChanged_[p.unit[k]] = now;
        }
    };
    for (std::uint16_t m = positions_[at.unit[0]][d]; m; m &= static_cast<std::uint16_t>(m - 1)) {
        loses(9 * r + std::countr_zero(m));
    }
    for (std::uint16_t m = positions_[at.unit[1]][d]; m; m &= static_cast<std::uint16_t>(m - 1)) {
        loses(9 * std::countr_zero(m) + c);
    }
    // What is left in the box lies off the cell's row and column.
    for (std::uint16_t m = positions_[at.unit[2]][d]; m; m &= static_cast<std::uint16_t>(m - 1)) {
        const int j = std::countr_zero(m);
        loses(boxFirst + 9 * (j / 3) + j % 3);
    }
}

bool CandidateBoard::Eliminate(int cell, int digit) {
    const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
    if (!(candidates_[cell] & bit)) {
        return false;
    }
    candidates_[cell] &= static_cast<std::uint16_t>(~bit);
    DropPositions(cell, bit);
    if (candidates_[cell] == 0) {
        broken_ = true;
    }
    return true;
}

void CandidateBoard::SetCandidates(int cell, std::uint16_t mask) {
    DropPositions(cell, candidates_[cell] & static_cast<std::uint16_t>(~mask));
    AddPositions(cell, mask & static_cast<std::uint16_t>(~candidates_[cell]));
    candidates_[cell] = mask;
}

CellSet CandidateBoard::CellsWith(int digit) const {
    // Rows 0-6 fit the low word; row 7 straddles it; row 8 is in the high word.
    CellSet set;
    for (int r = 0; r < 7; ++r) {
        set.low |= static_cast<std::uint64_t>(positions_[r][digit - 1]) << (9 * r);
    }
    const std::uint64_t row7 = positions_[7][digit - 1];
    const std::uint64_t row8 = positions_[8][digit - 1];
    set.low |= row7 << 63;
    set.high = (row7 >> 1) | (row8 << 8);
    return set;
}

}  // namespace sudoku::logic
