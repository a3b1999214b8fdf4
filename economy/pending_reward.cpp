#include "economy/pending_reward.h"

#include "economy/ballance_controller.h"
#include "platform/log.h"

void PendingReward::Offer(int amount, std::string_view what) {
    if (amount < 0) {
        platform::Log::Error("PendingReward: refused a negative reward for " + std::string(what));
        Withdraw();
        return;
    }
    amount_ = amount;
    what_ = std::string(what);
    waiting_ = true;
}

bool PendingReward::Grant() {
    if (!waiting_) {
        return false;
    }
    BallanceController* balance = BallanceController::_instance;
    if (balance == nullptr) {
        platform::Log::Error("No balance in the scene: " + what_ + " (+" + std::to_string(amount_) +
                             ") was not added");
        return false;
    }
    // Cleared before the grant, so nothing the balance does can grant it a second time.
    waiting_ = false;
    balance->IncreaseBallance(amount_);
    return true;
}

bool PendingReward::Collect() {
    return Grant();
}

void PendingReward::GrantOnQuit() {
    if (waiting_ && Grant()) {
        platform::Log::Warning("Closing before collect: " + what_ + " +" + std::to_string(amount_) +
                               " added");
    }
}

void PendingReward::Withdraw() {
    waiting_ = false;
    amount_ = 0;
    what_.clear();
}
