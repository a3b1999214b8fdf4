#pragma once

#include "economy/pending_reward.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

// The welcome-back dialog (dialog 9): a diamond gift for a player back after 3 days or more,
// larger after a week away and smaller for a player who still has plenty. Collecting flies
// the diamonds to the balance and the dialog closes when the last one lands.
class WelcomeBackScreen : public platform::Component {
public:
    static inline WelcomeBackScreen* _instance = nullptr;

    platform::GameObject* rewardTXT = nullptr;
    // Layout: hidden while the diamonds fly, so the gift is collected once.
    platform::GameObject* collectButton = nullptr;

    // The gift for the days away (Constants::churn_3_days: 3 to 6 days) and what the player
    // has: short of resources means at most 100 diamonds and no free hints or solutions.
    static int Gift();

    void CollectRewardOnButtonClick();
    void RewardCollected();

    // The gift until it is collected. Closing the dialog or the game first grants it without
    // the flight, so a gift once shown is never lost.
    PendingReward pendingReward;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
};
