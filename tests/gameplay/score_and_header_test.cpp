#include "gameplay_fixture.h"
#include "prefs/helper_class.h"

namespace gameplay_test {
namespace {

struct ScoreCase {
    int scoreTimer;
    int points;
};

class ScoreTest : public GameplayTest, public ::testing::WithParamInterface<ScoreCase> {};

// A later scoring entry earns 120 minus the seconds since the last one, rounded down to a
// multiple of five, and never less than 20.
TEST_P(ScoreTest, ALaterScoringEntryEarnsByTheSecondsSinceTheLastOne) {
    StartGame();
    EnterRight(0, 0);
    ASSERT_EQ(Constants::currentScore, 45);
    board().scoreTimer = GetParam().scoreTimer;
    EnterRight(0, 2);
    EXPECT_EQ(Constants::currentScore, 45 + GetParam().points);
    EXPECT_EQ(board().scoreTimer, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreTest,
                         ::testing::Values(ScoreCase{0, 120}, ScoreCase{2, 115}, ScoreCase{7, 110},
                                           ScoreCase{99, 20}, ScoreCase{100, 20},
                                           ScoreCase{150, 20}));

TEST_F(GameplayTest, TheScoreCounterRunsInGameTimeAndStopsWhilePaused) {
    StartGame();
    EnterRight(0, 0);
    driver().Seconds(2.05f);
    EXPECT_EQ(board().scoreTimer, 2);
    EnterRight(0, 2);
    EXPECT_EQ(Constants::currentScore, 45 + 115);

    Constants::gamePaused = true;
    const int time = Constants::currentTime;
    driver().Seconds(3.0f);
    EXPECT_EQ(board().scoreTimer, 0);
    EXPECT_EQ(Constants::currentTime, time);
    Constants::gamePaused = false;
    driver().Seconds(1.0f);
    EXPECT_EQ(board().scoreTimer, 1);
    EXPECT_EQ(Constants::currentTime, time + 1);
}

TEST_F(GameplayTest, TwoEntriesInTheFirstSecondRunOneScoreCounter) {
    StartGame();
    EnterRight(0, 0);
    EnterRight(0, 2);
    EXPECT_EQ(Constants::currentScore, 45 + 120);
    driver().Seconds(3.05f);
    EXPECT_EQ(board().scoreTimer, 3) << "one count per second";
}

TEST_F(GameplayTest, TheScoreCounterStopsWithTheGameAndTheNextGameStartsAt45) {
    StartGame();
    EnterRight(0, 0);
    screen_.board->SetActive(false);
    driver().Seconds(1.1f);
    EXPECT_EQ(board().scoreTimer, -1);
    EXPECT_FALSE(board().IsInvoking("ScoreTimer"));
    StartGame();
    EnterRight(0, 0);
    EXPECT_EQ(Constants::currentScore, 45);
}

struct BonusCase {
    int seconds;
    int bonus;
};

class BonusTest : public GameplayTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTest, TheSolveBonusIsTheHourLeftRoundedDownToFives) {
    StartGame();
    Constants::currentTime = GetParam().seconds;
    const int before = Constants::currentScore;
    board().AddBonusPointsOnBoardSolved();
    EXPECT_EQ(Constants::currentScore - before, GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Table, BonusTest,
                         ::testing::Values(BonusCase{602, 2995}, BonusCase{0, 3600},
                                           BonusCase{3598, 0}, BonusCase{3595, 5},
                                           BonusCase{3600, 0}, BonusCase{5000, 0}));

TEST_F(GameplayTest, AUsedSolutionTakes1000PointsInsteadOfTheBonusOnlyWhenTheScoreAllows) {
    StartGame();
    Constants::currentScore = 400;
    board().usedSolution = true;
    board().AddBonusPointsOnBoardSolved();
    EXPECT_EQ(Constants::currentScore, 400) << "a deduction below zero is not made";
    EXPECT_FALSE(board().usedSolution);
    Constants::currentScore = 1500;
    board().usedSolution = true;
    board().AddBonusPointsOnBoardSolved();
    EXPECT_EQ(Constants::currentScore, 500);
}

// ---- the header ----

TEST_F(GameplayTest, TheHeaderShowsDifficultyScoreHeartsAndTheTimerByTheSettings) {
    settings_.timerOn = true;
    Constants::selectedDifficulty = "Hard";
    StartGame();
    EXPECT_EQ(hud().difficultyText->text->text, "Hard");
    EXPECT_EQ(hud().difficultyText->rect.sizeDelta.x, 124.0f);
    EXPECT_EQ(hud().scoreText->rect.anchoredPosition.x, 236.0f);
    EXPECT_TRUE(hud().timerObj->activeSelf());
    EXPECT_TRUE(hud().mistakesObj->activeSelf());
    EXPECT_TRUE(hud().pauseButton->activeSelf());
    EXPECT_FALSE(hud().skipTutorialButton->activeSelf());
    EXPECT_NEAR(hud().dividerLinesHorizontalGroup->layoutGroup->spacing,
                -433.33334f * (1080.0f / 1920.0f) + 9.333333f, 1e-3f);

    settings_.timerOn = false;
    settings_.mistakesLimitOn = false;
    board().RefreshSettings();
    EXPECT_FALSE(hud().timerObj->activeSelf());
    EXPECT_FALSE(hud().mistakesObj->activeSelf());
}

TEST_F(GameplayTest, TheDailyHeaderHasNoDifficultyAndItsScoreSitsLeft) {
    settings_.isDailySudoku = true;
    Constants::selectedDifficulty = "Easy";
    StartGame();
    EXPECT_EQ(hud().difficultyText->text->text, "");
    EXPECT_EQ(hud().scoreText->rect.anchoredPosition.x, 75.0f);
}

TEST_F(GameplayTest, WithTheTimerHiddenTheTimeStillCountsAndIsStored) {
    settings_.timerOn = false;
    StartGame();
    const int start = Constants::currentTime;
    driver().Seconds(5.0f);
    EXPECT_EQ(Constants::currentTime, start + 5);
    EXPECT_EQ(hud().timeText->text->text, HelperClass::FormatTime(start + 5));
}

TEST_F(GameplayTest, ADailyGameCountsItsOwnTimeScoreAndHearts) {
    settings_.isDailySudoku = true;
    StartGame();
    Constants::currentTime = 0;
    EnterRight(0, 0);
    Enter(0, 2, 5);
    EXPECT_EQ(Constants::currentScore_Daily, 45);
    EXPECT_EQ(Constants::currentScore, 0);
    EXPECT_EQ(Constants::mistakesAvailable_Daily, 2);
    EXPECT_EQ(Constants::mistakesAvailable, 3);
    EXPECT_GT(Constants::currentTime_Daily, 0);
}

TEST_F(GameplayTest, TheCountDownStopsAtZeroWithItsMessage) {
    settings_.timeCountsBackward = true;
    settings_.levelDuration = 3;
    StartGame(Puzzle(), 4.0f);
    EXPECT_TRUE(hud().timeCountsBackward);
    EXPECT_TRUE(platform::Log::Contains("Game over: Time ran out"));
    EXPECT_FALSE(hud().IsInvoking("TimerTickReverse"));
    EXPECT_TRUE(Constants::gameStarted) << "nothing ends the game";
}

TEST_F(GameplayTest, ExtraHeartsLeftThanShownAreClampedAndNoneAreShownAtZero) {
    StartGame();
    Constants::mistakesAvailable = 7;
    hud().SetInterface();
    for (platform::GameObject* heart : hud().hearts) {
        EXPECT_TRUE(heart->activeSelf());
    }
    Constants::mistakesAvailable = -2;
    hud().SetInterface();
    for (platform::GameObject* heart : hud().hearts) {
        EXPECT_FALSE(heart->activeSelf());
    }
}

TEST_F(GameplayTest, TheLostHeartGrowsAndFadesOutThenIsHiddenWithItsLookBack) {
    StartGame();
    platform::GameObject* heart = hud().hearts[2];
    const platform::Color own = heart->text->color;
    Enter(0, 0, 5);
    driver().Seconds(0.25f);
    EXPECT_GT(heart->rect.localScale.x, 1.05f);
    EXPECT_LT(heart->rect.localScale.x, 1.3f);
    EXPECT_LT(heart->text->color.a, own.a);
    driver().Seconds(0.35f);
    EXPECT_FALSE(heart->activeSelf());
    EXPECT_EQ(heart->rect.localScale.x, 1.0f);
    EXPECT_EQ(heart->text->color, own);
}

}  // namespace
}  // namespace gameplay_test
