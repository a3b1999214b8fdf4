#pragma once

#include <cstdint>
#include <vector>

#include "puzzles/logic/board_geometry.h"
#include "puzzles/logic/random.h"

namespace sudoku::logic {

// Values of a board of any kind, one per cell of the field (0 = empty or unused).
using Cells = std::vector<std::uint8_t>;

// Solver for every board kind: candidate masks, naked and hidden singles over the
// geometry's units, and a depth-first search on the cell with the fewest candidates.
class GeneralSolver {
public:
    // Solutions counted up to `limit`; the first one found goes to `solution` if given.
    static int CountSolutions(const BoardGeometry& geometry, const Cells& givens, int limit,
                              Cells* solution = nullptr);

    // True when naked and hidden singles alone fill the board (which also proves the
    // solution unique); the filled board goes to `solution` if given.
    static bool SolvesWithSingles(const BoardGeometry& geometry, const Cells& givens,
                                  Cells* solution = nullptr);

    // A random complete board (values tried in random order); empty if the geometry has
    // no solution or none turned up within `maxNodes` search steps (some jigsaw layouts
    // have none, and proving it can take long: the caller tries another layout).
    static Cells RandomSolution(const BoardGeometry& geometry, Random& random,
                                long maxNodes = 20000);
};

}  // namespace sudoku::logic
