#include "economy/welcome_back_screen.h"

#include <string>

#include "economy/reward_animator.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "records/constants.h"

void WelcomeBackScreen::Awake() {
    platform::PublishInstance(_instance, this);
}

void WelcomeBackScreen::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

int WelcomeBackScreen::Gift() {
    const bool short_of_resources = Constants::ballance <= 100 && Constants::hintsAvailable <= 0 &&
                                    Constants::solutionsAvailable <= 0;
    if (Constants::churn_3_days) {
        return short_of_resources ? Constants::high_churn_reward_3_days
                                  : Constants::low_churn_reward_3_days;
    }
    return short_of_resources ? Constants::high_churn_reward_7_days
                              : Constants::low_churn_reward_7_days;
}

void WelcomeBackScreen::OnEnable() {
    const int gift = Gift();
    if (rewardTXT != nullptr && rewardTXT->text) {
        rewardTXT->text->text = std::to_string(gift);
    }
    if (collectButton != nullptr) {
        collectButton->SetActive(true);
    }
    pendingReward.Offer(gift, "the welcome-back gift");
}

void WelcomeBackScreen::OnDisable() {
    if (pendingReward.waiting()) {
        platform::Log::Warning("The welcome-back dialog closed before collect: the gift is added");
        pendingReward.Collect();
    }
}

void WelcomeBackScreen::OnApplicationQuit() {
    pendingReward.GrantOnQuit();
}

void WelcomeBackScreen::CollectRewardOnButtonClick() {
    if (!pendingReward.waiting()) {
        return;
    }
    if (collectButton != nullptr) {
        collectButton->SetActive(false);
    }
    RewardAnimator* animator = RewardAnimator::_instance;
    const bool flying =
        animator != nullptr && animator->AnimateReward(RewardAnimator::Screens::WelcomeBack, 0);
    // Worked out again now: what the player has may have changed since the dialog opened.
    pendingReward.Offer(Gift(), "the welcome-back gift");
    pendingReward.Collect();
    if (!flying) {
        // No flight will call back: the dialog closes now.
        RewardCollected();
    }
}

void WelcomeBackScreen::RewardCollected() {
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->DeactivateDialog();
    }
}
