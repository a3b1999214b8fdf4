// Explained hints: the panel names the grader's next step on the givens and correct entries,
// says "here" when it places the hinted cell and otherwise marks the step's cells on the
// board; a wrong entry comes first. The sentences themselves, technique by technique.
#include "gameplay/hint_explanation.h"
#include "gameplay_fixture.h"
#include "puzzles/board_import.h"
#include "records/field_color_state.h"

namespace gameplay_test {
namespace {

using sudoku::logic::CellSet;
using sudoku::logic::ExplainedStep;
using sudoku::logic::Technique;

class ExplainedHintTest : public GameplayTest {
protected:
    platform::GameObject* Explanation() { return board().hintExplanationText; }
    std::string Shown() { return Explanation()->text->text; }
    std::vector<std::pair<int, int>> Marked() {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (Cell(r, c)->colorState == FieldColorState::MagicEye) {
                    out.emplace_back(r, c);
                }
            }
        }
        return out;
    }
};

// On the fixture's opening board the grader's first single is the 4 of row 1, column 4 (its
// box shows it); the 6 of row 1, column 1 is a single of its row.
TEST_F(ExplainedHintTest, AHintOnTheStepsCellSaysItGoesHere) {
    StartGame();
    Select(0, 0);
    boosters().Hint();
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6") << "the hint still fills the cell";
    ASSERT_TRUE(board().hintDialog->activeSelf());
    EXPECT_TRUE(Explanation()->activeSelf());
    EXPECT_FALSE(board().hintSelectText->activeSelf());
    EXPECT_EQ(Shown(), "Hidden single: 6 can only go here in row 1.");
    EXPECT_TRUE(Marked().empty());
}

TEST_F(ExplainedHintTest, AHintElsewhereFillsTheCellAndMarksTheStepsCell) {
    StartGame();
    Select(0, 2);
    boosters().Hint();
    EXPECT_EQ(Cell(0, 2)->GetShownText(), "2");
    EXPECT_EQ(Shown(), "Hidden single: in box 2, 4 can only go in row 1, column 4.");
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, int>>{{0, 3}}));
    Select(4, 4);
    EXPECT_FALSE(board().hintDialog->activeSelf()) << "the next selection closes it";
    EXPECT_TRUE(Marked().empty()) << "and repaints the board";
}

TEST_F(ExplainedHintTest, AWrongEntryIsNamedFirstAndLeftOutOfTheStep) {
    settings_.mistakesLimitOn = false;
    StartGame();
    Enter(0, 0, 9);  // its solution is 6
    Enter(0, 2, 2);  // right
    Select(1, 0);
    boosters().Hint();
    EXPECT_EQ(Shown(),
              "The 9 in row 1, column 1 is wrong.\n"
              "Hidden single: in box 2, 4 can only go in row 1, column 4.");
}

TEST_F(ExplainedHintTest, AHintWithNoCellToFillStillExplainsTheStep) {
    StartGame();
    boosters().Hint();
    ASSERT_TRUE(board().hintDialog->activeSelf());
    EXPECT_EQ(Shown(),
              "Select an empty or wrong cell for a hint\n"
              "Hidden single: in box 2, 4 can only go in row 1, column 4.");
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(SavedSnapshots(), 1) << "nothing filled, nothing saved";
}

TEST_F(ExplainedHintTest, TheHintThatFinishesTheBoardShowsNoPanel) {
    StartGame();
    const auto cells = EmptyCells();
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        EnterRight(cells[i].first, cells[i].second);
    }
    Select(cells.back().first, cells.back().second);
    boosters().Hint();
    EXPECT_TRUE(board().gameFinished);
    EXPECT_FALSE(board().hintDialog->activeSelf());
}

TEST_F(ExplainedHintTest, ABoardTheGraderDoesNotKnowKeepsThePlainPanel) {
    BoardSO small;
    BoardImport::SetProblemStandard4x4(small, "1234341221434321");
    StartGame(small);
    boosters().Hint();
    ASSERT_TRUE(board().hintDialog->activeSelf());
    EXPECT_TRUE(board().hintSelectText->activeSelf());
    EXPECT_FALSE(Explanation()->activeSelf());
}

ExplainedStep Removal(Technique technique, std::initializer_list<int> removedFrom, int digit) {
    ExplainedStep s;
    s.technique = technique;
    for (int cell : removedFrom) {
        s.removedFrom.Add(cell);
    }
    s.removedDigits = static_cast<std::uint16_t>(1u << (digit - 1));
    s.digits = s.removedDigits;
    return s;
}

// Rows, columns and boxes from 1; lists joined the language's way; each placeholder where
// the sentence wants it.
TEST(HintExplanationText, EachTechniqueTellsItsPatternInWords) {
    ExplainedStep naked;
    naked.technique = Technique::NakedSingle;
    naked.cell = 9 * 2 + 6;
    naked.digit = 8;
    ExplainedStep pointing = Removal(Technique::Pointing, {9 * 5 + 7}, 3);
    pointing.unit = 18 + 3;
    pointing.secondUnit = 5;
    ExplainedStep claiming = Removal(Technique::BoxLineReduction, {10}, 8);
    claiming.unit = 9 + 0;
    claiming.secondUnit = 18 + 0;
    ExplainedStep triple = Removal(Technique::NakedTriple, {4}, 1);
    triple.unit = 9 + 4;
    triple.digits = 0b1001001;  // 1, 4 and 7
    ExplainedStep hidden = Removal(Technique::HiddenPair, {30}, 5);
    hidden.unit = 3;
    hidden.digits = 0b100000001;  // 1 and 9
    ExplainedStep swordfish = Removal(Technique::Swordfish, {40}, 4);
    swordfish.baseIsRows = false;
    swordfish.baseLines = 0b100010001;   // columns 1, 5 and 9
    swordfish.coverLines = 0b000100110;  // rows 2, 3 and 6
    ExplainedStep wing = Removal(Technique::XYWing, {80}, 5);
    wing.pivot = 0;
    wing.pincers[0] = 8;
    wing.pincers[1] = 72;
    ExplainedStep chain = Removal(Technique::XChain, {12, 60}, 2);
    ExplainedStep sky = Removal(Technique::Skyscraper, {1, 2}, 1);

    const std::pair<ExplainedStep, const char*> cases[] = {
        {naked, "Naked single: 8 is the only number left for the cell in row 3, column 7."},
        {pointing,
         "Pointing: in box 4, 3 can only go in row 6, so no other cell in row 6 can be 3."},
        {claiming,
         "Box/line reduction: in column 1, 8 can only go in box 1, so no other cell in "
         "box 1 can be 8."},
        {triple,
         "Naked triple: three cells in column 5 hold only 1, 4 and 7 between them, so no "
         "other cell in column 5 can take these numbers."},
        {hidden,
         "Hidden pair: in row 4, 1 and 9 fit only in the same two cells, so those cells "
         "can take no other number."},
        {swordfish,
         "Swordfish: in columns 1, 5 and 9, 4 can only go in rows 2, 3 and 6, so no "
         "other cell in rows 2, 3 and 6 can be 4."},
        {wing,
         "XY-wing: whichever number the cell in row 1, column 1 takes, the cell in row 1, "
         "column 9 or the cell in row 9, column 1 is 5, so no cell that sees both can be "
         "5."},
        {chain,
         "X-chain: a chain of 2s, each link a unit where 2 has only two places, shows that "
         "the cell in row 2, column 4 cannot be 2."},
        {sky,
         "Skyscraper: two lines where 1 has only two places, each with one end on a shared "
         "line, show that the cell in row 1, column 2 cannot be 1."},
    };
    for (const auto& [step, expected] : cases) {
        EXPECT_EQ(HintExplanation::StepText(step, -1), expected);
    }
    // The hinted cell being the step's is told as "here"; another hinted cell is not.
    EXPECT_EQ(HintExplanation::StepText(naked, naked.cell),
              "Naked single: 8 is the only number left for this cell.");
    EXPECT_EQ(HintExplanation::StepText(naked, 0), cases[0].second);
}

TEST(HintExplanationText, ABoardWithNoStepSaysSo) {
    sudoku::logic::Grid empty{};
    const HintExplanation none = HintExplanation::ForBoard(empty, -1);
    EXPECT_EQ(none.text, "No technique this game knows finds the next step from here.");
    EXPECT_TRUE(none.markedCells.empty());
}

}  // namespace
}  // namespace gameplay_test
