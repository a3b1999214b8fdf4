#include "gameplay/keyboard_controller.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

using platform::Input;
using platform::KeyCode;

std::string CellName(int r, int c) {
    return GameplayScreenBuilder::CellName(r * 9 + c);
}

// Taps on the built scene's objects reach the board as a player's would.
TEST_F(GameplayTest, TapsOnCellsPadAndBoostersPlayTheGame) {
    StartGame();
    ASSERT_NE(driver().Tap(CellName(0, 0)), nullptr);
    EXPECT_EQ(board().selectedFieldPosition, 0);
    EXPECT_EQ(Played(SoundNumber::CellTap), 1);

    ASSERT_NE(driver().Tap(GameplayScreenBuilder::NumberButtonName(6)), nullptr);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
    EXPECT_EQ(Constants::currentScore, 45);

    driver().Tap("Booster_Undo");
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");

    driver().Tap("Booster_Notes_Off");
    EXPECT_TRUE(board().notesEnabled);
    driver().Tap(GameplayScreenBuilder::NumberButtonName(3));
    EXPECT_EQ(Cell(0, 0)->GetEnabledNotes(), std::vector<int>{2});
    driver().Tap("Booster_Notes_On");
    EXPECT_FALSE(board().notesEnabled);

    driver().Tap(GameplayScreenBuilder::NumberButtonName(2));  // wrong
    EXPECT_EQ(Constants::mistakesAvailable, 2);
    driver().Tap("Booster_Erase");
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");

    driver().Tap("Booster_Hint");
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
    EXPECT_TRUE(Cell(0, 0)->initialySolved);

    driver().Tap(CellName(0, 1));
    EXPECT_EQ(board().selectedFieldPosition, 1);
    driver().Tap("Booster_Hint");
    EXPECT_TRUE(board().hintDialog->activeSelf());
    driver().Tap("HintDialog");
    EXPECT_FALSE(board().hintDialog->activeSelf());

    driver().Tap("Booster_Solution");
    EXPECT_TRUE(board().gameFinished);
    driver().Seconds(5.0f);
    EXPECT_EQ(Played(SoundNumber::BoardSolved), 1);
}

TEST_F(GameplayTest, EveryCellAndPadButtonTakesItsOwnTap) {
    StartGame();
    for (int i = 0; i < 81; ++i) {
        driver().Tap(GameplayScreenBuilder::CellName(i));
        EXPECT_EQ(board().selectedFieldPosition, i);
    }
    Select(0, 0);
    for (int v = 1; v <= 9; ++v) {
        board().numberSelected = -1;
        driver().Tap(GameplayScreenBuilder::NumberButtonName(v));
        EXPECT_EQ(board().numberSelected, v - 1);
    }
}

TEST_F(GameplayTest, TheBoardPausedInPlaceCoversTheCellsAndResumes) {
    StartGame();
    driver().Tap("HUD_Pause");
    EXPECT_TRUE(Constants::gamePaused);
    driver().Tap(CellName(0, 0));
    EXPECT_EQ(board().selectedFieldPosition, -1);
    driver().Tap("PausedCover");
    EXPECT_FALSE(Constants::gamePaused);
    driver().Tap(CellName(0, 0));
    EXPECT_EQ(board().selectedFieldPosition, 0);
}

TEST_F(GameplayTest, HoldingAPadButtonInNumberFirstModeHoldsItsNumberForEveryTappedCell) {
    settings_.numberFirstOn = true;
    settings_.mistakesLimitOn = false;
    StartGame();
    const std::string five = GameplayScreenBuilder::NumberButtonName(5);
    driver().Press(five);
    driver().Seconds(1.2f);  // the focus builds up, then the hold completes
    EXPECT_TRUE(Constants::enableMultipleEntries);
    EXPECT_EQ(board().numberSelected, 4);
    driver().Release(five);
    EXPECT_EQ(board().numberSelected, 4) << "the release changes nothing more";
    driver().Tap(CellName(0, 0));
    driver().Tap(CellName(0, 2));
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "5");
    EXPECT_EQ(Cell(0, 2)->GetShownText(), "5");

    // A short tap on another number drops the held one and enters into the selected cell.
    driver().Tap(GameplayScreenBuilder::NumberButtonName(7));
    EXPECT_FALSE(Constants::enableMultipleEntries);
    driver().Tap(CellName(0, 3));
    EXPECT_EQ(Cell(0, 3)->GetShownText(), "");
    EXPECT_EQ(board().selectedFieldPosition, 3);
    driver().Tap(GameplayScreenBuilder::NumberButtonName(4));
    EXPECT_EQ(Cell(0, 3)->GetShownText(), "4");
}

// ---- keys ----

class KeyboardTest : public GameplayTest {
protected:
    void Ctrl(KeyCode key) {
        Input::PressKey(KeyCode::LeftControl);
        driver().Key(key);
        Input::ReleaseKey(KeyCode::LeftControl);
        driver().Frames(1);
    }
};

TEST_F(KeyboardTest, ArrowsMoveTheSelectionAndStopAtTheEdge) {
    StartGame();
    driver().Key(KeyCode::RightArrow);
    EXPECT_EQ(board().selectedFieldPosition, 0) << "the first move selects the top-left cell";
    driver().Key(KeyCode::RightArrow);
    driver().Key(KeyCode::DownArrow);
    EXPECT_EQ(board().selectedFieldPosition, 10);
    driver().Key(KeyCode::UpArrow);
    driver().Key(KeyCode::UpArrow);
    driver().Key(KeyCode::LeftArrow);
    driver().Key(KeyCode::LeftArrow);
    EXPECT_EQ(board().selectedFieldPosition, 0);
    EXPECT_GE(Played(SoundNumber::CellTap), 1);
}

TEST_F(KeyboardTest, DigitsEraseNotesUndoAndHintGoThroughTheBoard) {
    StartGame();
    driver().Key(KeyCode::DownArrow);  // (0,0)
    driver().Key(KeyCode::Alpha6);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
    driver().Key(KeyCode::Backspace);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");
    driver().Key(KeyCode::N);
    EXPECT_TRUE(board().notesEnabled);
    EXPECT_TRUE(boosters().notesOnOBJ->activeSelf());
    driver().Key(KeyCode::Alpha4);
    driver().Key(KeyCode::Alpha7);
    EXPECT_EQ(Cell(0, 0)->GetEnabledNotes(), (std::vector<int>{3, 6}));
    driver().Key(KeyCode::N);
    driver().Key(KeyCode::Z);  // without Ctrl nothing happens
    EXPECT_EQ(Cell(0, 0)->GetEnabledNotes(), (std::vector<int>{3, 6}));
    // Undo steps back to the last change of a value: the erased 6 comes back.
    Ctrl(KeyCode::Z);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
    EXPECT_TRUE(Cell(0, 0)->GetEnabledNotes().empty());
    driver().Key(KeyCode::Delete);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");
    driver().Key(KeyCode::H);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
    EXPECT_TRUE(Cell(0, 0)->initialySolved);
}

TEST_F(KeyboardTest, KeysRestWhileTheGameIsPausedLostOrStarting) {
    BuildScene();
    board().testBoard = Puzzle();
    screen_.board->SetActive(true);
    driver().Key(KeyCode::RightArrow);
    EXPECT_EQ(board().selectedFieldPosition, -1) << "the opening animation runs";
    driver().Seconds(3.0f);
    Constants::gamePaused = true;
    driver().Key(KeyCode::RightArrow);
    EXPECT_EQ(board().selectedFieldPosition, -1);
    Constants::gamePaused = false;
    Constants::levelFailed = true;
    driver().Key(KeyCode::RightArrow);
    EXPECT_EQ(board().selectedFieldPosition, -1);
    Constants::levelFailed = false;
    driver().Key(KeyCode::RightArrow);
    EXPECT_EQ(board().selectedFieldPosition, 0);
}

TEST_F(KeyboardTest, InNumberFirstModeMovingDropsTheHeldNumberInsteadOfEnteringIt) {
    settings_.numberFirstOn = true;
    StartGame();
    Constants::enableMultipleEntries = true;
    Button(5)->SelectMe();
    driver().Key(KeyCode::RightArrow);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");
    EXPECT_EQ(board().numberSelected, -1);
    EXPECT_EQ(board().selectedFieldPosition, 0);
    driver().Key(KeyCode::Alpha6);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
}

// Number-first entry with the window's pointer and keys: a long press on the pad, or a digit
// key, holds the number for every cell clicked afterwards; a short click enters once.
TEST_F(KeyboardTest, NumberFirstHoldsANumberByLongPressOrDigitKey) {
    settings_.numberFirstOn = true;
    StartGame();
    // Two open cells for each of two values.
    auto cellsOf = [&](int value) {
        std::vector<int> found;
        for (auto [r, c] : EmptyCells()) {
            if (SolutionAt(r, c) == value) {
                found.push_back(r * 9 + c);
            }
        }
        return found;
    };
    const std::vector<int> fives = cellsOf(5);
    const std::vector<int> sevens = cellsOf(7);
    ASSERT_GE(fives.size(), 3u);
    ASSERT_GE(sevens.size(), 2u);
    const std::string pad5 = GameplayScreenBuilder::NumberButtonName(5) + "_Button";
    auto tapCell = [&](int i) {
        ASSERT_NE(driver().Tap(GameplayScreenBuilder::CellName(i)), nullptr) << i;
    };
    auto shown = [&](int i) { return board().fields[static_cast<size_t>(i)]->GetShownText(); };

    // A long press holds 5.
    ASSERT_NE(driver().Press(pad5), nullptr);
    driver().Seconds(1.2f);
    driver().Release(pad5);
    EXPECT_TRUE(Constants::enableMultipleEntries);
    tapCell(fives[0]);
    tapCell(fives[1]);
    EXPECT_EQ(shown(fives[0]), "5");
    EXPECT_EQ(shown(fives[1]), "5");

    // The 7 key holds 7 instead.
    driver().Key(KeyCode::Alpha7);
    tapCell(sevens[0]);
    tapCell(sevens[1]);
    EXPECT_EQ(shown(sevens[0]), "7");
    EXPECT_EQ(shown(sevens[1]), "7");

    // Once nothing is held, a cell click selects and a short pad click enters into it.
    driver().Key(KeyCode::RightArrow);
    EXPECT_FALSE(Constants::enableMultipleEntries);
    tapCell(fives[2]);
    EXPECT_EQ(shown(fives[2]), "");
    ASSERT_NE(driver().Tap(pad5), nullptr);
    EXPECT_EQ(shown(fives[2]), "5");
    EXPECT_FALSE(Constants::enableMultipleEntries);
}

}  // namespace
}  // namespace gameplay_test
