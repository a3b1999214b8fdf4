#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "puzzles/logic/candidate_board.h"
#include "puzzles/logic/fast_solver.h"
#include "puzzles/logic/grader.h"

namespace sudoku::logic {
namespace {

// Cells are numbered row by row from 0, so At(4, 5) is 5 + 36 = 41.
constexpr int At(int row, int col) {
    return col + 9 * row;
}
// Digit d sits at bit d - 1, so Bits({1, 2}) is 3 and Bits({2, 3, 4}) is 14. Digits must be 1 to
// 9, since 0 would give a negative shift.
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

// It only removes candidates: cells outside the line and other digits stay as they were, and a
// kept cell does not regain a digit it has lost. Limits on crossing lines therefore add up, which
// the colouring test relies on.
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
        // Apply changes the board it is given, so each technique starts from a fresh copy and the
        // caller's board stays intact for the real step.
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
    // Box 0 must place its 5 in row 0, so the rest of row 0 loses it. Cell (0,1) is part of the
    // pattern and (1,5) lies outside the row, so both keep theirs.
    ASSERT_TRUE(Grader::Apply(pointing, Technique::Pointing));
    EXPECT_FALSE(Has(pointing, At(0, 5), 5));
    EXPECT_TRUE(Has(pointing, At(0, 1), 5));
    EXPECT_TRUE(Has(pointing, At(1, 5), 5));

    CandidateBoard boxLine = EmptyBoard();
    // The reverse case: row 0 has its 5 only inside box 0, so rows 1 and 2 of that box lose it.
    // Box 0 still has 5 in three rows at this point, hence no pointing.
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
    // The pair shares row 0 but not a box, so only the row is cleaned. Cell (1,1) sees just one of
    // the two cells and keeps its 1.
    naked.SetCandidates(At(0, 5), Bits({1, 2}));
    ASSERT_TRUE(Grader::Apply(naked, Technique::NakedPair));
    EXPECT_FALSE(Has(naked, At(0, 8), 1));
    EXPECT_FALSE(Has(naked, At(0, 8), 2));
    EXPECT_TRUE(Has(naked, At(1, 1), 1));  // other rows untouched

    CandidateBoard triple = EmptyBoard();
    // No two of these cells hold the same two digits, yet together they use only 1, 2 and 3. That
    // makes a triple without a pair in it.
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
    // Digits 1 and 2 have only these two cells left in row 0, so the cells lose their seven other
    // candidates.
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
    // Rows 0 and 4 both confine digit 1 to columns 2 and 6, so the two rows use up those columns
    // and the other rows lose the digit there. Column 3 is not involved.
    LimitDigit(xwing, 1, Row(0), {At(0, 2), At(0, 6)});
    LimitDigit(xwing, 1, Row(4), {At(4, 2), At(4, 6)});
    ASSERT_TRUE(Grader::Apply(xwing, Technique::XWing));
    EXPECT_FALSE(Has(xwing, At(7, 2), 1));
    EXPECT_FALSE(Has(xwing, At(8, 6), 1));
    EXPECT_TRUE(Has(xwing, At(0, 2), 1));
    EXPECT_TRUE(Has(xwing, At(7, 3), 1));

    CandidateBoard swordfish = EmptyBoard();
    // Each row has two of the columns 0, 4 and 8, and no two rows have the same two. Three rows
    // are needed to close the pattern, so an X-wing cannot match.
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
    // This fish is based on columns, so the eliminations run along rows 0, 2, 4 and 8. Any three
    // of the four columns already span all four rows, which rules out a swordfish.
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
    // If the pivot is 1, (0,4) is 3; if it is 2, (4,0) is 3. Cell (4,4) sees both wings and loses
    // 3, while (4,5) sees only (4,0).
    ASSERT_TRUE(Grader::Apply(xy, Technique::XYWing));
    EXPECT_FALSE(Has(xy, At(4, 4), 3));
    EXPECT_TRUE(Has(xy, At(4, 5), 3));

    CandidateBoard xyz = EmptyBoard();
    xyz.SetCandidates(At(0, 0), Bits({1, 2, 3}));  // pivot
    xyz.SetCandidates(At(0, 4), Bits({1, 3}));
    xyz.SetCandidates(At(1, 1), Bits({2, 3}));
    ExpectStuck(xyz, {Technique::XYWing});
    // Here the pivot may itself be 3, so a target must see all three cells. Cells (0,1) and (0,2)
    // do; (0,5) does not see (1,1) and keeps its 3.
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
    // The colours alternate along the links, so (0,0), (4,4) and (1,1) are one group. All three
    // lose the digit, and (0,4) from the other group stays.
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
    // If (2,0) is not 1, then (7,0) is, so (7,4) is not and (0,4) is. One end is therefore true,
    // and cells seeing both ends lose the digit. Row 7 keeps other places for 1, so its link is
    // not strong and colouring fails.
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
    // If (0,0) is not 1 it is 2, which forces 3, then 4, then 1 at (4,1). One end is always 1,
    // whichever way the chain runs.
    ASSERT_TRUE(Grader::Apply(chain, Technique::XYChain));
    for (int cell : {At(1, 1), At(2, 1), At(0, 1), At(4, 0), At(3, 0), At(5, 0)}) {
        EXPECT_FALSE(Has(chain, cell, 1)) << cell;
    }
    EXPECT_TRUE(Has(chain, At(3, 3), 1));
}

std::vector<int> Box(int box) {
    std::vector<int> cells;
    for (int j = 0; j < 9; ++j) {
        cells.push_back(At(3 * (box / 3) + j / 3, 3 * (box % 3) + j % 3));
    }
    return cells;
}

// Where the single-digit patterns between fish and chains fire, and the near misses where
// they must not: each is its own technique, so a shape that belongs to another is left to it.
TEST(GraderTechniques, SingleDigitPatternsBetweenFishAndChains) {
    // Skyscraper: columns 0 and 4 hold 1 twice each, meeting on row 7; the roof is (2,0) and
    // (0,4).
    CandidateBoard sky = EmptyBoard();
    LimitDigit(sky, 1, Col(0), {At(2, 0), At(7, 0)});
    LimitDigit(sky, 1, Col(4), {At(0, 4), At(7, 4)});
    ExpectStuck(sky, {Technique::XWing, Technique::TwoStringKite, Technique::TurbotFish,
                      Technique::EmptyRectangle});
    ASSERT_TRUE(Grader::Apply(sky, Technique::Skyscraper));
    for (int cell : {At(0, 1), At(0, 2), At(2, 3), At(2, 4), At(2, 5)}) {
        EXPECT_FALSE(Has(sky, cell, 1)) << cell;
    }
    EXPECT_TRUE(Has(sky, At(3, 3), 1));
    EXPECT_TRUE(Has(sky, At(2, 0), 1));
    EXPECT_TRUE(Has(sky, At(0, 4), 1));
    // Roofs on a common row too: an X-wing, not a skyscraper.
    CandidateBoard xwing = EmptyBoard();
    LimitDigit(xwing, 1, Col(0), {At(2, 0), At(7, 0)});
    LimitDigit(xwing, 1, Col(4), {At(2, 4), At(7, 4)});
    ExpectStuck(xwing, {Technique::Skyscraper, Technique::TurbotFish});
    // Bases on different rows: no pattern.
    CandidateBoard apart = EmptyBoard();
    LimitDigit(apart, 1, Col(0), {At(2, 0), At(7, 0)});
    LimitDigit(apart, 1, Col(4), {At(0, 4), At(8, 4)});
    ExpectStuck(apart, {Technique::Skyscraper});

    // Two-string kite: row 0 holds 1 at (0,1) and (0,6), column 2 at (2,2) and (7,2); (0,1)
    // and (2,2) share box 0, so (0,6) or (7,2) is 1 and (7,6) is not.
    CandidateBoard kite = EmptyBoard();
    LimitDigit(kite, 1, Row(0), {At(0, 1), At(0, 6)});
    LimitDigit(kite, 1, Col(2), {At(2, 2), At(7, 2)});
    ExpectStuck(kite, {Technique::Skyscraper, Technique::TurbotFish});
    ASSERT_TRUE(Grader::Apply(kite, Technique::TwoStringKite));
    EXPECT_FALSE(Has(kite, At(7, 6), 1));
    EXPECT_TRUE(Has(kite, At(7, 5), 1));
    EXPECT_TRUE(Has(kite, At(6, 6), 1));
    // The column's ends outside the row end's box: no kite.
    CandidateBoard loose = EmptyBoard();
    LimitDigit(loose, 1, Row(0), {At(0, 1), At(0, 6)});
    LimitDigit(loose, 1, Col(2), {At(3, 2), At(7, 2)});
    ExpectStuck(loose, {Technique::TwoStringKite});

    // Turbot fish: box 0 holds 1 only at (0,0) and (2,2), column 5 at (2,5) and (7,5); (2,2)
    // sees (2,5), so (0,0) or (7,5) is 1 and (7,0) is not.
    CandidateBoard turbot = EmptyBoard();
    LimitDigit(turbot, 1, Box(0), {At(0, 0), At(2, 2)});
    LimitDigit(turbot, 1, Col(5), {At(2, 5), At(7, 5)});
    ExpectStuck(turbot, {Technique::Pointing, Technique::BoxLineReduction, Technique::Skyscraper,
                         Technique::TwoStringKite, Technique::EmptyRectangle});
    ASSERT_TRUE(Grader::Apply(turbot, Technique::TurbotFish));
    EXPECT_FALSE(Has(turbot, At(7, 0), 1));
    EXPECT_TRUE(Has(turbot, At(7, 1), 1));
    EXPECT_TRUE(Has(turbot, At(6, 0), 1));
    // The same links without a cell of one seeing a cell of the other: nothing.
    CandidateBoard unlinked = EmptyBoard();
    LimitDigit(unlinked, 1, Box(0), {At(0, 0), At(2, 2)});
    LimitDigit(unlinked, 1, Col(5), {At(3, 5), At(7, 5)});
    ExpectStuck(unlinked, {Technique::TurbotFish});

    // Empty rectangle: box 4 holds 1 only on row 4 and column 4; column 8 holds it at (4,8)
    // and (0,8). If (0,8) is not 1, (4,8) is, the box's 1 is on column 4 and (0,4) is not 1;
    // if (0,8) is 1, (0,4) shares its row.
    CandidateBoard rectangle = EmptyBoard();
    LimitDigit(rectangle, 1, Box(4), {At(3, 4), At(4, 3), At(4, 4), At(4, 5), At(5, 4)});
    LimitDigit(rectangle, 1, Col(8), {At(0, 8), At(4, 8)});
    ExpectStuck(rectangle, {Technique::Pointing, Technique::Skyscraper, Technique::TwoStringKite,
                            Technique::TurbotFish});
    ASSERT_TRUE(Grader::Apply(rectangle, Technique::EmptyRectangle));
    EXPECT_FALSE(Has(rectangle, At(0, 4), 1));
    EXPECT_TRUE(Has(rectangle, At(0, 3), 1));
    EXPECT_TRUE(Has(rectangle, At(1, 4), 1));
    // The link's other end inside the box's band, or a 1 off the box's cross: nothing.
    CandidateBoard sameBand = EmptyBoard();
    LimitDigit(sameBand, 1, Box(4), {At(3, 4), At(4, 3), At(4, 4), At(4, 5), At(5, 4)});
    LimitDigit(sameBand, 1, Col(8), {At(3, 8), At(4, 8)});
    ExpectStuck(sameBand, {Technique::EmptyRectangle});
    CandidateBoard offCross = EmptyBoard();
    LimitDigit(offCross, 1, Box(4), {At(3, 3), At(4, 3), At(4, 4), At(4, 5), At(5, 5)});
    LimitDigit(offCross, 1, Col(8), {At(0, 8), At(4, 8)});
    ExpectStuck(offCross, {Technique::EmptyRectangle});
}

TEST(GraderTechniques, WWing) {
    // (0,0) and (4,7) hold only 1 and 2; row 8 holds 1 at (8,0) and (8,7), one under each.
    // Were both cells 1, row 8 would have none: one of them is 2, so (0,7) and (4,0) are not.
    auto board = [](std::initializer_list<int> linkCells, std::uint16_t second) {
        CandidateBoard b = EmptyBoard();
        b.SetCandidates(At(0, 0), Bits({1, 2}));
        b.SetCandidates(At(4, 7), second);
        LimitDigit(b, 1, Row(8), linkCells);
        return b;
    };
    CandidateBoard wing = board({At(8, 0), At(8, 7)}, Bits({1, 2}));
    ExpectStuck(wing, {Technique::XYWing, Technique::XYZWing});
    ASSERT_TRUE(Grader::Apply(wing, Technique::WWing));
    EXPECT_FALSE(Has(wing, At(0, 7), 2));
    EXPECT_FALSE(Has(wing, At(4, 0), 2));
    EXPECT_TRUE(Has(wing, At(0, 7), 1));
    EXPECT_TRUE(Has(wing, At(4, 1), 2));
    // An end that sees neither cell, or cells with other pairs: nothing.
    ExpectStuck(board({At(8, 0), At(8, 3)}, Bits({1, 2})), {Technique::WWing});
    ExpectStuck(board({At(8, 0), At(8, 7)}, Bits({1, 3})), {Technique::WWing});
}

// Puzzles of the first library's Extreme set that need one of the named patterns once and
// nothing harder: the first grader needed a chain or colouring for them, this one calls them
// Hard with the pattern as the hardest step.
TEST(Grader, PuzzlesThatNeedANamedPatternGradeHard) {
    struct Case {
        const char* puzzle;
        Technique technique;
    };
    const Case cases[] = {
        {"..12.8.5.....9..6..49.5......8.146..1.......7..657.8......6.98..5..3.....8.7.95..",
         Technique::Skyscraper},
        {"..7..3..9264.9..3.....7.2....9....4..1.538.9..7....8....6.8.....2..5.3783..9..4..",
         Technique::TwoStringKite},
        {"..34....66...832..52.16............3...259...4............48.62..437...53....14..",
         Technique::TurbotFish},
        {"..7..4.....9.1...5.2....17.2..4..63...4...7...96..7..1.63....1.1...3.4.....6..5..",
         Technique::EmptyRectangle},
        {"8..27.6.......13....49...2.1..7...3.3.8...7.5.7...9..6.8...75....64.......1.52..4",
         Technique::WWing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TechniqueName(c.technique));
        Grid puzzle;
        ASSERT_TRUE(ParseGrid(c.puzzle, puzzle));
        const GradeResult grade = Grader::Grade(puzzle);
        ASSERT_TRUE(grade.solved);
        EXPECT_EQ(grade.difficulty, Difficulty::Hard);
        EXPECT_EQ(grade.hardest, c.technique);
        EXPECT_EQ(grade.uses[static_cast<int>(c.technique)], 1);
        EXPECT_EQ(Grader::Grade(puzzle, Difficulty::Extreme, kFirstLibraryVersion).difficulty,
                  Difficulty::Extreme);
        EXPECT_FALSE(Grader::Grade(puzzle, Difficulty::Hard, kFirstLibraryVersion).solved);
    }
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

// Every step of every technique, cheapest first as the grader goes, keeps every digit of the
// solution: no technique draws a conclusion that only a unique puzzle would allow. And the
// grader, which skips a technique while nothing it looks at has changed since it last found
// nothing, takes the very steps of this plain loop.
TEST(Grader, EveryStepKeepsTheSolution) {
    int steps[kTechniqueCount] = {};
    for (const Grid& puzzle : SeventeenClueSample(1229)) {
        Grid solution;
        ASSERT_TRUE(FastSolver::Solve(puzzle, solution));
        CandidateBoard board(puzzle);
        std::array<int, kTechniqueCount> uses{};
        for (bool moved = true; moved && !board.Solved();) {
            moved = false;
            for (int i = 0; i < kTechniqueCount && !moved; ++i) {
                moved = Grader::Apply(board, kAllTechniques[i]);
                steps[i] += moved ? 1 : 0;
                uses[static_cast<std::size_t>(i)] += moved ? 1 : 0;
            }
            ASSERT_FALSE(board.Broken());
            for (int cell = 0; cell < 81; ++cell) {
                if (board.IsOpen(cell)) {
                    ASSERT_TRUE(Has(board, cell, solution[cell])) << cell;
                } else {
                    ASSERT_EQ(board.Value(cell), solution[cell]) << cell;
                }
            }
        }
        const GradeResult grade = Grader::Grade(puzzle);
        EXPECT_EQ(grade.solved, board.Solved()) << FormatGrid(puzzle);
        for (int i = 0; i < kTechniqueCount; ++i) {
            EXPECT_EQ(grade.uses[static_cast<std::size_t>(static_cast<int>(kAllTechniques[i]))],
                      uses[static_cast<std::size_t>(i)])
                << TechniqueName(kAllTechniques[i]) << " in " << FormatGrid(puzzle);
        }
    }
    // The sample reaches every technique of the ladder above the pairs.
    for (Technique t : {Technique::Skyscraper, Technique::TwoStringKite, Technique::TurbotFish,
                        Technique::EmptyRectangle, Technique::WWing}) {
        EXPECT_GT(steps[static_cast<int>(t)], 0) << TechniqueName(t);
    }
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
    EXPECT_EQ(TechniqueName(Technique::TwoStringKite), "Two-string kite");
    for (Technique t : {Technique::Skyscraper, Technique::TwoStringKite, Technique::TurbotFish,
                        Technique::EmptyRectangle, Technique::WWing}) {
        EXPECT_EQ(TechniqueLevel(t), Difficulty::Hard) << TechniqueName(t);
        EXPECT_EQ(TechniqueSince(t), 2) << TechniqueName(t);
    }
    EXPECT_EQ(TechniqueSince(Technique::XChain), kFirstLibraryVersion);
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
