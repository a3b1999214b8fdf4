#include "economy/welcome_back_screen.h"

#include <string>

#include "economy/ballance_controller.h"
#include "economy/reward_animator.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "records/constants.h"

void WelcomeBackScreen::Awake() {
    _instance = this;
}

void WelcomeBackScreen::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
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
    collected_ = false;
    if (rewardTXT != nullptr && rewardTXT->text) {
        rewardTXT->text->text = std::to_string(Gift());
    }
    if (collectButton != nullptr) {
        collectButton->SetActive(true);
    }
}

void WelcomeBackScreen::CollectRewardOnButtonClick() {
    if (collected_) {
        return;
    }
    collected_ = true;
    if (collectButton != nullptr) {
        collectButton->SetActive(false);
    }
    RewardAnimator* animator = RewardAnimator::_instance;
    const bool flying =
        animator != nullptr && animator->AnimateReward(RewardAnimator::Screens::WelcomeBack, 0);
    if (BallanceController::_instance != nullptr) {
        BallanceController::_instance->IncreaseBallance(Gift());
    } else {
        platform::Log::Error("No balance in the scene: the welcome-back gift was not added");
    }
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
