#include "gameplay/hint_listener.h"

#include "gameplay/board_manager.h"
#include "platform/game_object.h"

void HintListener::Awake() {
    _instance = this;
}

void HintListener::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void HintListener::OnEnable() {
    Invoke("Subscribe", kSubscribeDelay, [this] { Subscribe(); });
}

void HintListener::Subscribe() {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (BoardManager::instance != nullptr && subscription_ == 0) {
        board_ = BoardManager::instance;
        subscription_ = board_->hintUsedEvent.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void HintListener::OnDisable() {
    CancelInvoke("Subscribe");
    if (subscription_ != 0 && board_ != nullptr && board_ == BoardManager::instance) {
        board_->hintUsedEvent.Unsubscribe(subscription_);
    }
    subscription_ = 0;
    board_ = nullptr;
}

void HintListener::Refresh() {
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
