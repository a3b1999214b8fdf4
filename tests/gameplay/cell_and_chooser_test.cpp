#include "gameplay/board_theme.h"
#include "gameplay_fixture.h"
#include "persistence/sudoku_field_save_state.h"
#include "puzzles/choose_level_type.h"
#include "themes/themes_so.h"

namespace gameplay_test {
namespace {

TEST_F(GameplayTest, NotesFormAThreeByThreeGridFromTheTopLeft) {
    StartGame();
    FieldController* cell = Cell(0, 0);
    const float s = cell->gameObject()->rect.sizeDelta.x;
    ASSERT_GT(s, 50.0f);
    platform::GameObject* first = cell->noteTexts[0];
    platform::GameObject* last = cell->noteTexts[8];
    EXPECT_NEAR(first->rect.anchoredPosition.x, -s / 3.0f, 1e-3f);
    EXPECT_NEAR(first->rect.anchoredPosition.y, s / 3.0f, 1e-3f);
    EXPECT_NEAR(last->rect.anchoredPosition.x, s / 3.0f, 1e-3f);
    EXPECT_NEAR(last->rect.anchoredPosition.y, -s / 3.0f, 1e-3f);
    EXPECT_NEAR(first->rect.localScale.x, 0.005f * s, 1e-5f);
    // The scaled square of a note fills its slot exactly.
    EXPECT_NEAR(first->rect.sizeDelta.x * first->rect.localScale.x, s / 3.0f, 1e-3f);
}

TEST_F(GameplayTest, LoadStateRestoresValueAndNotesAndTellsWhetherTheValueChanged) {
    StartGame();
    FieldController* cell = Cell(0, 0);
    SudokuFieldSaveState saved;
    saved.enabledNotes = {1, 4};
    EXPECT_FALSE(cell->LoadState(saved, true)) << "only the notes changed";
    EXPECT_EQ(cell->GetEnabledNotes(), (std::vector<int>{1, 4}));
    saved.enteredNumber = 6;
    saved.finished = true;
    saved.scoreAddedForThatField = true;
    EXPECT_TRUE(cell->LoadState(saved, false));
    EXPECT_EQ(cell->GetShownText(), "6");
    EXPECT_FALSE(cell->scoreAdded) << "the score flag is loaded only when asked";
    EXPECT_FALSE(Cell(0, 1)->LoadState(saved, true)) << "a given ignores snapshots";
    EXPECT_EQ(Cell(0, 1)->GetShownText(), "5");
}

TEST_F(GameplayTest, CellColoursFollowTheirStatesInTheActiveTheme) {
    StartGame();
    const ThemesSO& theme = BoardTheme::Active();
    FieldController* cell = Cell(0, 0);
    cell->SetFieldColor(FieldColorState::SameNumber);
    EXPECT_EQ(cell->mainFieldSprite->image->color, theme.sameNumberColor);
    cell->SetFieldColor(FieldColorState::PartlySelected);
    EXPECT_EQ(cell->mainFieldSprite->image->color, theme.selectedGridFieldState);
    cell->SetFieldColor(FieldColorState::CellCheckIncorrect);
    EXPECT_EQ(cell->mainFieldSprite->image->color, theme.cellIncorrectColor);
    cell->SetTextColor(FieldTextColorState::Error);
    EXPECT_EQ(cell->fieldText->text->color, theme.gameplayMistakes);
    cell->SetTextColor(FieldTextColorState::Selected);
    EXPECT_EQ(cell->fieldText->text->color, theme.rightNumberText);
    ASSERT_GE(cell->gridLines.size(), 4u);
    EXPECT_EQ(cell->gridLines[0]->image->color.a, 0.5f);
    EXPECT_EQ(cell->gridLines[3]->image->color, theme.gridLineGameplay);
    // Given digits are drawn heavier than the player's.
    EnterRight(0, 0);
    EXPECT_NE(Cell(0, 1)->fieldText->text->font, Cell(0, 0)->fieldText->text->font);
    // Once the selection moves on, the player's digit keeps the entered colour and the
    // puzzle's keep theirs, so the two stay apart.
    Cell(0, 0)->SetTextColor(FieldTextColorState::Normal);
    Cell(0, 1)->SetTextColor(FieldTextColorState::Normal);
    EXPECT_EQ(Cell(0, 0)->fieldText->text->color, theme.rightNumberText);
    EXPECT_EQ(Cell(0, 1)->fieldText->text->color, theme.gameplayNormalNumbers);
    EXPECT_NE(theme.rightNumberText, theme.gameplayNormalNumbers);
}

TEST_F(GameplayTest, TheOfferedCellCheckMarksEveryCellWithoutItsSolution) {
    StartGame();
    EnterRight(0, 0);
    Enter(0, 2, 5);
    board().UseCellCheck();
    EXPECT_EQ(Cell(0, 2)->colorState, FieldColorState::CellCheckIncorrect);
    EXPECT_EQ(Cell(0, 3)->colorState, FieldColorState::CellCheckIncorrect) << "empty cells too";
    EXPECT_NE(Cell(0, 0)->colorState, FieldColorState::CellCheckIncorrect);
    EXPECT_NE(Cell(0, 1)->colorState, FieldColorState::CellCheckIncorrect);
    EXPECT_FALSE(board().cellCheckInProgress);
}

// ---- the board-kind chooser ----

class ChooserTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        BuildScene();
        chooser_ = scene_->root()->AddChild("Chooser")->AddComponent<ChooseLevelType>();
        chooser_->boardManager = &board();
    }
    ChooseLevelType* chooser_ = nullptr;
};

TEST_F(ChooserTest, EachKindLoadsItsTestBoardAndHidesTheChooser) {
    BoardLibrary::Register("Overlapping8x8/board_1", Puzzle());
    chooser_->ChooseType(static_cast<int>(ChooseLevelType::TypesToChoose::Overlapping8x8));
    EXPECT_TRUE(screen_.board->activeSelf());
    EXPECT_FALSE(chooser_->gameObject()->activeSelf());
}

TEST_F(ChooserTest, TheStandardKindDealsARandomIntermediateBoard) {
    ScriptRandom({42});
    BoardLibrary::Register("Standard9x9/intermediate/board_42", Puzzle());
    chooser_->ChooseType(static_cast<int>(ChooseLevelType::TypesToChoose::Standard9x9));
    EXPECT_TRUE(screen_.board->activeSelf());
}

TEST_F(ChooserTest, TheTwoGridKindUsesTheConfiguredBoardAndABadKindIsRefused) {
    chooser_->ChooseType(static_cast<int>(ChooseLevelType::TypesToChoose::TwoDoku));
    EXPECT_TRUE(platform::Log::Contains("board error", platform::LogLevel::Error));
    EXPECT_FALSE(screen_.board->activeSelf());
    chooser_->twoDokuBoard = Puzzle();
    chooser_->ChooseType(static_cast<int>(ChooseLevelType::TypesToChoose::TwoDoku));
    EXPECT_TRUE(screen_.board->activeSelf());
    platform::Log::Clear();
    chooser_->ChooseType(12);
    EXPECT_TRUE(platform::Log::Contains("No board kind 12", platform::LogLevel::Error));
}

TEST_F(ChooserTest, RestartLoadsTheConfiguredSceneOrLogs) {
    chooser_->Restart();
    EXPECT_TRUE(platform::Log::Contains("no scene to restart", platform::LogLevel::Error));
    bool built = false;
    chooser_->restartScene = [&built](platform::Scene& scene) {
        built = true;
        scene.root()->AddChild("Rebuilt");
    };
    chooser_->Restart();
    driver().Frames(1);
    EXPECT_TRUE(built);
    EXPECT_NE(scene_->Find("Rebuilt"), nullptr);
}

}  // namespace
}  // namespace gameplay_test
