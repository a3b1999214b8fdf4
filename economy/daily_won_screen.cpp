#include "economy/daily_won_screen.h"

#include <string>

#include "economy/reward_animator.h"
#include "economy/reward_text.h"
#include "navigation/flow_calls.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "prefs/helper_class.h"
#include "records/constants.h"

namespace {

void SetText(platform::GameObject* object, const std::string& value) {
    if (object != nullptr && object->text) {
        object->text->text = value;
    }
}
}  // namespace

void DailyWonScreen::OnEnable() {
    Constants::allowBanner = false;
    Constants::themeChanged = false;
    reward = Constants::puzzleSolvedReward_daily;
    SetText(rewardTXT, RewardText::Plus(reward));
    pendingReward.Offer(reward, "the daily reward");
    SetText(timerTXT, HelperClass::FormatTime(Constants::currentTime_Daily));
    MarkTodaysWin();
    if (collectButton != nullptr) {
        collectButton->SetActive(true);
    }
    if (continueButton != nullptr) {
        continueButton->SetActive(false);
    }
}

void DailyWonScreen::MarkTodaysWin() {
    // Today's puzzle already marked: this win was the bonus puzzle.
    if (FlowCalls::IsDailySudokuCompleted()) {
        FlowCalls::BonusDailySudokuCompleted();
    } else {
        FlowCalls::DailySudokuCompleted();
    }
}

void DailyWonScreen::OnDisable() {
    Constants::allowBanner = true;
}

void DailyWonScreen::OnApplicationQuit() {
    pendingReward.GrantOnQuit();
}

void DailyWonScreen::CollectRewardOnBoardSolved() {
    if (!pendingReward.waiting()) {
        platform::Log::Debug("DailyWonScreen: the reward was already collected");
        return;
    }
    if (RewardAnimator* animator = RewardAnimator::_instance) {
        animator->AnimateReward(RewardAnimator::Screens::DailyWon, 0);
    }
    pendingReward.Collect();
    if (collectButton != nullptr) {
        collectButton->SetActive(false);
    }
    if (continueButton != nullptr) {
        continueButton->SetActive(true);
    }
}

void DailyWonScreen::RewardCollected() {
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateScreen(ScreenNumber::DailySolved);
    }
}
