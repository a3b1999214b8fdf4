#include "gameplay/board_theme.h"
#include "gameplay/hint_listener.h"
#include "gameplay/solution_listener.h"
#include "gameplay_fixture.h"
#include "themes/themes_so.h"

namespace gameplay_test {
namespace {

class BoostersTest : public GameplayTest {
protected:
    void FillAllBut(int leave) {
        auto cells = EmptyCells();
        for (size_t i = 0; i + static_cast<size_t>(leave) < cells.size(); ++i) {
            EnterRight(cells[i].first, cells[i].second);
        }
    }
    std::pair<int, int> LastEmpty() { return EmptyCells().back(); }
};

// ---- undo ----

TEST_F(BoostersTest, UndoBringsNotesBackThenRemovesTheNotesAtOnce) {
    StartGame();
    board().notesEnabled = true;
    Enter(0, 0, 1);
    Enter(0, 0, 2);
    Enter(0, 0, 3);
    board().notesEnabled = false;
    EnterRight(0, 0);
    EXPECT_EQ(SavedSnapshots(), 5);

    boosters().Undo();
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");
    EXPECT_EQ(Cell(0, 0)->GetEnabledNotes(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(SavedSnapshots(), 4);
    EXPECT_EQ(Button(6)->countText->text->text,
              std::to_string(9 - 1 -
                             std::count_if(board().fields.begin(), board().fields.end(),
                                           [](FieldController* f) {
                                               return f->initialySolved && f->solvedValue == 6;
                                           }) +
                             1));

    boosters().Undo();
    EXPECT_TRUE(Cell(0, 0)->GetEnabledNotes().empty());
    EXPECT_EQ(SavedSnapshots(), 1);
    boosters().Undo();  // only the first snapshot is left
    EXPECT_EQ(SavedSnapshots(), 1);
}

TEST_F(BoostersTest, UndoKeepsTheEarnedScoreFlagSoReEnteringEarnsNothing) {
    StartGame();
    EnterRight(0, 0);
    boosters().Undo();
    EXPECT_TRUE(Cell(0, 0)->scoreAdded);
    EnterRight(0, 0);
    EXPECT_EQ(Constants::currentScore, 45);
}

TEST_F(BoostersTest, UndoAndEraserAreMarkedOnHardOnly) {
    settings_.difficultySelected = DifficultySelected::Easy;
    StartGame();
    EnterRight(0, 0);
    boosters().Undo();
    Select(0, 0);
    boosters().Erase();
    EXPECT_FALSE(Constants::usedUndo);
    EXPECT_FALSE(Constants::usedEraser);
    settings_.difficultySelected = DifficultySelected::Hard;
    boosters().Undo();
    boosters().Erase();
    EXPECT_TRUE(Constants::usedUndo);
    EXPECT_TRUE(Constants::usedEraser);
}

// ---- eraser ----

TEST_F(BoostersTest, TheEraserClearsTheSelectedCellButKeepsItsNotesAndScoreFlag) {
    StartGame();
    boosters().Erase();  // nothing selected: nothing happens
    EXPECT_EQ(SavedSnapshots(), 1);
    EnterRight(0, 0);
    boosters().Erase();
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");
    EXPECT_FALSE(Cell(0, 0)->fieldFinished);
    EXPECT_TRUE(Cell(0, 0)->scoreAdded);
    EXPECT_TRUE(platform::Log::Contains("Used Eraser - Field cleared!"));
}

// ---- notes button ----

TEST_F(BoostersTest, TheNotesButtonSwapsItsFacesAndTheMode) {
    StartGame();
    EXPECT_TRUE(boosters().notesOffOBJ->activeSelf());
    EXPECT_FALSE(boosters().notesOnOBJ->activeSelf());
    boosters().ToggleNotes();
    EXPECT_TRUE(board().notesEnabled);
    EXPECT_TRUE(boosters().notesOnOBJ->activeSelf());
    EXPECT_FALSE(boosters().notesOffOBJ->activeSelf());
    boosters().Notes(false);
    EXPECT_FALSE(board().notesEnabled);
}

// ---- hint ----

TEST_F(BoostersTest, AHintWithoutAUsableCellShowsTheHintPanelOnly) {
    StartGame();
    boosters().Hint();
    EXPECT_TRUE(board().hintDialog->activeSelf());
    EXPECT_EQ(SavedSnapshots(), 1);
    Select(0, 1);  // a given: still nothing to hint
    EXPECT_FALSE(board().hintDialog->activeSelf()) << "the next selection closes it";
    boosters().Hint();
    EXPECT_TRUE(board().hintDialog->activeSelf());
    EnterRight(0, 0);
    boosters().Hint();  // the cell already holds its solution
    EXPECT_EQ(Constants::currentScore, 45);
}

TEST_F(BoostersTest, AHintFillsScoresLocksAndSavesAndTheBadgeStaysUnlimited) {
    StartGame();
    driver().Seconds(0.2f);  // the badges have subscribed
    HintListener* listener = screen_.hintListener;
    const int refreshes = listener->refreshCount();
    Select(0, 0);
    boosters().Hint();
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
    EXPECT_TRUE(Cell(0, 0)->initialySolved);
    EXPECT_EQ(Constants::currentScore, 45);
    EXPECT_EQ(SavedSnapshots(), 2);
    EXPECT_EQ(listener->refreshCount(), refreshes + 1);
    EXPECT_TRUE(listener->unlimitedIco->activeSelf());
    for (platform::GameObject* badge : listener->badgeObjects) {
        EXPECT_FALSE(badge->activeSelf());
    }
    boosters().Erase();
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6") << "a hinted cell is locked";
    boosters().Undo();
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6") << "and survives undo";
}

TEST_F(BoostersTest, AHintReplacesAWrongValueWithoutAMistake) {
    StartGame();
    Enter(0, 0, 5);
    EXPECT_EQ(Constants::mistakesAvailable, 2);
    boosters().Hint();
    EXPECT_EQ(Cell(0, 0)->enteredValue, 6);
    EXPECT_EQ(Constants::mistakesAvailable, 2);
}

// ---- the solved board ----

TEST_F(BoostersTest, TheLastCorrectEntryWinsOnceWithBonusStatisticsAndTheWonWave) {
    StartGame();
    FillAllBut(1);
    EXPECT_FALSE(board().gameFinished);
    auto [r, c] = LastEmpty();
    const int before = Constants::currentScore;
    Constants::currentTime = 602;  // 10 min 2 s
    board().scoreTimer = 0;
    EnterRight(r, c);
    EXPECT_TRUE(board().gameFinished);
    EXPECT_EQ(Constants::currentScore, before + 120 + 2995);
    EXPECT_TRUE(platform::Log::Contains("Add bonus score --> 2995"));
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("WinsWithoutMistake_Easy"), 1);
    EXPECT_TRUE(board().animatingSolvedBoard);

    // The record goes with the win, before the wave: a finished game is never continued.
    EXPECT_FALSE(PlayerPrefs::HasKey("allSavedStates"));
    EXPECT_FALSE(PlayerPrefs::HasKey("LastSavedBoardNumber"));

    // The wave: every cell flashes, one after another.
    driver().Seconds(3.0f);  // the wave has reached the last cell
    EXPECT_EQ(Played(SoundNumber::BoardSolved), 0);
    EXPECT_TRUE(Constants::gameStarted);

    driver().Seconds(2.1f);
    EXPECT_EQ(Played(SoundNumber::BoardSolved), 1);
    EXPECT_FALSE(Constants::gameStarted);
    for (FieldController* cell : board().fields) {
        EXPECT_EQ(cell->mainFieldSprite->image->color, BoardTheme::Active().selectedGridFieldState)
            << "the solved board stays shaded";
    }

    // Later taps, pad entries and boosters do nothing.
    const int score = Constants::currentScore;
    const int selected = board().selectedFieldPosition;
    Select(0, 0);
    EXPECT_EQ(board().selectedFieldPosition, selected);
    board().NumberEntered(SolutionAt(r, c) - 1);
    EXPECT_EQ(Cell(r, c)->GetShownText(), std::to_string(SolutionAt(r, c)));
    boosters().Undo();
    boosters().Erase();
    EXPECT_EQ(Cell(r, c)->GetShownText(), std::to_string(SolutionAt(r, c)));
    EXPECT_EQ(Constants::currentScore, score);
    EXPECT_FALSE(PlayerPrefs::HasKey("allSavedStates")) << "the won game is not saved again";
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 1);
}

TEST_F(BoostersTest, AWinAfterAMistakeIsNotAWinWithoutMistakes) {
    StartGame();
    Enter(0, 0, 5);
    FillAllBut(0);
    EXPECT_TRUE(board().gameFinished);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("WinsWithoutMistake_Easy"), 0);
}

TEST_F(BoostersTest, ADailyWinKeepsTheOrdinarySaveAndItsOwnTimeSetsTheBonus) {
    PlayerPrefs::SetString("allSavedStates", "kept");
    settings_.isDailySudoku = true;
    StartGame();
    FillAllBut(1);
    Constants::currentTime = 5;
    Constants::currentTime_Daily = 1200;
    auto [r, c] = LastEmpty();
    EnterRight(r, c);
    EXPECT_TRUE(platform::Log::Contains("Add bonus score --> 2400"));
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 0) << "daily games are not counted";
    driver().Seconds(5.0f);
    EXPECT_EQ(PlayerPrefs::GetString("allSavedStates"), "kept");
}

TEST_F(BoostersTest, AFullButWrongBoardWithTheLimitOffShowsThePanelAndMarksTheWrongCell) {
    settings_.mistakesLimitOn = false;
    StartGame();
    auto cells = EmptyCells();
    // Swap two values of one row so every value still stands nine times.
    auto [r0, c0] = cells[0];
    auto [r1, c1] = cells[1];
    ASSERT_EQ(r0, r1);
    Enter(r0, c0, SolutionAt(r1, c1));
    Enter(r1, c1, SolutionAt(r0, c0));
    for (size_t i = 2; i + 1 < cells.size(); ++i) {
        EnterRight(cells[i].first, cells[i].second);
    }
    EXPECT_FALSE(board().notAllFieldsAreGoodScreen->activeSelf());
    EnterRight(cells.back().first, cells.back().second);
    EXPECT_TRUE(board().notAllFieldsAreGoodScreen->activeSelf());
    EXPECT_FALSE(board().gameFinished);
    EXPECT_EQ(Cell(r0, c0)->textColorState, FieldTextColorState::Error);
    EXPECT_EQ(Cell(r1, c1)->textColorState, FieldTextColorState::Error);
}

// ---- the solution ----

TEST_F(BoostersTest, TheSolutionFinishesTheBoardAfterASecondAndCostsThisGame1000Points) {
    StartGame();
    FillAllBut(20);
    Enter(EmptyCells().back().first, EmptyCells().back().second, 1 + SolutionAt(8, 8) % 9);
    const int score = Constants::currentScore;
    ASSERT_GE(score, 1000);
    driver().Seconds(0.2f);
    const int refreshes = screen_.solutionListener->refreshCount();
    boosters().Solution();  // no screen flow: nobody to ask, the solution is used at once
    EXPECT_TRUE(board().gameFinished);
    EXPECT_FALSE(PlayerPrefs::GetBool(BoardManager::kSolutionDialogShownKey));
    EXPECT_EQ(screen_.solutionListener->refreshCount(), refreshes + 1);
    Select(0, 0);
    EXPECT_EQ(Played(SoundNumber::SolutionReveal), 0);

    driver().Seconds(1.05f);
    EXPECT_EQ(Played(SoundNumber::SolutionReveal), 1);
    EXPECT_EQ(Constants::currentScore, score - 1000);
    EXPECT_FALSE(board().usedSolution);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("allSavedStates"));
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(Cell(r, c)->GetShownText(), std::to_string(SolutionAt(r, c)));
        }
    }
    // The revealed digits fade in; the ones that stood stay as they were.
    const auto last = EmptyCells().back();
    EXPECT_NE(Cell(last.first, last.second)->fieldText->text->color,
              BoardTheme::Active().gameplayNormalNumbers);
    driver().Seconds(4.0f);
    EXPECT_EQ(Cell(last.first, last.second)->fieldText->text->color,
              BoardTheme::Active().gameplayNormalNumbers);
    EXPECT_EQ(Played(SoundNumber::BoardSolved), 1);
    EXPECT_FALSE(Constants::gameStarted);

    // The next game's solve bonus is whole.
    StartGame();
    EXPECT_FALSE(board().usedSolution);
}

TEST_F(BoostersTest, TheSolutionOnAFullButWrongBoardRevealsWithoutTheWrongBoardPanel) {
    settings_.mistakesLimitOn = false;
    StartGame();
    auto cells = EmptyCells();
    Enter(cells[0].first, cells[0].second, SolutionAt(cells[1].first, cells[1].second));
    Enter(cells[1].first, cells[1].second, SolutionAt(cells[0].first, cells[0].second));
    for (size_t i = 2; i < cells.size(); ++i) {
        EnterRight(cells[i].first, cells[i].second);
    }
    ASSERT_TRUE(board().notAllFieldsAreGoodScreen->activeSelf());
    board().notAllFieldsAreGoodScreen->SetActive(false);
    boosters().Solution();
    EXPECT_FALSE(board().notAllFieldsAreGoodScreen->activeSelf());
    driver().Seconds(1.2f);
    EXPECT_EQ(Cell(cells[0].first, cells[0].second)->GetShownText(),
              std::to_string(SolutionAt(cells[0].first, cells[0].second)));
}

TEST_F(BoostersTest, ARecordCellInAStatePlayDoesNotUseStartsEmpty) {
    BoardSO record = Puzzle();
    record.listOfFields[1].fieldState = FieldState::SolvedCorrectly;
    StartGame(record);
    EXPECT_EQ(Cell(0, 1)->GetShownText(), "");
    EXPECT_FALSE(Cell(0, 1)->fieldFinished);
    EXPECT_TRUE(platform::Log::Contains("state play does not use", platform::LogLevel::Error));
}

TEST_F(BoostersTest, ASecondSolutionPressDuringTheRevealChangesNothing) {
    StartGame();
    boosters().Solution();
    boosters().Solution();
    boosters().UsedSolution();
    driver().Seconds(1.1f);
    EXPECT_EQ(Played(SoundNumber::SolutionReveal), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 1);
}

// ---- completed rows, columns and boxes ----

TEST_F(BoostersTest, CompletingARowFlashesItsOtherCellsOneAfterAnother) {
    StartGame();
    // Row 0 misses (0,0), (0,2), (0,3), (0,6).
    EnterRight(0, 0);
    EnterRight(0, 2);
    EnterRight(0, 3);
    driver().Seconds(0.5f);
    board().alreadyAnimatedFields.clear();
    Select(0, 6);
    driver().Seconds(0.2f);  // the check of the selection found the row open
    board().NumberEntered(SolutionAt(0, 6) - 1);
    driver().Seconds(0.1f + 1.0f / 60.0f);  // the check ran; the first cell has started
    const platform::Color shaded = BoardTheme::Active().selectedGridFieldState;
    EXPECT_NE(Cell(0, 0)->mainFieldSprite->image->color, shaded);
    EXPECT_EQ(Cell(0, 8)->mainFieldSprite->image->color, shaded) << "not yet started";
    driver().Seconds(0.5f);
    int listed = 0;
    for (int c = 0; c < 9; ++c) {
        listed += static_cast<int>(std::count(board().alreadyAnimatedFields.begin(),
                                              board().alreadyAnimatedFields.end(), Cell(0, c)));
    }
    EXPECT_EQ(listed, 9) << "the selected cell is listed too";
    EXPECT_NE(Cell(0, 8)->mainFieldSprite->image->color, shaded) << "the last one is flashing";
    driver().Seconds(1.0f);
    EXPECT_EQ(Cell(0, 8)->mainFieldSprite->image->color, shaded);
    EXPECT_EQ(Cell(0, 6)->colorState, FieldColorState::Selected);

    // Selecting a flashed cell starts no new check.
    const size_t count = board().alreadyAnimatedFields.size();
    Select(0, 1);
    driver().Seconds(1.0f);
    EXPECT_EQ(board().alreadyAnimatedFields.size(), count);
}

TEST_F(BoostersTest, ARowWithAWrongValueOrHighlightOffFlashesNothing) {
    settings_.mistakesLimitOn = false;
    StartGame();
    EnterRight(0, 0);
    EnterRight(0, 2);
    Enter(0, 3, 9);  // wrong
    EnterRight(0, 6);
    driver().Seconds(1.0f);
    EXPECT_TRUE(
        std::none_of(board().alreadyAnimatedFields.begin(), board().alreadyAnimatedFields.end(),
                     [this](FieldController* f) { return f->xCoord == 0 && f->yCoord == 8; }));

    settings_.highlightAreasOn = false;
    board().RefreshSettings();
    board().alreadyAnimatedFields.clear();
    EnterRight(0, 3);
    driver().Seconds(1.0f);
    EXPECT_TRUE(board().alreadyAnimatedFields.empty());
}

}  // namespace
}  // namespace gameplay_test
