#pragma once

#include "economy/pending_reward.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

// The daily won screen (screen 18): records the day as solved and grants the daily reward.
class DailyWonScreen : public platform::Component {
public:
    platform::GameObject* rewardTXT = nullptr;
    platform::GameObject* timerTXT = nullptr;
    int reward = 0;
    // Layout: the collect control hides itself after the press and shows the continue one.
    platform::GameObject* collectButton = nullptr;
    platform::GameObject* continueButton = nullptr;

    // Marks today's puzzle solved, or the bonus puzzle when today's already is.
    static void MarkTodaysWin();

    void CollectRewardOnBoardSolved();
    void RewardCollected();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    // The daily reward until it is collected (granted at quit otherwise).
    PendingReward pendingReward;
};
