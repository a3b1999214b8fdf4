// The next step a hint explains: the grader's own technique, with the pattern it rests on found
// again and true of the board, on hand-made boards for each technique and on every step of
// grading library puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "puzzles/logic/candidate_board.h"
#include "puzzles/logic/grader.h"
#include "puzzles/logic/step_explainer.h"
#include "puzzles/logic/unit_tables.h"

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
CellSet Cells(std::initializer_list<int> cells) {
    CellSet set;
    for (int c : cells) {
        set.Add(c);
    }
    return set;
}
int Row(int r) {
    return r;
}
int Col(int c) {
    return 9 + c;
}
int Box(int b) {
    return 18 + b;
}

// Limits `digit` in `unit` to the listed cells.
void Limit(CandidateBoard& b, int digit, int unit, std::initializer_list<int> keep) {
    for (int cell : kUnitTables.units[unit]) {
        if (std::find(keep.begin(), keep.end(), cell) == keep.end()) {
            b.Eliminate(cell, digit);
        }
    }
}

CandidateBoard Open() {
    return CandidateBoard(Grid{});
}

Grid Parse(const char* text) {
    Grid g{};
    EXPECT_TRUE(ParseGrid(text, g));
    return g;
}

constexpr const char* kPuzzle =
    ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
constexpr const char* kSolution =
    "652483917978162435314975628825736149791824563436519872269348751547291386183657294";

TEST(StepExplainer, HiddenSingleNamesItsUnitAndPrefersTheSelectedCell) {
    const Grid puzzle = Parse(kPuzzle);
    const CandidateBoard board(puzzle);
    const auto first = StepExplainer::NextStep(puzzle);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->technique, Technique::HiddenSingle);
    ASSERT_TRUE(first->Places());
    EXPECT_EQ(first->digit, kSolution[first->cell] - '0');
    // Its unit has no other place for the digit.
    const std::uint16_t places = board.Positions(first->unit, first->digit);
    ASSERT_TRUE(std::has_single_bit(places));
    EXPECT_EQ(kUnitTables.units[first->unit][std::countr_zero(places)], first->cell);

    // Every other hidden single of the sweep is named when it is the selected cell, in its
    // box when the box shows it.
    int preferred = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (!board.IsOpen(cell) || cell == first->cell) {
            continue;
        }
        const int digit = kSolution[cell] - '0';
        const int box = kUnitTables.unitsOfCell[cell][2];
        const bool inBox = std::has_single_bit(board.Positions(box, digit));
        const bool inLine =
            std::has_single_bit(board.Positions(kUnitTables.unitsOfCell[cell][0], digit)) ||
            std::has_single_bit(board.Positions(kUnitTables.unitsOfCell[cell][1], digit));
        const auto step = StepExplainer::NextStep(puzzle, cell);
        ASSERT_TRUE(step.has_value());
        if (inBox || inLine) {
            ++preferred;
            EXPECT_EQ(step->cell, cell);
            EXPECT_EQ(step->digit, digit);
            EXPECT_EQ(step->unit == box, inBox) << cell;
        } else {
            EXPECT_EQ(step->cell, first->cell) << "not a single: the grader's first is named";
        }
    }
    EXPECT_GT(preferred, 1);
}

TEST(StepExplainer, NakedSingleWhenNoHiddenSingleIsLeft) {
    CandidateBoard board = Open();
    board.SetCandidates(At(2, 3), Bits({4}));
    board.SetCandidates(At(6, 7), Bits({8}));
    auto step = StepExplainer::NextStep(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::NakedSingle);
    EXPECT_EQ(step->cell, At(2, 3));
    EXPECT_EQ(step->digit, 4);
    step = StepExplainer::NextStep(board, At(6, 7));
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->cell, At(6, 7));
    EXPECT_EQ(step->digit, 8);
    EXPECT_EQ(step->cells, Cells({At(6, 7)}));
}

TEST(StepExplainer, IntersectionsNameBoxLineDigitAndPlaces) {
    CandidateBoard pointing = Open();
    for (int cell : {At(1, 0), At(1, 1), At(1, 2), At(2, 0), At(2, 1), At(2, 2)}) {
        pointing.Eliminate(cell, 5);
    }
    auto step = StepExplainer::NextStep(pointing);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::Pointing);
    EXPECT_FALSE(step->Places());
    EXPECT_EQ(step->unit, Box(0));
    EXPECT_EQ(step->secondUnit, Row(0));
    EXPECT_EQ(step->digits, Bits({5}));
    EXPECT_EQ(step->cells, Cells({At(0, 0), At(0, 1), At(0, 2)}));
    EXPECT_EQ(step->removedFrom,
              Cells({At(0, 3), At(0, 4), At(0, 5), At(0, 6), At(0, 7), At(0, 8)}));

    CandidateBoard boxLine = Open();
    Limit(boxLine, 5, Col(4), {At(3, 4), At(5, 4)});
    step = StepExplainer::NextStep(boxLine);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::BoxLineReduction);
    EXPECT_EQ(step->unit, Col(4));
    EXPECT_EQ(step->secondUnit, Box(4));
    EXPECT_EQ(step->cells, Cells({At(3, 4), At(5, 4)}));
    EXPECT_EQ(step->removedFrom,
              Cells({At(3, 3), At(3, 5), At(4, 3), At(4, 5), At(5, 3), At(5, 5)}));
}

TEST(StepExplainer, SubsetsNameUnitCellsAndDigits) {
    CandidateBoard naked = Open();
    naked.SetCandidates(At(0, 0), Bits({1, 2}));
    naked.SetCandidates(At(0, 5), Bits({1, 2}));
    auto step = StepExplainer::NextStep(naked);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::NakedPair);
    EXPECT_EQ(step->unit, Row(0));
    EXPECT_EQ(step->cells, Cells({At(0, 0), At(0, 5)}));
    EXPECT_EQ(step->digits, Bits({1, 2}));
    EXPECT_EQ(step->removedDigits, Bits({1, 2}));
    EXPECT_EQ(step->removedFrom.Count(), 7);

    CandidateBoard triple = Open();
    triple.SetCandidates(At(4, 0), Bits({1, 2}));
    triple.SetCandidates(At(5, 1), Bits({2, 3}));
    triple.SetCandidates(At(3, 2), Bits({1, 3}));
    step = StepExplainer::NextStep(triple);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::NakedTriple);
    EXPECT_EQ(step->unit, Box(3));
    EXPECT_EQ(step->cells, Cells({At(4, 0), At(5, 1), At(3, 2)}));
    EXPECT_EQ(step->digits, Bits({1, 2, 3}));

    CandidateBoard hidden = Open();
    Limit(hidden, 1, Col(7), {At(2, 7), At(6, 7)});
    Limit(hidden, 2, Col(7), {At(2, 7), At(6, 7)});
    step = StepExplainer::NextStep(hidden);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::HiddenPair);
    EXPECT_EQ(step->unit, Col(7));
    EXPECT_EQ(step->cells, Cells({At(2, 7), At(6, 7)}));
    EXPECT_EQ(step->digits, Bits({1, 2}));
    EXPECT_EQ(step->removedFrom, step->cells);
    EXPECT_EQ(step->removedDigits, Bits({3, 4, 5, 6, 7, 8, 9}));
}

TEST(StepExplainer, FishNameBaseAndCoverLines) {
    CandidateBoard xwing = Open();
    Limit(xwing, 1, Row(0), {At(0, 2), At(0, 6)});
    Limit(xwing, 1, Row(4), {At(4, 2), At(4, 6)});
    auto step = StepExplainer::NextStep(xwing);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::XWing);
    EXPECT_TRUE(step->baseIsRows);
    EXPECT_EQ(step->baseLines, (1u << 0) | (1u << 4));
    EXPECT_EQ(step->coverLines, (1u << 2) | (1u << 6));
    EXPECT_EQ(step->cells, Cells({At(0, 2), At(0, 6), At(4, 2), At(4, 6)}));
    EXPECT_EQ(step->removedFrom.Count(), 14);

    CandidateBoard swordfish = Open();
    Limit(swordfish, 7, Col(0), {At(0, 0), At(4, 0)});
    Limit(swordfish, 7, Col(3), {At(4, 3), At(8, 3)});
    Limit(swordfish, 7, Col(7), {At(0, 7), At(8, 7)});
    step = StepExplainer::NextStep(swordfish);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::Swordfish);
    EXPECT_FALSE(step->baseIsRows);
    EXPECT_EQ(step->baseLines, (1u << 0) | (1u << 3) | (1u << 7));
    EXPECT_EQ(step->coverLines, (1u << 0) | (1u << 4) | (1u << 8));
    EXPECT_EQ(step->digits, Bits({7}));
}

TEST(StepExplainer, WingsNamePivotAndPincers) {
    CandidateBoard xy = Open();
    xy.SetCandidates(At(0, 0), Bits({1, 2}));
    xy.SetCandidates(At(0, 4), Bits({1, 3}));
    xy.SetCandidates(At(4, 0), Bits({2, 3}));
    auto step = StepExplainer::NextStep(xy);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::XYWing);
    EXPECT_EQ(step->pivot, At(0, 0));
    EXPECT_EQ(Cells({step->pincers[0], step->pincers[1]}), Cells({At(0, 4), At(4, 0)}));
    EXPECT_EQ(step->digits, Bits({3}));
    EXPECT_EQ(step->removedFrom, Cells({At(4, 4)}));

    CandidateBoard xyz = Open();
    xyz.SetCandidates(At(0, 0), Bits({1, 2, 3}));
    xyz.SetCandidates(At(0, 4), Bits({1, 3}));
    xyz.SetCandidates(At(1, 1), Bits({2, 3}));
    step = StepExplainer::NextStep(xyz);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::XYZWing);
    EXPECT_EQ(step->pivot, At(0, 0));
    EXPECT_EQ(step->cells, Cells({At(0, 0), At(0, 4), At(1, 1)}));
    EXPECT_EQ(step->digits, Bits({3}));
    EXPECT_EQ(step->removedFrom, Cells({At(0, 1), At(0, 2)}));
}

TEST(StepExplainer, ChainsNameTheirDigitAndWhatTheyRemove) {
    CandidateBoard chain = Open();
    chain.SetCandidates(At(0, 0), Bits({1, 2}));
    chain.SetCandidates(At(0, 5), Bits({2, 3}));
    chain.SetCandidates(At(4, 5), Bits({3, 4}));
    chain.SetCandidates(At(4, 1), Bits({4, 1}));
    const auto step = StepExplainer::NextStep(chain);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::XYChain);
    EXPECT_EQ(step->digits, Bits({1}));
    EXPECT_TRUE(step->cells.Empty());
    EXPECT_TRUE(step->removedFrom.Has(At(1, 1)));
    EXPECT_FALSE(step->removedFrom.Has(At(3, 3)));
}

TEST(StepExplainer, NamedSingleDigitPatternsAndWWingTellTheirLinksAndWhatTheyRemove) {
    CandidateBoard sky = Open();
    Limit(sky, 1, Col(0), {At(2, 0), At(7, 0)});
    Limit(sky, 1, Col(4), {At(0, 4), At(7, 4)});
    auto step = StepExplainer::NextStep(sky);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::Skyscraper);
    EXPECT_EQ(step->digits, Bits({1}));
    EXPECT_EQ(step->removedFrom, Cells({At(0, 1), At(0, 2), At(2, 3), At(2, 5)}));
    EXPECT_EQ(step->cells, Cells({At(2, 0), At(7, 0), At(0, 4), At(7, 4)}));

    CandidateBoard kite = Open();
    Limit(kite, 1, Row(0), {At(0, 1), At(0, 6)});
    Limit(kite, 1, Col(2), {At(2, 2), At(7, 2)});
    step = StepExplainer::NextStep(kite);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::TwoStringKite);
    EXPECT_EQ(step->removedFrom, Cells({At(7, 6)}));
    EXPECT_EQ(step->cells, Cells({At(0, 1), At(0, 6), At(2, 2), At(7, 2)}));

    CandidateBoard wing = Open();
    wing.SetCandidates(At(0, 0), Bits({1, 2}));
    wing.SetCandidates(At(4, 7), Bits({1, 2}));
    Limit(wing, 1, Row(8), {At(8, 0), At(8, 7)});
    step = StepExplainer::NextStep(wing);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::WWing);
    EXPECT_EQ(step->digits, Bits({2}));
    EXPECT_TRUE(step->removedFrom.Has(At(0, 7)));
    EXPECT_TRUE(step->removedFrom.Has(At(4, 0)));
    EXPECT_EQ(step->cells, Cells({At(0, 0), At(4, 7), At(8, 0), At(8, 7)}));
}

TEST(StepExplainer, NothingOnASolvedBrokenOrStuckBoard) {
    EXPECT_FALSE(StepExplainer::NextStep(Parse(kSolution)).has_value());
    Grid clash = Parse(kPuzzle);
    clash[2] = 5;  // a second 5 in row 1
    EXPECT_FALSE(StepExplainer::NextStep(clash).has_value());
    // An empty board gives no technique anything to do.
    EXPECT_FALSE(StepExplainer::NextStep(Grid{}).has_value());
}

// True of the board before the step: what the explanation claims.
void ExpectPatternHolds(const CandidateBoard& b, const ExplainedStep& s, const Grid& solution) {
    const std::string name(TechniqueName(s.technique));
    SCOPED_TRACE(name);
    if (s.Places()) {
        EXPECT_EQ(s.digit, solution[s.cell]);
        EXPECT_TRUE(s.cells.Has(s.cell));
        if (s.technique == Technique::HiddenSingle) {
            EXPECT_TRUE(std::has_single_bit(b.Positions(s.unit, s.digit)));
            EXPECT_TRUE(kUnitTables.unitSet[s.unit].Has(s.cell));
        } else {
            EXPECT_EQ(b.Candidates(s.cell), Bits({s.digit}));
        }
        return;
    }
    ASSERT_FALSE(s.removedFrom.Empty());
    for (CellSet r = s.removedFrom; !r.Empty();) {
        const int cell = r.PopFirst();
        EXPECT_FALSE((s.removedDigits >> (solution[cell] - 1)) & 1) << "removes the solution";
    }
    auto placesIn = [&](CellSet cells, int digit) { return cells & b.CellsWith(digit); };
    switch (s.technique) {
        case Technique::Pointing:
        case Technique::BoxLineReduction: {
            const int d = std::countr_zero(s.digits) + 1;
            EXPECT_EQ(placesIn(kUnitTables.unitSet[s.unit], d), s.cells);
            EXPECT_TRUE((s.cells - kUnitTables.unitSet[s.secondUnit]).Empty());
            EXPECT_TRUE((s.removedFrom - kUnitTables.unitSet[s.secondUnit]).Empty());
            EXPECT_EQ(s.unit >= 18, s.technique == Technique::Pointing);
            break;
        }
        case Technique::NakedPair:
        case Technique::NakedTriple:
        case Technique::NakedQuad: {
            std::uint16_t held = 0;
            for (CellSet c = s.cells; !c.Empty();) {
                held |= b.Candidates(c.PopFirst());
            }
            EXPECT_EQ(held, s.digits);
            EXPECT_EQ(s.cells.Count(), std::popcount(s.digits));
            EXPECT_TRUE((s.cells - kUnitTables.unitSet[s.unit]).Empty());
            EXPECT_EQ(s.removedDigits & ~s.digits, 0);
            break;
        }
        case Technique::HiddenPair:
        case Technique::HiddenTriple:
        case Technique::HiddenQuad:
            for (std::uint16_t d = s.digits; d; d &= static_cast<std::uint16_t>(d - 1)) {
                const int digit = std::countr_zero(d) + 1;
                EXPECT_TRUE((placesIn(kUnitTables.unitSet[s.unit], digit) - s.cells).Empty());
            }
            EXPECT_EQ(s.cells.Count(), std::popcount(s.digits));
            EXPECT_EQ(s.removedDigits & s.digits, 0);
            break;
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::Jellyfish: {
            const int d = std::countr_zero(s.digits) + 1;
            const int k = std::popcount(s.baseLines);
            EXPECT_EQ(std::popcount(s.coverLines), k);
            CellSet cover;
            for (int i = 0; i < 9; ++i) {
                if ((s.coverLines >> i) & 1) {
                    cover |= kUnitTables.unitSet[(s.baseIsRows ? 9 : 0) + i];
                }
            }
            EXPECT_TRUE((s.cells - cover).Empty());
            EXPECT_TRUE((s.removedFrom - cover).Empty());
            EXPECT_TRUE((s.removedFrom & s.cells).Empty());
            EXPECT_EQ(s.cells, s.cells & b.CellsWith(d));
            break;
        }
        case Technique::XYWing:
        case Technique::XYZWing:
            for (int pincer : s.pincers) {
                EXPECT_TRUE(kUnitTables.peerSet[s.pivot].Has(pincer));
                EXPECT_EQ(BitCount9(b.Candidates(pincer)), 2);
                EXPECT_TRUE(b.Candidates(pincer) & s.digits);
            }
            EXPECT_EQ(BitCount9(b.Candidates(s.pivot)), s.technique == Technique::XYWing ? 2 : 3);
            break;
        default:
            EXPECT_TRUE(std::has_single_bit(s.digits));
            EXPECT_EQ(s.digits, s.removedDigits);
            break;
    }
}

std::vector<std::pair<Grid, Grid>> LibraryPuzzles(const char* level, int count) {
    std::ifstream in(std::filesystem::path(SUDOKU_LOGIC_RESOURCES) / "9x9" / level / "boards.txt");
    std::vector<std::pair<Grid, Grid>> out;
    std::string line;
    while (std::getline(in, line) && static_cast<int>(out.size()) < count) {
        Grid puzzle, solution;
        if (line.empty() || line[0] == '#' || !ParseGrid(line, puzzle) ||
            !ParseGrid(std::string_view(line).substr(82), solution)) {
            continue;
        }
        out.emplace_back(puzzle, solution);
    }
    return out;
}

// Grading step by step, each step is the one explained: same technique, same change.
TEST(StepExplainer, ExplainsEveryStepOfGradingLibraryPuzzles) {
    std::array<int, kTechniqueCount> seen{};
    for (const char* level : {"Easy", "Medium", "Hard", "Extreme"}) {
        const auto puzzles = LibraryPuzzles(level, 250);
        ASSERT_EQ(puzzles.size(), 250u) << level;
        for (const auto& [puzzle, solution] : puzzles) {
            CandidateBoard board(puzzle);
            while (!board.Solved()) {
                const auto step = StepExplainer::NextStep(board);
                ASSERT_TRUE(step.has_value()) << level << " " << FormatGrid(puzzle);
                ++seen[static_cast<int>(step->technique)];
                ExpectPatternHolds(board, *step, solution);
                CandidateBoard next = board;
                ASSERT_TRUE(Grader::Apply(next, step->technique));
                for (Technique cheaper : kAllTechniques) {
                    if (cheaper == step->technique) {
                        break;
                    }
                    CandidateBoard copy = board;
                    ASSERT_FALSE(Grader::Apply(copy, cheaper)) << TechniqueName(cheaper);
                }
                if (!step->Places()) {
                    for (int cell = 0; cell < 81; ++cell) {
                        const bool lost = board.Candidates(cell) != next.Candidates(cell);
                        EXPECT_EQ(lost, step->removedFrom.Has(cell)) << cell;
                    }
                }
                board = next;
            }
        }
    }
    // The sample reaches past the singles into every family the hint tells apart.
    for (Technique t : {Technique::HiddenSingle, Technique::NakedSingle, Technique::Pointing,
                        Technique::BoxLineReduction, Technique::NakedPair, Technique::HiddenPair,
                        Technique::XWing, Technique::XYWing, Technique::Skyscraper,
                        Technique::TwoStringKite, Technique::WWing}) {
        EXPECT_GT(seen[static_cast<int>(t)], 0) << TechniqueName(t);
    }
}

}  // namespace
}  // namespace sudoku::logic
