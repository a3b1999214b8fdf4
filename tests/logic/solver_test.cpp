#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "puzzles/logic/board_geometry.h"
#include "puzzles/logic/fast_solver.h"
#include "puzzles/logic/general_solver.h"

namespace sudoku::logic {
namespace {

struct CountCase {
    std::string line;
    Grid puzzle;
    int count;
    std::string solution;
};

std::vector<CountCase> LoadCountTable() {
    std::vector<CountCase> cases;
    std::ifstream in(SUDOKU_TEST_DATA_DIR "/puzzles_with_counts.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 83) {
            continue;
        }
        CountCase c{line, {}, 0, ""};
        EXPECT_TRUE(ParseGrid(line, c.puzzle));
        const auto second = line.find(':', 82);
        c.count = std::stoi(line.substr(82, second - 82));
        if (second != std::string::npos) {
            c.solution = line.substr(second + 1, 81);
        }
        cases.push_back(c);
    }
    return cases;
}

bool AgreesWithGivens(const Grid& puzzle, const Grid& solution) {
    for (int i = 0; i < 81; ++i) {
        if (solution[i] < 1 || solution[i] > 9 || (puzzle[i] && puzzle[i] != solution[i])) {
            return false;
        }
    }
    return IsConsistent(solution);
}

TEST(FastSolver, CountsMatchTheTable) {
    const auto cases = LoadCountTable();
    ASSERT_EQ(cases.size(), 43u);
    for (const auto& c : cases) {
        Grid solution{};
        const int capped = FastSolver::CountSolutions(c.puzzle, 2, &solution);
        EXPECT_EQ(capped, std::min(c.count, 2)) << c.line;
        EXPECT_EQ(FastSolver::CountSolutions(c.puzzle, 1000000), c.count) << c.line;
        if (c.count == 1) {
            EXPECT_EQ(FormatGrid(solution), c.solution) << c.line;
        }
    }
}

TEST(FastSolver, SeventeenClueSampleIsUniqueAndSolvedRight) {
    std::ifstream in(SUDOKU_TEST_DATA_DIR "/puzzles_17_clue_sample.txt");
    ASSERT_TRUE(in) << "17-clue data missing";
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        Grid puzzle, solution;
        ASSERT_TRUE(ParseGrid(line, puzzle));
        ASSERT_EQ(FastSolver::CountSolutions(puzzle, 2, &solution), 1) << line;
        EXPECT_TRUE(AgreesWithGivens(puzzle, solution)) << line;
        ++checked;
    }
    EXPECT_GT(checked, 1000);
}

TEST(FastSolver, ClashingGivensHaveNoSolution) {
    Grid puzzle{};
    puzzle[0] = 5;
    puzzle[8] = 5;  // same row
    EXPECT_EQ(FastSolver::CountSolutions(puzzle, 2), 0);
    puzzle[8] = 0;
    puzzle[10] = 5;  // same box
    EXPECT_EQ(FastSolver::CountSolutions(puzzle, 2), 0);
    puzzle[10] = 0;
    puzzle[72] = 5;  // same column, other band
    EXPECT_EQ(FastSolver::CountSolutions(puzzle, 2), 0);
}

TEST(FastSolver, EmptyBoardHasManySolutionsAndLimitIsHonoured) {
    const Grid empty{};
    Grid solution{};
    EXPECT_EQ(FastSolver::CountSolutions(empty, 2, &solution), 2);
    EXPECT_TRUE(AgreesWithGivens(empty, solution));
    EXPECT_EQ(FastSolver::CountSolutions(empty, 7), 7);
    EXPECT_EQ(FastSolver::CountSolutions(empty, 0), 0);
}

// The generator's two shortcuts: the second solution the count hands back, and the search for
// a solution that differs on two cells taken from a unique puzzle; both against plain counts.
TEST(FastSolver, SecondSolutionAndDiffersOnAgreeWithCounting) {
    int differing = 0, unique = 0;
    for (const CountCase& c : LoadCountTable()) {
        if (c.count != 1) {
            continue;
        }
        Grid solution{};
        ASSERT_EQ(FastSolver::CountSolutions(c.puzzle, 2, &solution), 1);
        std::vector<int> givens;
        for (int cell = 0; cell < 81; ++cell) {
            if (c.puzzle[cell] != 0) {
                givens.push_back(cell);
            }
        }
        // Every clue with its mirror, and a few pairs of unrelated clues.
        std::vector<std::pair<int, int>> pairs;
        for (int cell : givens) {
            pairs.emplace_back(cell, c.puzzle[80 - cell] ? 80 - cell : cell);
        }
        for (std::size_t i = 0; i + 3 < givens.size(); i += 4) {
            pairs.emplace_back(givens[i], givens[i + 3]);
        }
        for (const auto& [a, b] : pairs) {
            Grid fewer = c.puzzle;
            fewer[a] = fewer[b] = 0;
            Grid first{}, second{}, other{};
            const int count = FastSolver::CountSolutions(fewer, 2, &first, &second);
            const bool differs = FastSolver::DiffersOn(fewer, solution, a, b, &other);
            EXPECT_EQ(differs, count == 2) << c.line << " without " << a << " and " << b;
            if (count == 2) {
                ++differing;
                EXPECT_NE(first, second);
                EXPECT_TRUE(AgreesWithGivens(fewer, second));
                EXPECT_TRUE(AgreesWithGivens(fewer, other));
                EXPECT_TRUE(other[a] != solution[a] || other[b] != solution[b]);
            } else {
                ++unique;
            }
        }
    }
    // The table must give both outcomes for the comparison to mean anything.
    EXPECT_GT(differing, 0);
    EXPECT_GT(unique, 0);
}

TEST(GeneralSolver, AgreesWithTheTableOnStandardBoards) {
    const auto g = BoardGeometry::Standard(3, 3);
    for (const auto& c : LoadCountTable()) {
        const Cells givens(c.puzzle.begin(), c.puzzle.end());
        EXPECT_EQ(GeneralSolver::CountSolutions(g, givens, 1000000), c.count) << c.line;
    }
}

// Every unit of a solved board holds each value once.
bool ValidFill(const BoardGeometry& g, const Cells& values) {
    for (const auto& unit : g.Units()) {
        unsigned seen = 0;
        for (int cell : unit) {
            if (values[cell] < 1 || values[cell] > g.Values() || (seen >> values[cell]) & 1) {
                return false;
            }
            seen |= 1u << values[cell];
        }
    }
    return true;
}

TEST(GeneralSolver, EveryBoardKindHasFillsAndRightShape) {
    struct Kind {
        const char* name;
        BoardGeometry geometry;
        int size, blocks, usedCells;
    };
    const std::vector<std::uint8_t> stripes = [] {
        std::vector<std::uint8_t> r(36);
        for (int i = 0; i < 36; ++i) {
            r[i] = static_cast<std::uint8_t>(1 + i / 6);  // one region per row
        }
        return r;
    }();
    const Kind kinds[] = {
        {"4x4", BoardGeometry::Standard(2, 2), 4, 4, 16},
        {"6x6", BoardGeometry::Standard(3, 2), 6, 6, 36},
        {"8x8", BoardGeometry::Standard(4, 2), 8, 8, 64},
        {"X", BoardGeometry::SudokuX(), 9, 9, 81},
        {"two-grid", BoardGeometry::TwoGrid(), 15, 17, 153},
        {"overlapping 6x6", BoardGeometry::Overlapping(3, 2), 10, 11, 66},
        {"overlapping 8x8", BoardGeometry::Overlapping(4, 2), 14, 15, 120},
    };
    Random random(3);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.geometry.Size(), k.size);
        EXPECT_EQ(k.geometry.Blocks(), k.blocks);
        int used = 0;
        for (int cell = 0; cell < k.geometry.CellCount(); ++cell) {
            used += k.geometry.Used(cell) ? 1 : 0;
            if (k.geometry.Used(cell)) {
                EXPECT_TRUE(k.geometry.Used(k.geometry.Mirror(cell)));
            }
        }
        EXPECT_EQ(used, k.usedCells);
        const Cells fill = GeneralSolver::RandomSolution(k.geometry, random);
        ASSERT_FALSE(fill.empty());
        EXPECT_TRUE(ValidFill(k.geometry, fill));
    }
    // A jigsaw whose regions are its rows is a Latin square: still many fills.
    const auto jig = BoardGeometry::Jigsaw(6, stripes);
    EXPECT_EQ(GeneralSolver::CountSolutions(jig, Cells(36, 0), 2), 2);
}

TEST(GeneralSolver, SudokuXDiagonalsAreUnits) {
    const auto x = BoardGeometry::SudokuX();
    Cells givens(81, 0);
    givens[0] = 1;
    givens[80] = 1;  // same main diagonal, different rows, columns and boxes
    EXPECT_EQ(GeneralSolver::CountSolutions(x, givens, 2), 0);
    EXPECT_EQ(GeneralSolver::CountSolutions(BoardGeometry::Standard(3, 3), givens, 2), 2);
}

TEST(GeneralSolver, SharedBoxOfTheTwoGridBoardBindsBothGrids) {
    const auto g = BoardGeometry::TwoGrid();
    Cells givens(225, 0);
    givens[0] = 4;            // grid one, row 0, column 0
    givens[14 + 15 * 6] = 4;  // grid two, row 0 (field row 6), its last column
    // Neither shares a unit, so both are allowed ...
    EXPECT_EQ(GeneralSolver::CountSolutions(g, givens, 2), 2);
    // ... but a 4 in field row 6 inside the shared box clashes with grid two's row.
    givens[7 + 15 * 6] = 4;
    EXPECT_EQ(GeneralSolver::CountSolutions(g, givens, 2), 0);
    // A given on an unused cell is refused.
    Cells unused(225, 0);
    unused[14] = 1;
    EXPECT_EQ(GeneralSolver::CountSolutions(g, unused, 2), 0);
}

}  // namespace
}  // namespace sudoku::logic
