#include "economy/ballance_listener.h"

#include "economy/ballance_controller.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "records/constants.h"

namespace {
constexpr const char* kSubscribeCall = "Subscribe";
constexpr int kAbbreviateFrom = 10000;
}  // namespace

std::string BallanceListener::Abbreviate(int n) {
    if (n >= 1'000'000) {
        return std::to_string(n / 1'000'000) + "M";
    }
    if (n >= 1000) {
        return std::to_string(n / 1000) + "K";
    }
    return std::to_string(n);
}

std::string BallanceListener::FormatBallance(int shown, int real) {
    return real < kAbbreviateFrom ? std::to_string(shown) : Abbreviate(shown);
}

void BallanceListener::OnEnable() {
    if (isGameplayBallance) {
        Invoke(kSubscribeCall, kGameplaySubscribeDelay, [this] { Subscribe(); });
    } else {
        Subscribe();
    }
}

void BallanceListener::OnDisable() {
    CancelInvoke(kSubscribeCall);
    Unsubscribe();
}

void BallanceListener::Subscribe() {
    Unsubscribe();
    if (BallanceController* controller = BallanceController::_instance) {
        subscription_ = controller->ballanceChanged.Subscribe([this] {
            if (BallanceController* c = BallanceController::_instance) {
                Show(c->currentlyShownBallance);
            }
        });
        subscribedTo_ = controller;
    }
    Show(Constants::ballance);
}

void BallanceListener::Unsubscribe() {
    // The controller may be gone already (scene teardown); then there is nothing to leave.
    if (subscription_ != 0 && subscribedTo_ != nullptr &&
        subscribedTo_ == BallanceController::_instance) {
        subscribedTo_->ballanceChanged.Unsubscribe(subscription_);
    }
    subscription_ = 0;
    subscribedTo_ = nullptr;
}

void BallanceListener::Show(int value) {
    platform::GameObject* object = gameObject();
    if (object == nullptr || !object->text) {
        platform::Log::Warning("BallanceListener without a text label");
        return;
    }
    object->text->text = FormatBallance(value, Constants::ballance);
}
