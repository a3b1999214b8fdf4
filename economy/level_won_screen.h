#pragma once

#include <vector>

#include "economy/pending_reward.h"
#include "platform/component.h"

class SudokuUserSettingsSO;

namespace platform {
class GameObject;
}

// The level-won screen (screens 4, 5 and 6 are its three versions): reward, time, score and
// the stars that pop in one after another.
class LevelWonScreen : public platform::Component {
public:
    static constexpr float kStarsDelay = 1.0f;
    static constexpr float kStarInterval = 0.5f;
    static constexpr float kStarPop = 0.5f;
    static constexpr float kStarOvershoot = 1.2f;

    SudokuUserSettingsSO* userSettings = nullptr;
    int screenVersion = 0;
    platform::GameObject* rewardTXT = nullptr;
    platform::GameObject* timerTXT = nullptr;
    platform::GameObject* scoreTXT = nullptr;
    std::vector<platform::GameObject*> stars;
    int reward = 0;
    // Layout: the collect control hides itself after the press and shows the continue one.
    platform::GameObject* collectButton = nullptr;
    platform::GameObject* continueButton = nullptr;

    // 3 stars up to 120 s, 2 up to 600 s, else 1.
    static int StarsForTime(int seconds);
    static int RewardFor(int difficulty);

    void SetReward();
    void CollectRewardOnBoardSolved();
    void RewardCollected();
    void ShowRateDialog() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    // The win's reward until it is collected (granted at quit otherwise).
    PendingReward pendingReward;

private:
    platform::Task StarSequence(int earned);
    platform::Task PopStar(platform::GameObject* star);
};
