#pragma once

#include <span>

#include "puzzles/logic/grid.h"

namespace sudoku::logic {

// The quickest solver for standard 9x9 boards, for solving and counting: per-digit bitboards
// worked a band at a time (singles, locked candidates, the three digits of every three-cell
// box row) and a depth-first search over two-candidate cells that never allocates. The
// generator keeps FastSolver, whose order of search fixes the grids it builds.
//
// The search is compiled more than once for different instruction sets; the best one the
// CPU has is picked on first use. Every kernel gives the same counts and the same solution
// of a unique puzzle; of a puzzle with several, which come first may differ.
class BandSolver {
public:
    // Portable: any CPU, one digit-band word at a time. Avx2: x86-64 with AVX2 and the
    // bit-manipulation sets (popcnt, lzcnt, bmi, bmi2). Avx512: those and AVX-512 (the
    // foundation, vector-length and byte-word sets). The vector kernels work all nine digits
    // of a band at once, in rounds; their rounds also catch a column that only one band can
    // still give a digit as soon as another band loses it, so they guess a little less.
    enum class Kernel { Portable, Avx2, Avx512 };

    // Number of solutions, counting stops at `limit` (uniqueness: limit 2, result 1).
    // `solution` and `second` (when given) receive the first and second solution found. A
    // puzzle whose givens already clash has no solution.
    static int CountSolutions(const Grid& puzzle, int limit, Grid* solution = nullptr,
                              Grid* second = nullptr);
    // As above, with the given kernel; one this CPU cannot run falls back to the portable one.
    static int CountSolutionsWith(Kernel kernel, const Grid& puzzle, int limit,
                                  Grid* solution = nullptr, Grid* second = nullptr);

    // True and the solution when the puzzle has at least one.
    static bool Solve(const Grid& puzzle, Grid& solution) {
        return CountSolutions(puzzle, 1, &solution) == 1;
    }

    // Guesses made by the last count on this thread (for benchmarks).
    static long LastGuessCount();

    // The kernels this CPU can run, the portable one first; the last is the one in use.
    static std::span<const Kernel> Kernels();
    static Kernel ActiveKernel();
    static const char* KernelName(Kernel kernel);
};

}  // namespace sudoku::logic
