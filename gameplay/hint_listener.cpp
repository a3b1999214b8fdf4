#include "gameplay/hint_listener.h"

#include "gameplay/board_manager.h"

HintListener::HintListener() : BoosterBadgeListener(&BoardManager::hintUsedEvent) {}

void HintListener::Awake() {
    _instance = this;
}

void HintListener::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
