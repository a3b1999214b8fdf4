#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "puzzles/logic/band_solver.h"
#include "puzzles/logic/fast_solver.h"

namespace sudoku::logic {
namespace {

// One line of a `puzzle:count[:solution]` table.
struct TableCase {
    std::string line;
    Grid puzzle;
    int count;
    std::string solution;
};

std::vector<TableCase> LoadTable(const std::string& name) {
    std::vector<TableCase> cases;
    std::ifstream in(SUDOKU_TEST_DATA_DIR "/" + name);
    EXPECT_TRUE(in) << name << " missing";
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 83 || line[0] == '#') {
            continue;
        }
        TableCase c{line, {}, 0, ""};
        EXPECT_TRUE(ParseGrid(line.substr(0, 81), c.puzzle)) << line;
        const auto second = line.find(':', 82);
        c.count = std::stoi(line.substr(82, second - 82));
        if (second != std::string::npos) {
            c.solution = line.substr(second + 1, 81);
        }
        cases.push_back(c);
    }
    return cases;
}

std::vector<Grid> LoadList(const std::string& name) {
    std::vector<Grid> puzzles;
    std::ifstream in(SUDOKU_TEST_DATA_DIR "/" + name);
    EXPECT_TRUE(in) << name << " missing";
    std::string line;
    while (std::getline(in, line)) {
        Grid g;
        if (!line.empty() && line[0] != '#' && ParseGrid(line, g)) {
            puzzles.push_back(g);
        }
    }
    return puzzles;
}

bool AgreesWithGivens(const Grid& puzzle, const Grid& solution) {
    for (int i = 0; i < 81; ++i) {
        if (solution[i] < 1 || solution[i] > 9 || (puzzle[i] && puzzle[i] != solution[i])) {
            return false;
        }
    }
    return IsConsistent(solution);
}

// Every kernel this CPU can run, each named in the test log.
class BandSolverKernel : public ::testing::TestWithParam<BandSolver::Kernel> {};

std::string KernelTestName(const ::testing::TestParamInfo<BandSolver::Kernel>& info) {
    return BandSolver::KernelName(info.param);
}

TEST_P(BandSolverKernel, CountsAndSolutionsMatchTheTables) {
    std::cout << "band solver kernel: " << BandSolver::KernelName(GetParam()) << "\n";
    // The small table has no-solution, unique and many-solution puzzles (exact counts up to
    // the thousands); the hard sample is every tenth of the top-1465 list, solved beforehand
    // by the two older solvers.
    for (const char* name : {"puzzles_with_counts.txt", "puzzles_hard_with_solutions.txt"}) {
        SCOPED_TRACE(name);
        const auto cases = LoadTable(name);
        ASSERT_GT(cases.size(), 40u);
        for (const auto& c : cases) {
            Grid first{}, second{};
            const int capped =
                BandSolver::CountSolutionsWith(GetParam(), c.puzzle, 2, &first, &second);
            ASSERT_EQ(capped, std::min(c.count, 2)) << c.line;
            EXPECT_EQ(BandSolver::CountSolutionsWith(GetParam(), c.puzzle, 1000000), c.count)
                << c.line;
            if (c.count >= 1) {
                EXPECT_TRUE(AgreesWithGivens(c.puzzle, first)) << c.line;
            }
            if (c.count == 1) {
                EXPECT_EQ(FormatGrid(first), c.solution) << c.line;
            }
            if (c.count >= 2) {
                EXPECT_TRUE(AgreesWithGivens(c.puzzle, second)) << c.line;
                EXPECT_NE(first, second) << c.line;
            }
        }
    }
}

TEST_P(BandSolverKernel, SeventeenClueSampleMatchesTheGeneratorsSolver) {
    const auto puzzles = LoadList("puzzles_17_clue_sample.txt");
    ASSERT_GT(puzzles.size(), 1000u);
    for (const Grid& p : puzzles) {
        Grid mine{}, reference{};
        ASSERT_EQ(BandSolver::CountSolutionsWith(GetParam(), p, 2, &mine), 1) << FormatGrid(p);
        ASSERT_EQ(FastSolver::CountSolutions(p, 2, &reference), 1) << FormatGrid(p);
        EXPECT_EQ(mine, reference) << FormatGrid(p);
    }
}

TEST_P(BandSolverKernel, BrokenAndEmptyBoards) {
    const BandSolver::Kernel k = GetParam();
    // Two equal givens in a row, in a box, in a column across bands; a value out of range.
    const int clashes[][2] = {{0, 8}, {0, 10}, {0, 72}, {40, 44}};
    for (const auto& [a, b] : clashes) {
        Grid puzzle{};
        puzzle[a] = puzzle[b] = 5;
        EXPECT_EQ(BandSolver::CountSolutionsWith(k, puzzle, 2), 0) << a << " " << b;
    }
    Grid outOfRange{};
    outOfRange[3] = 10;
    EXPECT_EQ(BandSolver::CountSolutionsWith(k, outOfRange, 2), 0);
    // No two givens clash, yet there is no solution: row 0 holds 1..8 after its first cell,
    // and the 9 it needs is already in its column.
    Grid dead{};
    for (int c = 1; c < 9; ++c) {
        dead[c] = static_cast<std::uint8_t>(c);
    }
    dead[27] = 9;
    EXPECT_EQ(BandSolver::CountSolutionsWith(k, dead, 2), 0);
    // The empty board: the limit is honoured and every solution found is a valid grid.
    const Grid empty{};
    Grid first{}, second{};
    EXPECT_EQ(BandSolver::CountSolutionsWith(k, empty, 2, &first, &second), 2);
    EXPECT_TRUE(AgreesWithGivens(empty, first));
    EXPECT_TRUE(AgreesWithGivens(empty, second));
    EXPECT_NE(first, second);
    EXPECT_EQ(BandSolver::CountSolutionsWith(k, empty, 50), 50);
    EXPECT_EQ(BandSolver::CountSolutionsWith(k, empty, 0), 0);
    // A solved board is its own only solution.
    Grid solved{};
    ASSERT_TRUE(BandSolver::Solve(empty, solved));
    Grid again{};
    EXPECT_EQ(BandSolver::CountSolutionsWith(k, solved, 2, &again), 1);
    EXPECT_EQ(again, solved);
}

INSTANTIATE_TEST_SUITE_P(EveryKernelOfThisCpu, BandSolverKernel,
                         ::testing::ValuesIn(BandSolver::Kernels().begin(),
                                             BandSolver::Kernels().end()),
                         KernelTestName);

// The two vector kernels lay the board out differently (eight lanes and a ninth digit apart,
// or sixteen lanes) but apply the same rules to the end, so they must reach the same boards:
// the same guesses on every puzzle, and the same first solution even where there are many.
TEST(BandSolver, VectorKernelsSearchAlike) {
    std::vector<BandSolver::Kernel> vector;
    for (const auto k : BandSolver::Kernels()) {
        if (k != BandSolver::Kernel::Portable) {
            vector.push_back(k);
        }
    }
    if (vector.size() < 2) {
        GTEST_SKIP() << "this CPU runs fewer than two vector kernels";
    }
    for (const char* name : {"puzzles_with_counts.txt", "puzzles_hard_with_solutions.txt"}) {
        for (const auto& c : LoadTable(name)) {
            Grid first{}, again{};
            BandSolver::CountSolutionsWith(vector[0], c.puzzle, 2, &first);
            const long guesses = BandSolver::LastGuessCount();
            for (std::size_t i = 1; i < vector.size(); ++i) {
                BandSolver::CountSolutionsWith(vector[i], c.puzzle, 2, &again);
                EXPECT_EQ(BandSolver::LastGuessCount(), guesses) << c.line;
                EXPECT_EQ(again, first) << c.line;
            }
        }
    }
}

TEST(BandSolver, PortableKernelAlwaysThereAndTheLastOneIsInUse) {
    const auto kernels = BandSolver::Kernels();
    ASSERT_FALSE(kernels.empty());
    EXPECT_EQ(kernels.front(), BandSolver::Kernel::Portable);
    EXPECT_EQ(BandSolver::ActiveKernel(), kernels.back());
    std::cout << "band solver kernels on this CPU:";
    for (const auto k : kernels) {
        std::cout << " " << BandSolver::KernelName(k);
    }
    std::cout << " (in use: " << BandSolver::KernelName(BandSolver::ActiveKernel()) << ")\n";
}

}  // namespace
}  // namespace sudoku::logic
