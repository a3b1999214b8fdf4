#include "puzzles/logic/general_solver.h"

#include <bit>
#include <limits>

namespace sudoku::logic {
namespace {

struct Board {
    std::vector<std::uint16_t> candidates;  // bit v - 1 for value v; 0 once placed
    Cells values;
};

bool Place(const BoardGeometry& g, Board& b, int cell, int value) {
    const auto bit = static_cast<std::uint16_t>(1u << (value - 1));
    if (b.values[cell] != 0 || !(b.candidates[cell] & bit)) {
        return false;
    }
    b.values[cell] = static_cast<std::uint8_t>(value);
    b.candidates[cell] = 0;
    for (int peer : g.Peers(cell)) {
        if (b.candidates[peer] & bit) {
            b.candidates[peer] &= static_cast<std::uint16_t>(~bit);
            if (b.candidates[peer] == 0) {
                return false;
            }
        }
    }
    return true;
}

// Naked and hidden singles to a fixed point; false on a contradiction.
bool Propagate(const BoardGeometry& g, Board& b) {
    const int cells = g.CellCount();
    const auto all = static_cast<std::uint16_t>((1u << g.Values()) - 1);
    for (bool changed = true; changed;) {
        changed = false;
        for (int cell = 0; cell < cells; ++cell) {
            const std::uint16_t c = b.candidates[cell];
            if (g.Used(cell) && b.values[cell] == 0) {
                if (c == 0) {
                    return false;
                }
                if ((c & (c - 1)) == 0) {
                    if (!Place(g, b, cell, std::countr_zero(c) + 1)) {
                        return false;
                    }
                    changed = true;
                }
            }
        }
        for (const auto& unit : g.Units()) {
            std::uint16_t once = 0, twice = 0, placed = 0;
            for (int cell : unit) {
                twice |= once & b.candidates[cell];
                once |= b.candidates[cell];
                if (b.values[cell]) {
                    placed |= static_cast<std::uint16_t>(1u << (b.values[cell] - 1));
                }
            }
            if ((once | placed) != all) {
                return false;
            }
            for (std::uint16_t s = once & ~twice & ~placed; s;
                 s &= static_cast<std::uint16_t>(s - 1)) {
                const int value = std::countr_zero(s) + 1;
                for (int cell : unit) {
                    if (b.candidates[cell] & (1u << (value - 1))) {
                        if (!Place(g, b, cell, value)) {
                            return false;
                        }
                        changed = true;
                        break;
                    }
                }
            }
        }
    }
    return true;
}

bool Start(const BoardGeometry& g, const Cells& givens, Board& b) {
    const int cells = g.CellCount();
    b.candidates.assign(static_cast<std::size_t>(cells), 0);
    b.values.assign(static_cast<std::size_t>(cells), 0);
    if (static_cast<int>(givens.size()) != cells) {
        return false;
    }
    const auto all = static_cast<std::uint16_t>((1u << g.Values()) - 1);
    for (int cell = 0; cell < cells; ++cell) {
        b.candidates[cell] = g.Used(cell) ? all : 0;
    }
    for (int cell = 0; cell < cells; ++cell) {
        const int v = givens[cell];
        if (v == 0) {
            continue;
        }
        if (!g.Used(cell) || v > g.Values() || !Place(g, b, cell, v)) {
            return false;
        }
    }
    return true;
}

int OpenCellWithFewest(const BoardGeometry& g, const Board& b) {
    int best = -1, bestCount = 99;
    for (int cell = 0; cell < g.CellCount(); ++cell) {
        if (g.Used(cell) && b.values[cell] == 0) {
            const int count = std::popcount(b.candidates[cell]);
            if (count < bestCount) {
                best = cell;
                bestCount = count;
            }
        }
    }
    return best;
}

void Search(const BoardGeometry& g, Board& b, int limit, int& count, Cells* solution,
            Random* random, long& budget) {
    if (--budget < 0 || !Propagate(g, b)) {
        return;
    }
    const int cell = OpenCellWithFewest(g, b);
    if (cell < 0) {
        if (count == 0 && solution) {
            *solution = b.values;
        }
        ++count;
        return;
    }
    int order[16], n = 0;
    for (std::uint16_t c = b.candidates[cell]; c; c &= static_cast<std::uint16_t>(c - 1)) {
        order[n++] = std::countr_zero(c) + 1;
    }
    if (random) {
        random->Shuffle(order, order + n);
    }
    for (int i = 0; i < n && count < limit; ++i) {
        Board next = b;
        if (Place(g, next, cell, order[i])) {
            Search(g, next, limit, count, solution, random, budget);
        }
    }
}

}  // namespace

int GeneralSolver::CountSolutions(const BoardGeometry& geometry, const Cells& givens, int limit,
                                  Cells* solution) {
    Board b;
    int count = 0;
    long budget = std::numeric_limits<long>::max();
    if (limit > 0 && Start(geometry, givens, b)) {
        Search(geometry, b, limit, count, solution, nullptr, budget);
    }
    return count;
}

bool GeneralSolver::SolvesWithSingles(const BoardGeometry& geometry, const Cells& givens,
                                      Cells* solution) {
    Board b;
    if (!Start(geometry, givens, b) || !Propagate(geometry, b) ||
        OpenCellWithFewest(geometry, b) >= 0) {
        return false;
    }
    if (solution) {
        *solution = b.values;
    }
    return true;
}

Cells GeneralSolver::RandomSolution(const BoardGeometry& geometry, Random& random, long maxNodes) {
    Board b;
    int count = 0;
    Cells solution;
    if (Start(geometry, Cells(static_cast<std::size_t>(geometry.CellCount()), 0), b)) {
        Search(geometry, b, 1, count, &solution, &random, maxNodes);
    }
    return count == 1 ? solution : Cells{};
}

}  // namespace sudoku::logic
