#include "economy/ballance_controller.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "navigation/flow_calls.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/time.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"

namespace {
constexpr const char* kLoadCall = "LoadBallance";
constexpr double kStepInterval = 0.01;
constexpr int kDeveloperGift = 100;
}  // namespace

void BallanceController::Awake() {
    platform::PublishInstance(_instance, this);
}

void BallanceController::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void BallanceController::Start() {
    Invoke(kLoadCall, kLoadDelay, [this] { LoadBallance(); });
}

void BallanceController::LoadBallance() {
    CancelInvoke(kLoadCall);
    int stored = PlayerPrefs::GetInt(kBallanceKey, Constants::ballance);
    if (stored < 0) {
        platform::Log::Error("Stored balance " + std::to_string(stored) + " is negative; using 0");
        stored = 0;
    }
    Constants::ballance = stored;
    loaded_ = true;
}

// A change before the timed load would otherwise be saved over the stored balance: load
// first, then change.
void BallanceController::EnsureLoaded() {
    if (!loaded_) {
        LoadBallance();
    }
}

void BallanceController::SaveBallance() {
    PlayerPrefs::SetInt(kBallanceKey, Constants::ballance);
    PlayerPrefs::Save();
}

void BallanceController::IncreaseBallance(int amount) {
    if (amount < 0) {
        platform::Log::Error("IncreaseBallance refused a negative amount: " +
                             std::to_string(amount));
        return;
    }
    EnsureLoaded();
    Constants::ballance =
        Constants::ballance > INT_MAX - amount ? INT_MAX : Constants::ballance + amount;
    platform::Log::Debug("<color=green>Increase ballance</color> +" + std::to_string(amount));
    SaveBallance();
}

void BallanceController::DecreaseBallance(int amount) {
    if (amount < 0) {
        platform::Log::Error("DecreaseBallance refused a negative amount: " +
                             std::to_string(amount));
        return;
    }
    EnsureLoaded();
    Constants::ballance = Constants::ballance - amount < 0 ? 0 : Constants::ballance - amount;
    platform::Log::Debug("<color=red>Decrease ballance</color> -" + std::to_string(amount));
    SaveBallance();
}

bool BallanceController::HasEnoughBallance(int amount) const {
    return Constants::ballance >= amount;
}

int BallanceController::Step(int difference) {
    if (difference > 500) {
        return 400;
    }
    if (difference > 100) {
        return 10;
    }
    if (difference > 10) {
        return 5;
    }
    return 1;
}

void BallanceController::Update() {
    const double now = platform::Time::time();
    const int target = Constants::ballance;
    if (currentlyShownBallance != target) {
        KeepFramesComing();  // the shown number counts towards the balance
    }
    if (currentlyShownBallance != target && now - stepsBallance > kStepInterval) {
        // 64-bit difference: the shown number and the balance may be far apart.
        long long d = static_cast<long long>(target) - currentlyShownBallance;
        int step = Step(static_cast<int>(std::min<long long>(std::llabs(d), INT_MAX)));
        currentlyShownBallance += d > 0 ? step : -step;
        stepsBallance = static_cast<float>(now);
        ballanceChanged.Invoke();
    }
    if (platform::Input::GetKeyUp(platform::KeyCode::C) && FlowCalls::DeveloperModeOn()) {
        IncreaseBallance(kDeveloperGift);
    }
}

void BallanceController::OnDisable() {
    // Before the load nothing has changed the balance; saving then would overwrite the
    // player's stored diamonds with the new-player value.
    if (loaded_) {
        SaveBallance();
    }
}
