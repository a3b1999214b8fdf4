#include <memory>

#include "platform/network_status.h"
#include "platform/services.h"
#include "records/constants.h"
#include "records/difficulty_selected.h"
#include "support/fresh_state.h"

using platform::FixedNetworkStatus;
using platform::Services;

namespace {

using ConstantsTest = FreshState;

void ExpectLaunchValues() {
    EXPECT_EQ(Constants::ballance, 100);
    EXPECT_EQ(Constants::hintsAvailable, 1);
    EXPECT_EQ(Constants::solutionsAvailable, 1);
    EXPECT_EQ(Constants::mistakesAvailable, 3);
    EXPECT_EQ(Constants::mistakesAvailable_Daily, 3);
    EXPECT_EQ(Constants::currentTime, 0);
    EXPECT_EQ(Constants::currentTime_Daily, 0);
    EXPECT_EQ(Constants::currentScore, 0);
    EXPECT_EQ(Constants::currentScore_Daily, 0);
    EXPECT_EQ(Constants::selectedDifficulty, "");
    EXPECT_FALSE(Constants::usedUndo);
    EXPECT_FALSE(Constants::usedEraser);
    for (bool flag : {Constants::gameStarted,
                      Constants::gamePaused,
                      Constants::levelFailed,
                      Constants::levelLost_secondTime,
                      Constants::watchingVideoToContinue,
                      Constants::watchedVideoToContinue,
                      Constants::rewardCollected_spinner,
                      Constants::blockUI,
                      Constants::systemBackEnabled,
                      Constants::playAnimationOnStart,
                      Constants::focusedOnNumber,
                      Constants::enableMultipleEntries,
                      Constants::dialogFromHintsButton,
                      Constants::dialogFromSolutionsButton,
                      Constants::themeInstanceCreated,
                      Constants::churn_3_days,
                      Constants::themeChanged,
                      Constants::will_churn,
                      Constants::blockNotifications,
                      Constants::showInterstitialFirstTime}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_TRUE(Constants::tutorialTest_AB);
    EXPECT_TRUE(Constants::allowBanner);
}

}  // namespace

TEST_F(ConstantsTest, ANewPlayerStartsWithTheLaunchValues) {
    ExpectLaunchValues();
}

TEST_F(ConstantsTest, ResetBringsBackEveryLaunchValue) {
    Constants::ballance = 7;
    Constants::hintsAvailable = 0;
    Constants::solutionsAvailable = 0;
    Constants::mistakesAvailable = 1;
    Constants::mistakesAvailable_Daily = 0;
    Constants::currentTime = 600;
    Constants::currentTime_Daily = 60;
    Constants::currentScore = 1234;
    Constants::currentScore_Daily = 99;
    Constants::selectedDifficulty = "Hard";
    Constants::usedUndo = Constants::usedEraser = true;
    Constants::gameStarted = Constants::gamePaused = Constants::levelFailed = true;
    Constants::levelLost_secondTime = Constants::watchingVideoToContinue = true;
    Constants::watchedVideoToContinue = Constants::rewardCollected_spinner = true;
    Constants::blockUI = Constants::systemBackEnabled = Constants::playAnimationOnStart = true;
    Constants::focusedOnNumber = Constants::enableMultipleEntries = true;
    Constants::dialogFromHintsButton = Constants::dialogFromSolutionsButton = true;
    Constants::themeInstanceCreated = Constants::churn_3_days = Constants::themeChanged = true;
    Constants::will_churn = Constants::blockNotifications = true;
    Constants::showInterstitialFirstTime = true;
    Constants::tutorialTest_AB = Constants::allowBanner = false;

    Constants::ResetToDefaults();
    ExpectLaunchValues();
}

TEST_F(ConstantsTest, TuningValues) {
    EXPECT_EQ(Constants::puzzleSolvedReward_easy, 30);
    EXPECT_EQ(Constants::puzzleSolvedReward_medium, 40);
    EXPECT_EQ(Constants::puzzleSolvedReward_hard, 50);
    EXPECT_EQ(Constants::puzzleSolvedReward_expert, 80);
    EXPECT_EQ(Constants::puzzleSolvedReward_daily, 100);
    EXPECT_EQ(Constants::solutionScorePenalty, 1000);
    EXPECT_EQ(Constants::low_churn_reward_3_days, 200);
    EXPECT_EQ(Constants::low_churn_reward_7_days, 300);
    EXPECT_EQ(Constants::high_churn_reward_3_days, 100);
    EXPECT_EQ(Constants::high_churn_reward_7_days, 200);
    EXPECT_EQ(Constants::hintShopValues, (std::array<int, 3>{1, 10, 50}));
    EXPECT_EQ(Constants::hintShopPrices, (std::array<int, 3>{100, 850, 4000}));
    EXPECT_EQ(Constants::solutionShopValues, (std::array<int, 4>{1, 3, 10, 50}));
    EXPECT_EQ(Constants::solutionShopPrices, (std::array<int, 4>{100, 270, 850, 4000}));
    EXPECT_EQ(Constants::shop_videoReward, (std::array<int, 3>{1, 1, 100}));
    EXPECT_EQ(Constants::timeBetweenAds, 30);
}

TEST_F(ConstantsTest, InternetConnectionFollowsTheDevice) {
    auto network = std::make_unique<FixedNetworkStatus>(true);
    FixedNetworkStatus* device = network.get();
    Services::SetNetwork(std::move(network));
    EXPECT_TRUE(Constants::CheckInternetConnection());
    device->Set(false);
    EXPECT_FALSE(Constants::CheckInternetConnection());
}

TEST(DifficultySelectedTest, NamesAreThoseOfPathsAndSelectedDifficulty) {
    EXPECT_EQ(DifficultyName(DifficultySelected::Easy), "Easy");
    EXPECT_EQ(DifficultyName(DifficultySelected::Extreme), "Extreme");
    EXPECT_EQ(DifficultyName(static_cast<DifficultySelected>(9)), "");
    EXPECT_EQ(DifficultyFromName("Hard"), DifficultySelected::Hard);
    EXPECT_EQ(DifficultyFromName("Medium"), DifficultySelected::Medium);
    EXPECT_EQ(DifficultyFromName("hard"), std::nullopt);
    EXPECT_EQ(DifficultyFromName(""), std::nullopt);
}
