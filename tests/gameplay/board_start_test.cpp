#include <algorithm>

#include "gameplay/board_theme.h"
#include "gameplay_fixture.h"
#include "themes/themes_so.h"

namespace gameplay_test {
namespace {

using platform::Color;

TEST_F(GameplayTest, StartShowsTheGivensCountsTheHeaderAndAFirstSnapshot) {
    StartGame();
    int givens = 0;
    std::vector<int> copies(10, 0);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            FieldController* cell = Cell(r, c);
            ASSERT_NE(cell, nullptr);
            if (GivenAt(r, c)) {
                ++givens;
                ++copies[static_cast<size_t>(SolutionAt(r, c))];
                EXPECT_EQ(cell->GetShownText(), std::to_string(SolutionAt(r, c)));
                EXPECT_TRUE(cell->initialySolved);
            } else {
                EXPECT_EQ(cell->GetShownText(), "");
                EXPECT_FALSE(cell->fieldFinished);
            }
            EXPECT_TRUE(cell->GetEnabledNotes().empty());
        }
    }
    EXPECT_GT(givens, 17);
    for (int v = 1; v <= 9; ++v) {
        EXPECT_EQ(Button(v)->countText->text->text,
                  std::to_string(9 - copies[static_cast<size_t>(v)]));
        EXPECT_TRUE(Button(v)->numberEnabled);
    }
    EXPECT_TRUE(Constants::gameStarted);
    EXPECT_EQ(hud().scoreText->text->text, "0");
    for (platform::GameObject* heart : hud().hearts) {
        EXPECT_TRUE(heart->activeSelf());
    }
    // Nothing is stored before the first move; the record in memory has the first snapshot.
    EXPECT_EQ(SavedSnapshots(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("allSavedStates"));
}

TEST_F(GameplayTest, OpeningAnimationFadesDigitsInAndIgnoresTapsUntilItEnds) {
    BuildScene();
    board().testBoard = Puzzle();
    screen_.board->SetActive(true);
    FieldController* given = Cell(0, 1);
    EXPECT_TRUE(Constants::playAnimationOnStart);
    EXPECT_EQ(given->fieldText->text->color, Color::Clear());

    driver().Seconds(0.3f);  // inside the first half second
    given->TaskOnClick();
    EXPECT_EQ(board().selectedFieldPosition, -1);
    EXPECT_EQ(Played(SoundNumber::CellTap), 0);
    EXPECT_EQ(Played(SoundNumber::BoardReveal), 0);

    driver().Seconds(0.3f);
    EXPECT_EQ(Played(SoundNumber::BoardReveal), 1);

    driver().Seconds(3.0f);
    EXPECT_FALSE(Constants::playAnimationOnStart);
    EXPECT_EQ(given->fieldText->text->color, BoardTheme::Active().gameplayNormalNumbers);
    EXPECT_EQ(Cell(0, 0)->fieldText->text->color, Color::Clear()) << "an empty cell stays clear";
    given->TaskOnClick();
    EXPECT_EQ(board().selectedFieldPosition, 1);
    EXPECT_EQ(Played(SoundNumber::CellTap), 1);
}

TEST_F(GameplayTest, ABoardWithoutAPuzzleStartsNoGame) {
    BuildScene();
    screen_.board->SetActive(true);
    driver().Frames(2);
    EXPECT_FALSE(Constants::gameStarted);
    EXPECT_TRUE(board().fields.empty());
    EXPECT_TRUE(platform::Log::Contains("no puzzle", platform::LogLevel::Error));
}

TEST_F(GameplayTest, HidingTheBoardEndsTheRunningStateAndStopsTheTimers) {
    StartGame();
    driver().Seconds(2.0f);
    const int played = Constants::currentTime;
    EXPECT_GE(played, 2);
    screen_.board->SetActive(false);
    EXPECT_FALSE(Constants::gameStarted);
    driver().Seconds(3.0f);
    EXPECT_LE(Constants::currentTime, played + 1);  // the count-up stops at its next tick
    EXPECT_FALSE(hud().IsInvoking("TimerTick"));
}

// The relabelling: one stored puzzle shows other digits in the same places.
TEST_F(GameplayTest, ANewGameRelabelsEveryDigitByTheStoredPermutation) {
    // Picks from the shrinking list 1..9: positions 8, 0, 3, ... give 9, 1, 5, ...
    ScriptRandom({8, 0, 3, 0, 4, 1, 0, 1, 0});
    StartGame();
    const std::vector<int> expected{9, 1, 5, 2, 8, 4, 3, 7, 6};
    EXPECT_EQ(board().pairingConversion, expected);
    EXPECT_EQ(PlayerPrefs::GetIntArray(BoardManager::kPairingKey), expected);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int shown = expected[static_cast<size_t>(SolutionAt(r, c) - 1)];
            EXPECT_EQ(Cell(r, c)->solvedValue, shown);
            if (GivenAt(r, c)) {
                EXPECT_EQ(Cell(r, c)->GetShownText(), std::to_string(shown));
            }
        }
    }
    // The library record itself is untouched.
    EXPECT_EQ(board().testBoard.listOfFields[1].solvedValue, 5);
}

TEST_F(GameplayTest, TheDailyPuzzleShowsItsDigitsAsStored) {
    ScriptRandom({8, 0, 3, 0, 4, 1, 0, 1, 0});
    settings_.isDailySudoku = true;
    StartGame();
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(Cell(0, c)->solvedValue, SolutionAt(0, c));
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(BoardManager::kPairingKey));
}

}  // namespace
}  // namespace gameplay_test
