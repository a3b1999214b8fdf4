#include "gameplay/solution_listener.h"

#include "gameplay/board_manager.h"
#include "platform/game_object.h"

void SolutionListener::Awake() {
    _instance = this;
}

void SolutionListener::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SolutionListener::OnEnable() {
    Invoke("Subscribe", kSubscribeDelay, [this] { Subscribe(); });
}

void SolutionListener::Subscribe() {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (BoardManager::instance != nullptr && subscription_ == 0) {
        board_ = BoardManager::instance;
        subscription_ = board_->solutionUsedEvent.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void SolutionListener::OnDisable() {
    CancelInvoke("Subscribe");
    if (subscription_ != 0 && board_ != nullptr && board_ == BoardManager::instance) {
        board_->solutionUsedEvent.Unsubscribe(subscription_);
    }
    subscription_ = 0;
    board_ = nullptr;
}

void SolutionListener::Refresh() {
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
