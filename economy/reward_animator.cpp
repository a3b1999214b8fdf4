#include "economy/reward_animator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/sound_number.h"
#include "economy/level_won_screen.h"
#include "economy/spinner_screen.h"
#include "economy/welcome_back_screen.h"
#include "navigation/flow_calls.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/time.h"
#include "records/constants.h"

namespace {
const char* const kAllowNext = "AllowNextAnim";
}

void RewardAnimator::Awake() {
    platform::PublishInstance(_instance, this);
}

void RewardAnimator::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

float RewardAnimator::Ease(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return c * c * (3.0f - 2.0f * c);
}

platform::GameObject* RewardAnimator::StartPoint(Screens screen, int screenVersion) const {
    switch (screen) {
        case Screens::Spinner:
            return spinnerPosition;
        case Screens::WinScreen:
            if (screenVersion >= 0 && screenVersion < static_cast<int>(levelWonPositions.size())) {
                return levelWonPositions[static_cast<size_t>(screenVersion)];
            }
            return nullptr;
        case Screens::DailyRanking:
            return rankingPosition;
        case Screens::DailyWon:
            return dailyWonPosition;
        case Screens::WelcomeBack:
            return welcomePosition;
    }
    return nullptr;
}

bool RewardAnimator::AnimateReward(Screens screen, int screenVersion) {
    if (!allowAnoterAnim) {
        platform::Log::Debug("RewardAnimator: another animation ran less than 3 s ago");
        return false;
    }
    if (diamondsHolder == nullptr || diamondsHolder->childCount() == 0) {
        platform::Log::Error("RewardAnimator: no diamonds to fly");
        return false;
    }
    // A level-won version out of range leaves the diamonds where they are.
    if (platform::GameObject* start = StartPoint(screen, screenVersion)) {
        const platform::Vec2 from = start->position();
        for (const auto& diamond : diamondsHolder->children()) {
            diamond->SetPosition(from);
        }
    }
    currentScreen = screen;
    screenVersion_ = screenVersion;
    allowAnoterAnim = false;
    StartCoroutine(LaunchSequence());
    return true;
}

void RewardAnimator::AllowNextAnim() {
    allowAnoterAnim = true;
}

platform::Task RewardAnimator::LaunchSequence() {
    animationsDone = false;
    co_await platform::EndOfFrame{};
    // Copied first: the flights never change the holder's children, but the list is walked
    // across waits.
    std::vector<platform::GameObject*> diamonds;
    for (const auto& diamond : diamondsHolder->children()) {
        diamonds.push_back(diamond.get());
    }
    for (platform::GameObject* diamond : diamonds) {
        StartCoroutine(Flight(diamond));
        co_await platform::WaitForSeconds{kLaunchInterval};
    }
    animationsDone = true;
}

platform::Task RewardAnimator::Flight(platform::GameObject* diamond) {
    Constants::blockUI = true;
    diamond->SetActive(true);
    co_await platform::EndOfFrame{};
    FlowCalls::PlaySound(static_cast<int>(SoundNumber::DiamondsFly));
    const platform::Vec2 start = diamond->position();
    const platform::Vec2 end = ballanceObj != nullptr ? ballanceObj->position() : start;
    float t = 0.0f;
    do {
        t += platform::Time::smoothDeltaTime() / kFlightSeconds;
        const float u = Ease(t);
        diamond->SetPosition(start + (end - start) * u);
        if (t < 1.0f) {
            co_await platform::NextFrame{};
        }
    } while (t < 1.0f);
    diamond->SetActive(false);
    diamond->SetPosition(start);
    // Only the last diamond's landing ends the animation.
    platform::GameObject* last = diamondsHolder->GetChild(diamondsHolder->childCount() - 1);
    if (animationsDone && last != nullptr && !last->activeSelf()) {
        Finished();
    }
}

void RewardAnimator::Finished() {
    animationsDone = false;
    Constants::blockUI = false;
    switch (currentScreen) {
        case Screens::WelcomeBack:
            if (welcomeBackScreen != nullptr) {
                welcomeBackScreen->RewardCollected();
            }
            break;
        case Screens::WinScreen:
            if (screenVersion_ >= 0 && screenVersion_ < static_cast<int>(levelWonScreens.size()) &&
                levelWonScreens[static_cast<size_t>(screenVersion_)] != nullptr) {
                levelWonScreens[static_cast<size_t>(screenVersion_)]->ShowRateDialog();
            }
            break;
        case Screens::Spinner:
            if (spinnerScreen != nullptr) {
                spinnerScreen->SetButtonsAfterCollecting();
            }
            break;
        case Screens::DailyWon:
        case Screens::DailyRanking:
            break;
    }
    Invoke(kAllowNext, kCoolDownSeconds, [this] { AllowNextAnim(); });
}
