#include <string>

#include "economy/welcome_back_screen.h"
#include "navigation/dialog_number.h"
#include "rewards_scene.h"

namespace {

class RewardFlightTest : public RewardLoopScene {
protected:
    // A won Easy game on the level-won screen (version 1, screen 5).
    void WinEasyGame() {
        settings.difficultySelected = DifficultySelected::Easy;
        flow().FinishGameplay(true);
        driver->Seconds(1.0f);
        ASSERT_EQ(Shown(), ScreenNumber::LevelWon);
    }
    platform::GameObject* Diamond(int i) {
        return Find(("RewardDiamond" + std::to_string(i)).c_str());
    }
    void OpenWelcomeBack(bool threeToSixDays) {
        Constants::churn_3_days = threeToSixDays;
        flow().ActivateDialog(DialogNumber::WelcomeBack);
        driver->Seconds(1.0f);
    }
    bool DialogOpen() const { return screens.dialogs[DialogNumber::WelcomeBack]->activeSelf(); }
};

TEST_F(RewardFlightTest, TenDiamondsLandOneAfterAnotherAndTheLastAfterAboutTwoSeconds) {
    BuildRewards();
    WinEasyGame();
    const platform::Vec2 start = Find("FullScreen_5_LevelWon_RewardBox")->position();
    const platform::Vec2 end = animator().ballanceObj->position();
    ASSERT_NE(driver->Tap("FullScreen_5_LevelWon_CollectButton"), nullptr);
    EXPECT_EQ(Constants::ballance, 130) << "added at the press; the flight only shows it";
    EXPECT_FALSE(animator().allowAnoterAnim);
    driver->Frames(2);
    EXPECT_TRUE(Constants::blockUI);
    EXPECT_TRUE(Diamond(0)->activeSelf());
    EXPECT_FALSE(Diamond(9)->activeSelf()) << "launched one at a time";

    driver->Seconds(0.5f);
    // About half way in time is about half way along the line (u = 3t^2 - 2t^3), give or take
    // the frames before the flight starts.
    const platform::Vec2 p = Diamond(0)->position();
    const float along = (p.y - start.y) / (end.y - start.y);
    EXPECT_NEAR((p.x - start.x) / (end.x - start.x), along, 0.01f) << "on the straight line";
    EXPECT_GT(along, RewardAnimator::Ease(0.48f));
    EXPECT_LT(along, RewardAnimator::Ease(0.56f));
    EXPECT_FLOAT_EQ(RewardAnimator::Ease(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(RewardAnimator::Ease(1.5f), 1.0f);
    // Continue waits while diamonds fly.
    ASSERT_NE(driver->Tap("FullScreen_5_LevelWon_ContinueButton"), nullptr);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::LevelWon);
    EXPECT_FALSE(Diamond(0)->activeSelf()) << "the first has landed";
    EXPECT_TRUE(Diamond(9)->activeSelf());
    EXPECT_TRUE(Constants::blockUI);

    driver->Seconds(0.25f);  // 1.8 s after the press
    EXPECT_TRUE(Constants::blockUI);
    driver->Seconds(0.2f);  // 2.0 s
    EXPECT_FALSE(Constants::blockUI);
    EXPECT_FALSE(Diamond(9)->activeSelf());
    EXPECT_NEAR(Diamond(9)->position().x, start.x, 1.0f) << "back at its start";
    EXPECT_EQ(TimesPlayed(SoundNumber::DiamondsFly), 10) << "one for each diamond";
    ASSERT_NE(driver->Tap("FullScreen_5_LevelWon_ContinueButton"), nullptr);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_EQ(Constants::ballance, 130);
}

TEST_F(RewardFlightTest, NoSecondFlightUntilThreeSecondsAfterTheLastLanding) {
    BuildRewards();
    ASSERT_TRUE(animator().AnimateReward(RewardAnimator::Screens::DailyWon, 0));
    EXPECT_FALSE(animator().AnimateReward(RewardAnimator::Screens::WinScreen, 0)) << "running";
    driver->Seconds(2.0f);
    ASSERT_FALSE(Constants::blockUI);
    // A welcome-back collect in the cool-down: the gift is added without a flight and the
    // dialog closes at once.
    OpenWelcomeBack(true);
    const int before = Constants::ballance;
    ASSERT_NE(driver->Tap("Dialog_9_WelcomeBack_Content_CollectButton"), nullptr);
    EXPECT_EQ(Constants::ballance, before + 200);
    EXPECT_FALSE(Constants::blockUI);
    driver->Seconds(1.0f);
    EXPECT_FALSE(DialogOpen());
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(Diamond(i)->activeSelf());
    }
    EXPECT_FALSE(animator().allowAnoterAnim);  // 3.0 s after the start, 1.1 s after the end
    driver->Seconds(2.0f);
    EXPECT_TRUE(animator().allowAnoterAnim);
    EXPECT_TRUE(animator().AnimateReward(RewardAnimator::Screens::WinScreen, 1));
}

TEST_F(RewardFlightTest, WelcomeBackGiftByDaysAwayAndWhatThePlayerHas) {
    const struct {
        bool threeToSix;
        int ballance, hints, solutions, gift;
    } cases[] = {
        {true, 500, 0, 0, 200},   // 4 days, plenty
        {false, 50, 0, 0, 200},   // 8 days, short
        {false, 50, 1, 0, 300},   // 8 days, one free hint is not short
        {true, 100, 0, 0, 100},   // 4 days, exactly 100 is short
        {false, 101, 0, 0, 300},  // 8 days, plenty
        {true, 0, 0, 3, 200},     // 4 days, free solutions
    };
    for (const auto& c : cases) {
        Constants::churn_3_days = c.threeToSix;
        Constants::ballance = c.ballance;
        Constants::hintsAvailable = c.hints;
        Constants::solutionsAvailable = c.solutions;
        EXPECT_EQ(WelcomeBackScreen::Gift(), c.gift)
            << c.threeToSix << " " << c.ballance << " " << c.hints << " " << c.solutions;
    }
}

TEST_F(RewardFlightTest, WelcomeBackDiamondsFlyAndTheDialogClosesWhenTheLastLands) {
    BuildRewards();
    Constants::hintsAvailable = 0;
    Constants::solutionsAvailable = 0;
    OpenWelcomeBack(false);
    EXPECT_EQ(TextOf("Dialog_9_WelcomeBack_Content_RewardTXT"), "200");
    ASSERT_NE(driver->Tap("Dialog_9_WelcomeBack_Content_CollectButton"), nullptr);
    EXPECT_EQ(Constants::ballance, 300);
    EXPECT_FALSE(Active("Dialog_9_WelcomeBack_Content_CollectButton")) << "collected once";
    driver->Seconds(1.5f);
    EXPECT_TRUE(DialogOpen());
    EXPECT_TRUE(Constants::blockUI);
    driver->Seconds(1.5f);
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(Constants::blockUI);
    EXPECT_EQ(Constants::ballance, 300);
}

TEST_F(RewardFlightTest, AGiftNotCollectedIsGrantedOnceAtQuitWithoutItsFlight) {
    BuildRewards();
    OpenWelcomeBack(true);
    scene->ApplicationQuit();
    EXPECT_EQ(Constants::ballance, 300);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance", -1), 300);
    EXPECT_FALSE(animator().animationsDone);
    scene->ApplicationQuit();
    EXPECT_EQ(Constants::ballance, 300) << "never twice";
}

TEST_F(RewardFlightTest, ACollectedGiftIsNotGrantedAgainWhenTheDialogClosesOrTheGameQuits) {
    BuildRewards();
    OpenWelcomeBack(true);
    ASSERT_NE(driver->Tap("Dialog_9_WelcomeBack_Content_CollectButton"), nullptr);
    driver->Seconds(3.0f);
    scene->ApplicationQuit();
    EXPECT_EQ(Constants::ballance, 300);
}

}  // namespace
