#pragma once

#include <array>
#include <string>

namespace constants_detail {

// The launch values of Constants' shared figures and flags, in one place so a reset cannot
// drift from the initial state.
struct Shared {
    int ballance = 100;  // the balance of a new player
    int hintsAvailable = 1;
    int solutionsAvailable = 1;
    int mistakesAvailable = 3;
    int mistakesAvailable_Daily = 3;
    int currentTime = 0;
    int currentTime_Daily = 0;
    int currentScore = 0;
    int currentScore_Daily = 0;
    std::string selectedDifficulty;  // "Easy", "Medium", "Hard", "Extreme"; none at start
    bool usedUndo = false;
    bool usedEraser = false;

    bool gameStarted = false;
    bool gamePaused = false;
    bool levelFailed = false;
    bool levelLost_secondTime = false;
    bool watchingVideoToContinue = false;
    bool watchedVideoToContinue = false;
    bool rewardCollected_spinner = false;
    bool blockUI = false;
    bool systemBackEnabled = false;
    bool playAnimationOnStart = false;
    bool focusedOnNumber = false;
    bool enableMultipleEntries = false;
    bool dialogFromHintsButton = false;
    bool dialogFromSolutionsButton = false;
    bool themeInstanceCreated = false;
    bool churn_3_days = false;
    bool themeChanged = false;
    bool will_churn = false;
    bool blockNotifications = false;
    bool tutorialTest_AB = true;
    bool tutorial_active = false;
    bool interactive_tutorial = false;
    bool showInterstitialFirstTime = false;
    bool allowBanner = true;
};

}  // namespace constants_detail

// Tuning values and the state many parts share while the app runs. Static members only;
// nothing here is stored by itself: the part that owns a value keeps it in the settings store.
class Constants {
public:
    // Tuning values, never changed.
    static constexpr int puzzleSolvedReward_easy = 30;
    static constexpr int puzzleSolvedReward_medium = 40;
    static constexpr int puzzleSolvedReward_hard = 50;
    static constexpr int puzzleSolvedReward_expert = 80;
    static constexpr int puzzleSolvedReward_daily = 100;
    static constexpr int solutionScorePenalty = 1000;
    static constexpr int low_churn_reward_3_days = 200;
    static constexpr int low_churn_reward_7_days = 300;
    static constexpr int high_churn_reward_3_days = 100;
    static constexpr int high_churn_reward_7_days = 200;
    static constexpr std::array<int, 3> hintShopValues{1, 10, 50};
    static constexpr std::array<int, 3> hintShopPrices{100, 850, 4000};
    static constexpr std::array<int, 4> solutionShopValues{1, 3, 10, 50};
    static constexpr std::array<int, 4> solutionShopPrices{100, 270, 850, 4000};
    static constexpr std::array<int, 3> shop_videoReward{1, 1, 100};  // hints, solutions, diamonds
    static constexpr int timeBetweenAds = 30;

    // True unless the device reports that no network is reachable.
    static bool CheckInternetConnection();

    // Puts every shared figure and flag back to its launch value (tests start from here).
    static void ResetToDefaults();

private:
    static inline constants_detail::Shared shared_;

public:
    // Shared figures of the running game (a set for the ordinary game, one for the daily).
    static inline int& ballance = shared_.ballance;
    static inline int& hintsAvailable = shared_.hintsAvailable;
    static inline int& solutionsAvailable = shared_.solutionsAvailable;
    static inline int& mistakesAvailable = shared_.mistakesAvailable;
    static inline int& mistakesAvailable_Daily = shared_.mistakesAvailable_Daily;
    static inline int& currentTime = shared_.currentTime;
    static inline int& currentTime_Daily = shared_.currentTime_Daily;
    static inline int& currentScore = shared_.currentScore;
    static inline int& currentScore_Daily = shared_.currentScore_Daily;
    static inline std::string& selectedDifficulty = shared_.selectedDifficulty;
    static inline bool& usedUndo = shared_.usedUndo;
    static inline bool& usedEraser = shared_.usedEraser;

    // Flags through which screens, the board and the dialogs coordinate.
    static inline bool& gameStarted = shared_.gameStarted;
    static inline bool& gamePaused = shared_.gamePaused;
    static inline bool& levelFailed = shared_.levelFailed;
    static inline bool& levelLost_secondTime = shared_.levelLost_secondTime;
    static inline bool& watchingVideoToContinue = shared_.watchingVideoToContinue;
    static inline bool& watchedVideoToContinue = shared_.watchedVideoToContinue;
    static inline bool& rewardCollected_spinner = shared_.rewardCollected_spinner;
    static inline bool& blockUI = shared_.blockUI;
    static inline bool& systemBackEnabled = shared_.systemBackEnabled;
    static inline bool& playAnimationOnStart = shared_.playAnimationOnStart;
    static inline bool& focusedOnNumber = shared_.focusedOnNumber;
    static inline bool& enableMultipleEntries = shared_.enableMultipleEntries;
    static inline bool& dialogFromHintsButton = shared_.dialogFromHintsButton;
    static inline bool& dialogFromSolutionsButton = shared_.dialogFromSolutionsButton;
    static inline bool& themeInstanceCreated = shared_.themeInstanceCreated;
    static inline bool& churn_3_days = shared_.churn_3_days;
    static inline bool& themeChanged = shared_.themeChanged;
    static inline bool& will_churn = shared_.will_churn;
    static inline bool& blockNotifications = shared_.blockNotifications;
    static inline bool& tutorialTest_AB = shared_.tutorialTest_AB;
    // The first-time tutorial's phases (TutorialController's flags, read by the board and the
    // header): the explanation screens run; the interactive step or the feature screens run.
    static inline bool& tutorial_active = shared_.tutorial_active;
    static inline bool& interactive_tutorial = shared_.interactive_tutorial;
    static inline bool& showInterstitialFirstTime = shared_.showInterstitialFirstTime;
    static inline bool& allowBanner = shared_.allowBanner;  // advertising front only

    Constants() = delete;
};
