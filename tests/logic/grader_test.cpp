#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "puzzles/logic/candidate_board.h"
#include "puzzles/logic/fast_solver.h"
#include "puzzles/logic/grader.h"

namespace sudoku::logic {
namespace {

constexpr int At(int row, int col) {
    return col + 9 * row;
}
constexpr std::uint16_t Bits(std::initializer_list<int> digits) {
    std::uint16_t m = 0;
    for (int d : digits) {
        m |= static_cast<std::uint16_t>(1u << (d - 1));
    }
    return m;
}

bool Has(const CandidateBoard& b, int cell, int digit) {
    return (b.Candidates(cell) >> (digit - 1)) & 1;
}

// An empty board (every candidate everywhere) shaped by hand: `keepOnly` limits a digit in
// a line to the listed cells.
CandidateBoard EmptyBoard() {
    return CandidateBoard(Grid{});
}

void LimitDigit(CandidateBoard& b, int digit, const std::vector<int>& lineCells,
                const std::vector<int>& keep) {
    for (int cell : lineCells) {
        if (std::find(keep.begin(), keep.end(), cell) == keep.end()) {
            b.Eliminate(cell, digit);
        }
    }
}

std::vector<int> Row(int r) {
    std::vector<int> cells;
    for (int c = 0; c < 9; ++c) {
        cells.push_back(At(r, c));
    }
    return cells;
}
std::vector<int> Col(int c) {
    std::vector<int> cells;
    for (int r = 0; r < 9; ++r) {
        cells.push_back(At(r, c));
    }
    return cells;
}

// The techniques listed must all find nothing on the board (checked on a copy).
void ExpectStuck(const CandidateBoard& board, std::initializer_list<Technique> techniques) {
    for (Technique t : techniques) {
        CandidateBoard copy = board;
        EXPECT_FALSE(Grader::Apply(copy, t)) << TechniqueName(t);
    }
}

TEST(GraderTechniques, PointingAndBoxLine) {
    CandidateBoard pointing = EmptyBoard();
    // Digit 5 in box 0 only on row 0.
    for (int cell : {At(1, 0), At(1, 1), At(1, 2), At(2, 0), At(2, 1), At(2, 2)}) {
        pointing.Eliminate(cell, 5);
    }
    ASSERT_TRUE(Grader::Apply(pointing, Technique::Pointing));
    EXPECT_FALSE(Has(pointing, At(0, 5), 5));
    EXPECT_TRUE(Has(pointing, At(0, 1), 5));
    EXPECT_TRUE(Has(pointing, At(1, 5), 5));

    CandidateBoard boxLine = EmptyBoard();
    LimitDigit(boxLine, 5, Row(0), {At(0, 0), At(0, 2)});
    ExpectStuck(boxLine, {Technique::Pointing});
    ASSERT_TRUE(Grader::Apply(boxLine, Technique::BoxLineReduction));
    EXPECT_FALSE(Has(boxLine, At(1, 1), 5));
    EXPECT_FALSE(Has(boxLine, At(2, 2), 5));
    EXPECT_TRUE(Has(boxLine, At(1, 5), 5));
}

TEST(GraderTechniques, NakedAndHiddenSubsets) {
    CandidateBoard naked = EmptyBoard();
    naked.SetCandidates(At(0, 0), Bits({1, 2}));
    naked.SetCandidates(At(0, 5), Bits({1, 2}));
    ASSERT_TRUE(Grader::Apply(naked, Technique::NakedPair));
    EXPECT_FALSE(Has(naked, At(0, 8), 1));
    EXPECT_FALSE(Has(naked, At(0, 8), 2));
    EXPECT_TRUE(Has(naked, At(1, 1), 1));  // other rows untouched

    CandidateBoard triple = EmptyBoard();
    triple.SetCandidates(At(0, 0), Bits({1, 2}));
    triple.SetCandidates(At(0, 4), Bits({2, 3}));
    triple.SetCandidates(At(0, 8), Bits({1, 3}));
    ExpectStuck(triple, {Technique::NakedPair, Technique::HiddenPair});
    ASSERT_TRUE(Grader::Apply(triple, Technique::NakedTriple));
    EXPECT_EQ(triple.Candidates(At(0, 3)) & Bits({1, 2, 3}), 0);

    CandidateBoard hidden = EmptyBoard();
    LimitDigit(hidden, 1, Row(0), {At(0, 2), At(0, 6)});
    LimitDigit(hidden, 2, Row(0), {At(0, 2), At(0, 6)});
    ASSERT_TRUE(Grader::Apply(hidden, Technique::HiddenPair));
    EXPECT_EQ(hidden.Candidates(At(0, 2)), Bits({1, 2}));
    EXPECT_EQ(hidden.Candidates(At(0, 6)), Bits({1, 2}));

    CandidateBoard quad = EmptyBoard();
    for (int d = 1; d <= 4; ++d) {
        LimitDigit(quad, d, Row(4), {At(4, 0), At(4, 3), At(4, 5), At(4, 8)});
    }
    // Keep each digit on three of the four cells so no pair or triple hides inside.
    quad.Eliminate(At(4, 0), 1);
    quad.Eliminate(At(4, 3), 2);
    quad.Eliminate(At(4, 5), 3);
    quad.Eliminate(At(4, 8), 4);
    ExpectStuck(quad, {Technique::HiddenPair, Technique::HiddenTriple});
    ASSERT_TRUE(Grader::Apply(quad, Technique::HiddenQuad));
    EXPECT_EQ(quad.Candidates(At(4, 0)), Bits({2, 3, 4}));
}

TEST(GraderTechniques, Fish) {
    CandidateBoard xwing = EmptyBoard();
    LimitDigit(xwing, 1, Row(0), {At(0, 2), At(0, 6)});
    LimitDigit(xwing, 1, Row(4), {At(4, 2), At(4, 6)});
    ASSERT_TRUE(Grader::Apply(xwing, Technique::XWing));
    EXPECT_FALSE(Has(xwing, At(7, 2), 1));
    EXPECT_FALSE(Has(xwing, At(8, 6), 1));
    EXPECT_TRUE(Has(xwing, At(0, 2), 1));
    EXPECT_TRUE(Has(xwing, At(7, 3), 1));

    CandidateBoard swordfish = EmptyBoard();
    LimitDigit(swordfish, 1, Row(0), {At(0, 0), At(0, 4)});
    LimitDigit(swordfish, 1, Row(3), {At(3, 4), At(3, 8)});
    LimitDigit(swordfish, 1, Row(7), {At(7, 0), At(7, 8)});
    ExpectStuck(swordfish, {Technique::XWing});
    ASSERT_TRUE(Grader::Apply(swordfish, Technique::Swordfish));
    EXPECT_FALSE(Has(swordfish, At(5, 0), 1));
    EXPECT_FALSE(Has(swordfish, At(5, 4), 1));
    EXPECT_FALSE(Has(swordfish, At(1, 8), 1));
    EXPECT_TRUE(Has(swordfish, At(5, 5), 1));

    CandidateBoard jellyfish = EmptyBoard();
    LimitDigit(jellyfish, 2, Col(0), {At(0, 0), At(2, 0)});
    LimitDigit(jellyfish, 2, Col(3), {At(2, 3), At(4, 3)});
    LimitDigit(jellyfish, 2, Col(5), {At(4, 5), At(8, 5)});
    LimitDigit(jellyfish, 2, Col(7), {At(8, 7), At(0, 7)});
    ExpectStuck(jellyfish, {Technique::XWing, Technique::Swordfish});
    ASSERT_TRUE(Grader::Apply(jellyfish, Technique::Jellyfish));
    EXPECT_FALSE(Has(jellyfish, At(0, 4), 2));
    EXPECT_FALSE(Has(jellyfish, At(8, 1), 2));
    EXPECT_TRUE(Has(jellyfish, At(1, 4), 2));
}

TEST(GraderTechniques, Wings) {
    CandidateBoard xy = EmptyBoard();
    xy.SetCandidates(At(0, 0), Bits({1, 2}));  // pivot
    xy.SetCandidates(At(0, 4), Bits({1, 3}));
    xy.SetCandidates(At(4, 0), Bits({2, 3}));
    ASSERT_TRUE(Grader::Apply(xy, Technique::XYWing));
    EXPECT_FALSE(Has(xy, At(4, 4), 3));
    EXPECT_TRUE(Has(xy, At(4, 5), 3));

    CandidateBoard xyz = EmptyBoard();
    xyz.SetCandidates(At(0, 0), Bits({1, 2, 3}));  // pivot
    xyz.SetCandidates(At(0, 4), Bits({1, 3}));
    xyz.SetCandidates(At(1, 1), Bits({2, 3}));
    ExpectStuck(xyz, {Technique::XYWing});
    ASSERT_TRUE(Grader::Apply(xyz, Technique::XYZWing));
    EXPECT_FALSE(Has(xyz, At(0, 1), 3));
    EXPECT_FALSE(Has(xyz, At(0, 2), 3));
    EXPECT_TRUE(Has(xyz, At(0, 5), 3));
}

TEST(GraderTechniques, ColouringAndChains) {
    // Digit 1 strong links (0,0)=(0,4)=(4,4)=(4,1)=(1,1): (0,0) and (1,1) share a colour and
    // a box, so that colour is false.
    CandidateBoard wrap = EmptyBoard();
    LimitDigit(wrap, 1, Row(0), {At(0, 0), At(0, 4)});
    LimitDigit(wrap, 1, Col(4), {At(0, 4), At(4, 4)});
    LimitDigit(wrap, 1, Row(4), {At(4, 4), At(4, 1)});
    LimitDigit(wrap, 1, Col(1), {At(4, 1), At(1, 1)});
    ExpectStuck(wrap, {Technique::XWing, Technique::Swordfish, Technique::Jellyfish});
    ASSERT_TRUE(Grader::Apply(wrap, Technique::SimpleColouring));
    EXPECT_FALSE(Has(wrap, At(0, 0), 1));
    EXPECT_FALSE(Has(wrap, At(4, 4), 1));
    EXPECT_FALSE(Has(wrap, At(1, 1), 1));
    EXPECT_TRUE(Has(wrap, At(0, 4), 1));

    // Skyscraper: columns 0 and 4 hold digit 1 twice each, meeting on row 7.
    CandidateBoard sky = EmptyBoard();
    LimitDigit(sky, 1, Col(0), {At(2, 0), At(7, 0)});
    LimitDigit(sky, 1, Col(4), {At(0, 4), At(7, 4)});
    ExpectStuck(sky, {Technique::XWing, Technique::SimpleColouring});
    ASSERT_TRUE(Grader::Apply(sky, Technique::XChain));
    for (int cell : {At(0, 1), At(0, 2), At(2, 3), At(2, 5)}) {
        EXPECT_FALSE(Has(sky, cell, 1)) << cell;
    }
    EXPECT_TRUE(Has(sky, At(3, 3), 1));

    // XY-chain (0,0){1,2} - (0,5){2,3} - (4,5){3,4} - (4,1){4,1}: 1 leaves cells seeing both ends.
    CandidateBoard chain = EmptyBoard();
    chain.SetCandidates(At(0, 0), Bits({1, 2}));
    chain.SetCandidates(At(0, 5), Bits({2, 3}));
    chain.SetCandidates(At(4, 5), Bits({3, 4}));
    chain.SetCandidates(At(4, 1), Bits({4, 1}));
    ExpectStuck(chain, {Technique::XYWing, Technique::XYZWing});
    ASSERT_TRUE(Grader::Apply(chain, Technique::XYChain));
    for (int cell : {At(1, 1), At(2, 1), At(0, 1), At(4, 0), At(3, 0), At(5, 0)}) {
        EXPECT_FALSE(Has(chain, cell, 1)) << cell;
    }
    EXPECT_TRUE(Has(chain, At(3, 3), 1));
}

std::vector<Grid> SeventeenClueSample(int max) {
    std::vector<Grid> puzzles;
    std::ifstream in(SUDOKU_TEST_DATA_DIR "/puzzles_17_clue_sample.txt");
    std::string line;
    while (std::getline(in, line) && static_cast<int>(puzzles.size()) < max) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        Grid g;
        if (ParseGrid(line, g)) {
            puzzles.push_back(g);
        }
    }
    return puzzles;
}

TEST(Grader, SolvesOnlyWithTheOneSolutionAndGradesByHardestTechnique) {
    int solved = 0, beyond = 0;
    for (const Grid& puzzle : SeventeenClueSample(800)) {
        const GradeResult grade = Grader::Grade(puzzle);
        if (!grade.solved) {
            ++beyond;
            EXPECT_EQ(grade.difficulty, Difficulty::Beyond);
            continue;
        }
        ++solved;
        Grid solution;
        ASSERT_TRUE(FastSolver::Solve(puzzle, solution));
        EXPECT_EQ(grade.solution, solution);
        EXPECT_EQ(grade.difficulty, TechniqueLevel(grade.hardest));
        EXPECT_GT(grade.uses[static_cast<int>(grade.hardest)], 0);
        for (int t = static_cast<int>(grade.hardest) + 1; t < kTechniqueCount; ++t) {
            EXPECT_EQ(grade.uses[t], 0);
        }
        // With the ceiling just below its grade the grader must give up.
        if (grade.difficulty != Difficulty::Easy) {
            const auto below = static_cast<Difficulty>(static_cast<int>(grade.difficulty) - 1);
            EXPECT_FALSE(Grader::Grade(puzzle, below).solved);
        }
    }
    EXPECT_GT(solved, 600);
    EXPECT_GT(beyond, 0);  // some 17-clue puzzles need more than these techniques
}

TEST(Grader, NeverSolvesPuzzlesWithoutExactlyOneSolution) {
    std::ifstream in(SUDOKU_TEST_DATA_DIR "/puzzles_with_counts.txt");
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        Grid puzzle;
        ASSERT_TRUE(ParseGrid(line, puzzle));
        const int count = std::stoi(line.substr(82));
        if (count != 1) {
            EXPECT_FALSE(Grader::Grade(puzzle).solved) << line;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 25);
    Grid clash{};
    clash[0] = clash[1] = 3;
    const GradeResult broken = Grader::Grade(clash);
    EXPECT_TRUE(broken.broken);
    EXPECT_FALSE(broken.solved);
}

TEST(Grader, NamesAndLevels) {
    EXPECT_EQ(TechniqueName(Technique::XWing), "X-wing");
    EXPECT_EQ(TechniqueLevel(Technique::NakedSingle), Difficulty::Easy);
    EXPECT_EQ(TechniqueLevel(Technique::HiddenPair), Difficulty::Medium);
    EXPECT_EQ(TechniqueLevel(Technique::Jellyfish), Difficulty::Hard);
    EXPECT_EQ(TechniqueLevel(Technique::XYChain), Difficulty::Extreme);
    EXPECT_EQ(ParseDifficulty("extreme"), Difficulty::Extreme);
    EXPECT_EQ(ParseDifficulty("Medium"), Difficulty::Medium);
    EXPECT_FALSE(ParseDifficulty("beyond").has_value());
    EXPECT_FALSE(ParseDifficulty("hardest").has_value());
    // The technique order is cheapest first and never goes down a level.
    for (int i = 1; i < kTechniqueCount; ++i) {
        EXPECT_LE(TechniqueLevel(kAllTechniques[i - 1]), TechniqueLevel(kAllTechniques[i]));
    }
}

}  // namespace
}  // namespace sudoku::logic
