#include "economy/level_won_screen.h"

#include <string>

#include "economy/reward_animator.h"
#include "economy/reward_text.h"
#include "host/ad_controller.h"
#include "navigation/flow_calls.h"
#include "navigation/slide_easing.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "prefs/helper_class.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

namespace {

void SetText(platform::GameObject* object, const std::string& value) {
    if (object != nullptr && object->text) {
        object->text->text = value;
    }
}

void SetScale(platform::GameObject* object, float s) {
    if (object != nullptr) {
        object->rect.localScale = {s, s, s};
    }
}
}  // namespace

int LevelWonScreen::StarsForTime(int seconds) {
    if (seconds <= 120) {
        return 3;
    }
    if (seconds <= 600) {
        return 2;
    }
    return 1;
}

int LevelWonScreen::RewardFor(int difficulty) {
    switch (static_cast<DifficultySelected>(difficulty)) {
        case DifficultySelected::Easy:
            return Constants::puzzleSolvedReward_easy;
        case DifficultySelected::Medium:
            return Constants::puzzleSolvedReward_medium;
        case DifficultySelected::Hard:
            return Constants::puzzleSolvedReward_hard;
        case DifficultySelected::Extreme:
            return Constants::puzzleSolvedReward_expert;
    }
    platform::Log::Error("No win reward for difficulty " + std::to_string(difficulty) +
                         "; the Easy reward is given");
    return Constants::puzzleSolvedReward_easy;
}

void LevelWonScreen::SetReward() {
    if (userSettings == nullptr) {
        platform::Log::Error("LevelWonScreen has no settings record; the Easy reward is given");
        reward = Constants::puzzleSolvedReward_easy;
    } else {
        reward = RewardFor(static_cast<int>(userSettings->difficultySelected));
    }
    SetText(rewardTXT, RewardText::Plus(reward));
}

void LevelWonScreen::OnApplicationQuit() {
    pendingReward.GrantOnQuit();
}

void LevelWonScreen::OnEnable() {
    Constants::allowBanner = false;
    SetReward();
    // Each showing of the screen is one win with one reward to collect.
    pendingReward.Offer(reward, "the win reward");
    SetText(timerTXT, HelperClass::FormatTime(Constants::currentTime));
    SetText(scoreTXT, std::to_string(Constants::currentScore));
    for (platform::GameObject* star : stars) {
        SetScale(star, 0.0f);
    }
    if (collectButton != nullptr) {
        collectButton->SetActive(true);
    }
    if (continueButton != nullptr) {
        continueButton->SetActive(false);
    }
    StartCoroutine(StarSequence(StarsForTime(Constants::currentTime)));
}

void LevelWonScreen::OnDisable() {
    Constants::allowBanner = true;
}

platform::Task LevelWonScreen::StarSequence(int earned) {
    co_await platform::WaitForSeconds{kStarsDelay};
    for (int i = 0; i < earned && i < static_cast<int>(stars.size()); ++i) {
        StartCoroutine(PopStar(stars[static_cast<size_t>(i)]));
        co_await platform::WaitForSeconds{kStarInterval};
    }
}

platform::Task LevelWonScreen::PopStar(platform::GameObject* star) {
    co_await platform::EndOfFrame{};
    float t = 0.0f;
    while (t < 1.0f) {
        t += platform::Time::smoothDeltaTime() / kStarPop;
        SetScale(star, kStarOvershoot * SlideEasing::Smooth(t));
        co_await platform::NextFrame{};
    }
    co_await platform::EndOfFrame{};
    t = 0.0f;
    while (t < 1.0f) {
        t += platform::Time::smoothDeltaTime() / (kStarPop * 0.5f);
        SetScale(star, kStarOvershoot + (1.0f - kStarOvershoot) * SlideEasing::Smooth(t));
        co_await platform::NextFrame{};
    }
}

void LevelWonScreen::CollectRewardOnBoardSolved() {
    if (!pendingReward.waiting()) {
        platform::Log::Debug("LevelWonScreen: the reward was already collected");
        return;
    }
    if (RewardAnimator* animator = RewardAnimator::_instance) {
        animator->AnimateReward(RewardAnimator::Screens::WinScreen, screenVersion);
    }
    pendingReward.Collect();
    if (collectButton != nullptr) {
        collectButton->SetActive(false);
    }
    if (continueButton != nullptr) {
        continueButton->SetActive(true);
    }
}

void LevelWonScreen::RewardCollected() {
    AdController::ShowInterstitial("sudoku_solved", 0);
}
