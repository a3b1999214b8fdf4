#pragma once

#include "puzzles/logic/grid.h"

namespace sudoku::logic {

// The fast solver for standard 9x9 boards: bitboards, constraint propagation (naked and
// hidden singles, locked candidates inside each band) and a depth-first search that guesses
// on two-candidate cells. The search never allocates.
//
// The generator's solver: the first solution it finds for a part-filled grid is the grid the
// generator builds on, so its order of search is part of what makes the library rebuild the
// same, byte for byte. Leave the search as it is; BandSolver is the quicker one for solving
// and counting.
class FastSolver {
public:
    // Number of solutions, counting stops at `limit` (uniqueness: limit 2, result 1).
    // When `solution` is given it receives the first solution found. A puzzle whose givens
    // already clash has no solution.
    static int CountSolutions(const Grid& puzzle, int limit, Grid* solution = nullptr);
    // As above; `second` (when given) receives the second solution found, if there is one.
    static int CountSolutions(const Grid& puzzle, int limit, Grid* solution, Grid* second);

    // True when `puzzle` has a solution that differs from `solution` on `cellA` or `cellB`
    // (the same cell twice is fine); `other` (when given) receives it. A puzzle whose only
    // solution was `solution` and that lost the clues on those two cells is still unique
    // exactly when this is false: any other solution has to differ on one of them.
    static bool DiffersOn(const Grid& puzzle, const Grid& solution, int cellA, int cellB,
                          Grid* other = nullptr);

    // True and the solution when the puzzle has at least one.
    static bool Solve(const Grid& puzzle, Grid& solution) {
        return CountSolutions(puzzle, 1, &solution) == 1;
    }

    // Guesses made by the last CountSolutions on this thread (for benchmarks).
    static long LastGuessCount();
};

}  // namespace sudoku::logic
