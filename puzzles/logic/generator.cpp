#include "puzzles/logic/generator.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "puzzles/logic/cell_set.h"
#include "puzzles/logic/fast_solver.h"
#include "puzzles/logic/grader.h"

namespace sudoku::logic {
namespace {

// Fills the three boxes of the main diagonal at random (they never constrain each other),
// and lets the solver complete the grid: the first completion is as good as a random one
// here, since the three boxes already give (9!)^3 starting points.
Grid FillGrid(Random& random) {
    for (;;) {
        Grid grid{};
        for (int box = 0; box < 3; ++box) {
            std::uint8_t digits[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            random.Shuffle(digits, digits + 9);
            for (int j = 0; j < 9; ++j) {
                grid[30 * box + 9 * (j / 3) + j % 3] = digits[j];
            }
        }
        Grid solution;
        if (FastSolver::Solve(grid, solution)) {
            return solution;
        }
    }
}

// Sets of cells that a puzzle of this attempt's grid must keep a clue in, or it has a second
// solution: turned down without a search. Two kinds: the sets where two digits can swap
// places (worked out from the grid at the start), and the cells where a second solution,
// once the solver finds one, differs from the grid. The grid stays the same for the whole
// attempt, retries included, and the same sets come up again and again.
class Unavoidables {
public:
    explicit Unavoidables(const Grid& solution) : solution_(solution) {}

    // True when `puzzle` (a subset of the grid's digits) has exactly one solution. When the
    // puzzle it came from by taking the clues on `cell` and `mirror` was known to have one,
    // only solutions that differ there need looking for.
    bool Unique(const Grid& puzzle, int cell, int mirror, bool wasUnique) {
        // Easy puzzles never ask, so the swaps are worked out on the first question.
        if (!swapsFound_) {
            FindSwaps();
            swapsFound_ = true;
        }
        CellSet clues;
        for (int c = 0; c < 81; ++c) {
            if (puzzle[c] != 0) {
                clues.Add(c);
            }
        }
        for (int i = 0; i < swapCount_; ++i) {
            if ((swaps_[i] & clues).Empty()) {
                return false;
            }
        }
        for (int i = 0; i < count_; ++i) {
            if ((sets_[i] & clues).Empty()) {
                return false;
            }
        }
        Grid other;
        if (wasUnique) {
            if (!FastSolver::DiffersOn(puzzle, solution_, cell, mirror, &other)) {
                return true;
            }
        } else {
            Grid first;
            const int found = FastSolver::CountSolutions(puzzle, 2, &first, &other);
            if (found < 2) {
                return found == 1;
            }
            if (other == solution_) {
                other = first;
            }
        }
        CellSet differs;
        for (int c = 0; c < 81; ++c) {
            if (other[c] != solution_[c]) {
                differs.Add(c);
            }
        }
        sets_[next_] = differs;
        next_ = (next_ + 1) % kCapacity;
        count_ = count_ < kCapacity ? count_ + 1 : kCapacity;
        return false;
    }

private:
    // For each pair of digits a, b: the 18 cells holding them. A set of those cells can
    // trade a for b when it holds both or neither of the pair's cells in every row, column
    // and box; the smallest such sets are the groups that these three pairings link.
    void FindSwaps() {
        for (int a = 1; a <= 9; ++a) {
            for (int b = a + 1; b <= 9; ++b) {
                int cells[18], n = 0;
                for (int cell = 0; cell < 81; ++cell) {
                    if (solution_[cell] == a || solution_[cell] == b) {
                        cells[n++] = cell;
                    }
                }
                int group[18];
                for (int i = 0; i < 18; ++i) {
                    group[i] = i;
                }
                auto find = [&](int i) {
                    while (group[i] != i) {
                        i = group[i] = group[group[i]];
                    }
                    return i;
                };
                for (int i = 0; i < 18; ++i) {
                    for (int j = i + 1; j < 18; ++j) {
                        const int ci = cells[i], cj = cells[j];
                        const bool sameRow = ci / 9 == cj / 9, sameColumn = ci % 9 == cj % 9;
                        const bool sameBox = (ci / 27 == cj / 27) && ((ci % 9) / 3 == (cj % 9) / 3);
                        if (sameRow || sameColumn || sameBox) {
                            group[find(i)] = find(j);
                        }
                    }
                }
                for (int root = 0; root < 18; ++root) {
                    if (find(root) != root) {
                        continue;
                    }
                    CellSet set;
                    for (int i = 0; i < 18; ++i) {
                        if (find(i) == root) {
                            set.Add(cells[i]);
                        }
                    }
                    if (swapCount_ < kMaxSwaps) {
                        swaps_[swapCount_++] = set;
                    }
                }
            }
        }
    }

    static constexpr int kCapacity = 128;
    static constexpr int kMaxSwaps = 36 * 9;
    const Grid& solution_;
    CellSet swaps_[kMaxSwaps];
    int swapCount_ = 0;
    bool swapsFound_ = false;
    CellSet sets_[kCapacity];
    int count_ = 0;
    int next_ = 0;
};

// Removes mirrored clue pairs in random order, keeping a removal only while the puzzle stays
// unique and the grader still solves it within the target level; at the end the puzzle must
// grade exactly at the target, else the attempt is dropped. The first pairs go without a
// check. That leaves a second solution in about a quarter of the attempts (32 cells taken
// at random often empty a set where two digits can swap); every later removal of such an
// attempt is then turned down at once and the final grade drops it, which costs less than
// checking the first pairs one by one.
bool TryGenerate(Difficulty target, int version, Random& random, GeneratedPuzzle& out) {
    constexpr int kUncheckedPairs = 16;
    // Hard puzzles are rare among a grid's minimal puzzles: searching on near the one found
    // costs less than a fresh grid and its uniqueness sets.
    const int kRetries = target == Difficulty::Hard ? 160 : 10;
    constexpr int kPutBack = 4;
    const Grid solution = FillGrid(random);
    Unavoidables unavoidables(solution);
    Grid puzzle = solution;
    int order[41];
    for (int i = 0; i < 41; ++i) {
        order[i] = i;
    }
    random.Shuffle(order, order + 41);
    // Keep the centre out of the unchecked prefix so that prefix always removes 32 clues.
    for (int i = 0; i < kUncheckedPairs; ++i) {
        if (order[i] == 40) {
            order[i] = order[40];
            order[40] = 40;
        }
    }
    int clues = 81;
    const int floor = target == Difficulty::Easy
                          ? Generator::kEasyMinClues +
                                static_cast<int>(random.Below(Generator::kEasyMaxClueFloor -
                                                              Generator::kEasyMinClues + 1))
                          : 0;
    GradeResult last;
    bool graded = false;
    // Once a removal has been kept the grader has solved the puzzle, so it is unique.
    bool unique = false;
    for (int i = 0; i < 41; ++i) {
        const int cell = order[i];
        const int mirror = Generator::Mirror(cell);
        const int removed = cell == mirror ? 1 : 2;
        if (clues - removed < floor) {
            continue;
        }
        puzzle[cell] = 0;
        puzzle[mirror] = 0;
        if (i < kUncheckedPairs) {
            clues -= removed;
            continue;
        }
        // Above singles, the solver rules out a second solution far faster than the grader
        // gets stuck on a puzzle that has one.
        GradeResult grade;
        if (target == Difficulty::Easy || unavoidables.Unique(puzzle, cell, mirror, unique)) {
            grade = Grader::Grade(puzzle, target, version);
        }
        if (grade.solved) {
            clues -= removed;
            last = grade;
            graded = true;
            unique = true;
        } else {
            puzzle[cell] = solution[cell];
            puzzle[mirror] = solution[mirror];
        }
    }
    if (!graded) {
        last = Grader::Grade(puzzle, target, version);
    }
    // A minimal puzzle below the target: put back a few pairs that were taken and remove
    // again in a new order. Nearby minimal puzzles of the same grid are often harder, and
    // reaching them costs a fraction of a fresh grid.
    for (int retry = 0; retry < kRetries && last.solved && last.difficulty < target; ++retry) {
        int taken[41], takenCount = 0;
        for (int cell : order) {
            if (puzzle[cell] == 0) {
                taken[takenCount++] = cell;
            }
        }
        random.Shuffle(taken, taken + takenCount);
        for (int i = 0; i < kPutBack && i < takenCount; ++i) {
            puzzle[taken[i]] = solution[taken[i]];
            puzzle[Generator::Mirror(taken[i])] = solution[Generator::Mirror(taken[i])];
        }
        random.Shuffle(order, order + 41);
        for (int cell : order) {
            const int mirror = Generator::Mirror(cell);
            if (puzzle[cell] == 0) {
                continue;
            }
            puzzle[cell] = 0;
            puzzle[mirror] = 0;
            GradeResult grade;
            // The puzzle before this removal was solved by the grader.
            if (unavoidables.Unique(puzzle, cell, mirror, true)) {
                grade = Grader::Grade(puzzle, target, version);
            }
            if (grade.solved) {
                last = grade;
            } else {
                puzzle[cell] = solution[cell];
                puzzle[mirror] = solution[mirror];
            }
        }
        last = Grader::Grade(puzzle, target, version);
    }
    if (!last.solved || last.difficulty != target) {
        return false;
    }
    out.puzzle = puzzle;
    out.solution = solution;
    out.difficulty = last.difficulty;
    out.hardest = last.hardest;
    return true;
}

}  // namespace

Grid Generator::RandomSolution(Random& random) {
    return FillGrid(random);
}

GeneratedPuzzle Generator::Generate(Difficulty target, std::uint64_t seed, int libraryVersion) {
    Random random(seed);
    GeneratedPuzzle puzzle;
    if (target == Difficulty::Beyond) {
        target = Difficulty::Extreme;
    }
    while (!TryGenerate(target, libraryVersion, random, puzzle)) {
    }
    return puzzle;
}

std::vector<GeneratedPuzzle> Generator::GenerateMany(Difficulty target, int count,
                                                     std::uint64_t seed, int threads,
                                                     int libraryVersion) {
    std::vector<GeneratedPuzzle> puzzles(static_cast<std::size_t>(std::max(count, 0)));
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    threads = std::min(threads, std::max(count, 1));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            puzzles[static_cast<std::size_t>(i)] = Generate(
                target, Random::StreamSeed(seed, static_cast<std::uint64_t>(i)), libraryVersion);
        }
    };
    if (threads == 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back(work);
        }
        for (auto& thread : pool) {
            thread.join();
        }
    }
    return puzzles;
}

}  // namespace sudoku::logic
