#include "gameplay/booster_badge_listener.h"

#include "gameplay/board_manager.h"
#include "platform/game_object.h"

void BoosterBadgeListener::OnEnable() {
    Invoke("Subscribe", kSubscribeDelay, [this] { Subscribe(); });
}

void BoosterBadgeListener::Subscribe() {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (BoardManager::instance != nullptr && subscription_ == 0) {
        board_ = BoardManager::instance;
        subscription_ = (board_->*usedEvent_).Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void BoosterBadgeListener::OnDisable() {
    CancelInvoke("Subscribe");
    if (subscription_ != 0 && board_ != nullptr && board_ == BoardManager::instance) {
        (board_->*usedEvent_).Unsubscribe(subscription_);
    }
    subscription_ = 0;
    board_ = nullptr;
}

void BoosterBadgeListener::Refresh() {
    for (platform::GameObject* badge : badgeObjects) {
        if (badge != nullptr) {
            badge->SetActive(false);
        }
    }
    if (unlimitedIco != nullptr) {
        unlimitedIco->SetActive(true);
    }
    ++refreshCount_;
}
