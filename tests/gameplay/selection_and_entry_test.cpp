#include <set>

#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

bool SameUnit(int r1, int c1, int r2, int c2) {
    return r1 == r2 || c1 == c2 || (r1 / 3 == r2 / 3 && c1 / 3 == c2 / 3);
}

// A value that no given of the cell's row, column or box shows (so entering it there is a
// mistake the board does not show), if any.
int HiddenWrongValue(int r, int c) {
    std::set<int> seen;
    for (int rr = 0; rr < 9; ++rr) {
        for (int cc = 0; cc < 9; ++cc) {
            if (GivenAt(rr, cc) && SameUnit(rr, cc, r, c)) {
                seen.insert(SolutionAt(rr, cc));
            }
        }
    }
    for (int v = 1; v <= 9; ++v) {
        if (v != SolutionAt(r, c) && !seen.contains(v)) {
            return v;
        }
    }
    return 0;
}

TEST_F(GameplayTest, SelectingAGivenShadesItsUnitsAndEveryEqualDigit) {
    StartGame();
    Select(0, 1);  // a given 5
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            FieldColorState state = Cell(r, c)->colorState;
            if (r == 0 && c == 1) {
                EXPECT_EQ(state, FieldColorState::Selected);
                EXPECT_EQ(Cell(r, c)->textColorState, FieldTextColorState::Selected);
            } else if (Cell(r, c)->GetShownText() == "5") {
                EXPECT_EQ(state, FieldColorState::SameNumber) << r << "," << c;
            } else if (SameUnit(r, c, 0, 1)) {
                EXPECT_EQ(state, FieldColorState::PartlySelected) << r << "," << c;
            } else {
                EXPECT_EQ(state, FieldColorState::Normal) << r << "," << c;
            }
        }
    }
    EXPECT_EQ(board().selectedFieldPosition, 1);
}

TEST_F(GameplayTest, SelectingAnEmptyCellShadesNoEqualDigits) {
    StartGame();
    Select(4, 2);
    for (FieldController* cell : board().fields) {
        EXPECT_NE(cell->colorState, FieldColorState::SameNumber);
    }
}

TEST_F(GameplayTest, WithHighlightOffOnlyTheCellAndEqualDigitsAreShaded) {
    settings_.highlightAreasOn = false;
    StartGame();
    Select(0, 1);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            FieldColorState state = Cell(r, c)->colorState;
            EXPECT_NE(state, FieldColorState::PartlySelected);
            if (Cell(r, c)->GetShownText() == "5" && !(r == 0 && c == 1)) {
                EXPECT_EQ(state, FieldColorState::SameNumber);
            }
        }
    }
}

TEST_F(GameplayTest, ACorrectEntryScoresRemovesItsNotesRenewsCountsAndSaves) {
    StartGame();
    // Notes of 6 in the row, the column and the box of (0,0), and one far away.
    board().notesEnabled = true;
    Enter(0, 2, 6);
    Enter(1, 0, 6);
    Enter(1, 1, 6);
    Enter(4, 2, 6);
    Enter(0, 0, 3);  // another note on the cell itself
    board().notesEnabled = false;
    const int before = std::stoi(Button(6)->countText->text->text);

    EnterRight(0, 0);  // 6
    FieldController* cell = Cell(0, 0);
    EXPECT_EQ(cell->GetShownText(), "6");
    EXPECT_TRUE(cell->fieldFinished);
    EXPECT_TRUE(cell->scoreAdded);
    EXPECT_TRUE(cell->GetEnabledNotes().empty());
    EXPECT_FALSE(Cell(0, 2)->IsNoteShown(5));
    EXPECT_FALSE(Cell(1, 0)->IsNoteShown(5));
    EXPECT_FALSE(Cell(1, 1)->IsNoteShown(5));
    EXPECT_TRUE(Cell(4, 2)->IsNoteShown(5));
    EXPECT_EQ(Constants::currentScore, 45);
    EXPECT_EQ(hud().scoreText->text->text, "45");
    EXPECT_EQ(Button(6)->countText->text->text, std::to_string(before - 1));
    EXPECT_EQ(SavedSnapshots(), 7);  // the first, five notes, the entry
    EXPECT_TRUE(PlayerPrefs::HasKey("allSavedStates"));
}

TEST_F(GameplayTest, WithAutoRemoveOffNotesStayAfterAnEntry) {
    settings_.autoRemoveNotesOn = false;
    StartGame();
    board().notesEnabled = true;
    Enter(0, 2, 6);
    board().notesEnabled = false;
    EnterRight(0, 0);
    EXPECT_TRUE(Cell(0, 2)->IsNoteShown(5));
}

TEST_F(GameplayTest, ObviousAndHiddenMistakesBothCostAHeart) {
    StartGame();
    int raised = 0;
    board().MistakeHappened.Subscribe([&] { ++raised; });

    // (0,1) holds a given 5 in the same row: the board shows the mistake.
    EXPECT_FALSE(board().CheckValidEntry(Cell(0, 0), 5));
    Enter(0, 0, 5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Constants::mistakesAvailable, 2);
    EXPECT_EQ(Cell(0, 0)->textColorState, FieldTextColorState::Error);
    EXPECT_FALSE(Cell(0, 0)->scoreAdded);
    EXPECT_EQ(Constants::currentScore, 0);

    int hr = -1, hc = -1, hidden = 0;
    for (auto [r, c] : EmptyCells()) {
        if (r > 0 && HiddenWrongValue(r, c) != 0) {
            hr = r;
            hc = c;
            hidden = HiddenWrongValue(r, c);
            break;
        }
    }
    ASSERT_NE(hidden, 0);
    EXPECT_TRUE(board().CheckValidEntry(Cell(hr, hc), hidden));
    Enter(hr, hc, hidden);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Constants::mistakesAvailable, 1);
    driver().Seconds(0.6f);  // the lost hearts have faded
    EXPECT_TRUE(hud().hearts[0]->activeSelf());
    EXPECT_FALSE(hud().hearts[1]->activeSelf());
    EXPECT_FALSE(hud().hearts[2]->activeSelf());
    EXPECT_EQ(hud().hearts[2]->rect.localScale.x, 1.0f);
}

TEST_F(GameplayTest, WithTheLimitOffAWrongEntryShowsAsEnteredAndCostsNothing) {
    settings_.mistakesLimitOn = false;
    StartGame();
    int raised = 0;
    board().MistakeHappened.Subscribe([&] { ++raised; });
    Enter(0, 0, 5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Cell(0, 0)->textColorState, FieldTextColorState::Selected);
    EXPECT_EQ(Constants::mistakesAvailable, 3);
    EXPECT_FALSE(hud().mistakesObj->activeSelf());
}

TEST_F(GameplayTest, ThreeMistakesLoseTheGameATenthOfASecondLater) {
    StartGame();
    Enter(0, 0, 5);
    Enter(0, 0, 1);
    EXPECT_EQ(Played(SoundNumber::GameLost), 0);
    Enter(0, 0, 7);
    EXPECT_EQ(Constants::mistakesAvailable, 0);
    EXPECT_TRUE(hud().IsInvoking("DelayGameOver"));
    EXPECT_EQ(Played(SoundNumber::GameLost), 0);
    driver().Seconds(0.15f);
    EXPECT_EQ(Played(SoundNumber::GameLost), 1);
    EXPECT_TRUE(platform::Log::Contains("No screen flow"));
}

TEST_F(GameplayTest, EnteringTheShownNumberAgainEmptiesTheCell) {
    StartGame();
    EnterRight(0, 0);
    const std::string count = Button(6)->countText->text->text;
    board().NumberEntered(5);  // 6 again into the selected cell
    EXPECT_FALSE(Cell(0, 0)->fieldFinished);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");
    EXPECT_EQ(std::stoi(Button(6)->countText->text->text), std::stoi(count) + 1);
    EXPECT_TRUE(Cell(0, 0)->scoreAdded) << "the earned score stays earned";
    board().NumberEntered(5);
    EXPECT_EQ(Constants::currentScore, 45) << "a cell scores only once";
}

TEST_F(GameplayTest, AFinishedCellTakesAnotherNumberOverItsOwn) {
    StartGame();
    Enter(0, 0, 2);  // wrong
    EnterRight(0, 0);
    EXPECT_EQ(Cell(0, 0)->enteredValue, 6);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
}

TEST_F(GameplayTest, GivenCellsRefuseEntriesNotesAndTheEraser) {
    StartGame();
    Enter(0, 1, 3);
    EXPECT_EQ(Cell(0, 1)->GetShownText(), "5");
    EXPECT_TRUE(platform::Log::Contains("initialySolved"));
    board().notesEnabled = true;
    Enter(0, 1, 3);
    EXPECT_TRUE(Cell(0, 1)->GetEnabledNotes().empty());
    board().notesEnabled = false;
    boosters().Erase();
    EXPECT_EQ(Cell(0, 1)->GetShownText(), "5");
}

TEST_F(GameplayTest, NotesToggleAndSaveButNeverOnAFinishedCell) {
    StartGame();
    board().notesEnabled = true;
    const int saved = SavedSnapshots();
    Enter(0, 0, 5);
    EXPECT_EQ(Cell(0, 0)->GetEnabledNotes(), std::vector<int>{4});
    Enter(0, 0, 5);
    EXPECT_TRUE(Cell(0, 0)->GetEnabledNotes().empty());
    EXPECT_EQ(SavedSnapshots(), saved + 2);
    board().notesEnabled = false;
    EnterRight(0, 2);
    board().notesEnabled = true;
    const int afterEntry = SavedSnapshots();
    Enter(0, 2, 1);
    EXPECT_TRUE(Cell(0, 2)->GetEnabledNotes().empty());
    EXPECT_EQ(SavedSnapshots(), afterEntry);
}

TEST_F(GameplayTest, APadTapWithNoSelectedCellChangesNothing) {
    StartGame();
    board().NumberEntered(2);
    EXPECT_EQ(SavedSnapshots(), 1);
    EXPECT_EQ(board().numberSelected, 2);
}

TEST_F(GameplayTest, ChangingASettingDropsTheSelection) {
    StartGame();
    Select(0, 0);
    board().RefreshSettings();
    EXPECT_EQ(board().selectedField, nullptr);
    EXPECT_EQ(board().selectedFieldPosition, -1);
    EXPECT_EQ(Cell(0, 0)->colorState, FieldColorState::Normal);
    board().NumberEntered(5);
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "");
}

// ---- number pad counts ----

TEST_F(GameplayTest, PadCountsReachZeroWrongCopiesIncludedAndTheEraserGivesOneBack) {
    settings_.mistakesLimitOn = false;
    StartGame();
    // Fill every empty cell whose solution is 1 with 1, and one more empty cell wrongly.
    std::vector<std::pair<int, int>> ones;
    std::pair<int, int> other{-1, -1};
    for (auto [r, c] : EmptyCells()) {
        if (SolutionAt(r, c) == 1) {
            ones.emplace_back(r, c);
        } else if (other.first < 0) {
            other = {r, c};
        }
    }
    ASSERT_GE(ones.size(), 2u);
    // Leave one real 1 open and put a wrong 1 elsewhere: nine copies stand.
    for (size_t i = 0; i + 1 < ones.size(); ++i) {
        Enter(ones[i].first, ones[i].second, 1);
    }
    Enter(other.first, other.second, 1);
    EXPECT_EQ(Button(1)->countText->text->text, "0");
    EXPECT_FALSE(Button(1)->numberEnabled);
    EXPECT_FALSE(Button(1)->activeObj->activeSelf());
    EXPECT_TRUE(Button(1)->inactiveObj->activeSelf());

    auto last = ones.back();
    Enter(last.first, last.second, 1);
    EXPECT_EQ(Cell(last.first, last.second)->GetShownText(), "");
    EXPECT_TRUE(platform::Log::Contains("vec je uneo previse istih brojeva"));

    Select(other.first, other.second);
    boosters().Erase();
    EXPECT_EQ(Button(1)->countText->text->text, "1");
    EXPECT_TRUE(Button(1)->numberEnabled);
    EXPECT_TRUE(Button(1)->activeObj->activeSelf());
}

TEST_F(GameplayTest, CountAndHideOffShowsTheFaceWithoutCounts) {
    settings_.countAndHideUsedOn = false;
    StartGame();
    EXPECT_FALSE(Button(3)->countAndHideObj->activeSelf());
    EXPECT_TRUE(Button(3)->noCountObj->activeSelf());
}

// ---- number-first entry ----

TEST_F(GameplayTest, NumberFirstWithAHeldNumberFillsEveryTappedCell) {
    settings_.numberFirstOn = true;
    settings_.mistakesLimitOn = false;
    StartGame();
    EXPECT_EQ(board().typeOfSolving, TypeOfSolving::NumberFirst);
    // What a long press on pad button 5 does.
    Constants::enableMultipleEntries = true;
    Button(5)->SelectMe();
    EXPECT_EQ(board().numberSelected, 4);
    EXPECT_EQ(Button(3)->myText->text->color.a, 0.3f);
    EXPECT_EQ(Button(5)->myText->text->color.a, 1.0f);

    const auto empty = EmptyCells();
    for (int i = 0; i < 4; ++i) {
        board().FieldClicked(empty[static_cast<size_t>(i)].first,
                             empty[static_cast<size_t>(i)].second, false);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cell(empty[static_cast<size_t>(i)].first, empty[static_cast<size_t>(i)].second)
                      ->GetShownText(),
                  "5");
    }
    EXPECT_EQ(board().selectedField, nullptr);

    board().notesEnabled = true;
    for (int i = 4; i < 8; ++i) {
        board().FieldClicked(empty[static_cast<size_t>(i)].first,
                             empty[static_cast<size_t>(i)].second, false);
    }
    for (int i = 4; i < 8; ++i) {
        EXPECT_EQ(Cell(empty[static_cast<size_t>(i)].first, empty[static_cast<size_t>(i)].second)
                      ->GetEnabledNotes(),
                  std::vector<int>{4});
    }
}

TEST_F(GameplayTest, NumberFirstWithoutAHeldNumberEntersIntoTheTappedCell) {
    settings_.numberFirstOn = true;
    StartGame();
    board().FieldClicked(0, 0, false);
    EXPECT_EQ(board().selectedField, Cell(0, 0));
    Button(6)->SelectMe();  // a short press: the release enters the value once
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
    Button(6)->SelectMe();  // the same press again: the focus is taken, nothing more
    EXPECT_EQ(Cell(0, 0)->GetShownText(), "6");
}

TEST_F(GameplayTest, DeselectingAllNumbersDropsTheHeldNumber) {
    settings_.numberFirstOn = true;
    settings_.underlineOn = true;
    StartGame();
    Constants::enableMultipleEntries = true;
    Button(2)->SelectMe();
    EXPECT_TRUE(Button(2)->IsSelected());
    board().DeselectAllNumbers();
    EXPECT_EQ(board().numberSelected, -1);
    EXPECT_FALSE(Button(2)->IsSelected());
    EXPECT_EQ(Button(7)->myText->text->color.a, 1.0f);
}

}  // namespace
}  // namespace gameplay_test
