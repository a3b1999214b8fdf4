#pragma once

#include "puzzles/logic/grid.h"

namespace sudoku::logic {

// The fast solver for standard 9x9 boards: bitboards, constraint propagation (naked and
// hidden singles, locked candidates inside each band) and a depth-first search that guesses
// on two-candidate cells. The search never allocates.
class FastSolver {
public:
    // Number of solutions, counting stops at `limit` (uniqueness: limit 2, result 1).
    // When `solution` is given it receives the first solution found. A puzzle whose givens
    // already clash has no solution.
    static int CountSolutions(const Grid& puzzle, int limit, Grid* solution = nullptr);
    // As above; `second` (when given) receives the second solution found, if there is one.
    static int CountSolutions(const Grid& puzzle, int limit, Grid* solution, Grid* second);

    // True and the solution when the puzzle has at least one.
    static bool Solve(const Grid& puzzle, Grid& solution) {
        return CountSolutions(puzzle, 1, &solution) == 1;
    }

    // Guesses made by the last CountSolutions on this thread (for benchmarks).
    static long LastGuessCount();
};

}  // namespace sudoku::logic
