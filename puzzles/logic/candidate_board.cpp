#include "puzzles/logic/candidate_board.h"

#include "puzzles/logic/unit_tables.h"

namespace sudoku::logic {

CandidateBoard::CandidateBoard(const Grid& givens) {
    for (auto& mask : candidates_) {
        mask = 0x1FF;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (givens[cell] >= 1 && givens[cell] <= 9) {
            Place(cell, givens[cell]);
        } else if (givens[cell] != 0) {
            broken_ = true;
        }
    }
}

void CandidateBoard::Place(int cell, int digit) {
    const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
    if (values_[cell] != 0 || !(candidates_[cell] & bit)) {
        broken_ = true;
        return;
    }
    values_[cell] = static_cast<std::uint8_t>(digit);
    candidates_[cell] = 0;
    --open_;
    for (int peer : kUnitTables.peers[cell]) {
        if (candidates_[peer] & bit) {
            candidates_[peer] &= static_cast<std::uint16_t>(~bit);
            if (candidates_[peer] == 0) {
                broken_ = true;
            }
        }
    }
}

bool CandidateBoard::Eliminate(int cell, int digit) {
    const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
    if (!(candidates_[cell] & bit)) {
        return false;
    }
    candidates_[cell] &= static_cast<std::uint16_t>(~bit);
    if (candidates_[cell] == 0) {
        broken_ = true;
    }
    return true;
}

CellSet CandidateBoard::CellsWith(int digit) const {
    const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
    CellSet set;
    for (int cell = 0; cell < 81; ++cell) {
        if (candidates_[cell] & bit) {
            set.Add(cell);
        }
    }
    return set;
}

}  // namespace sudoku::logic
