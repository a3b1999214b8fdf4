#include "gameplay/hint_listener.h"

#include "gameplay/board_manager.h"
#include "platform/published_instance.h"

HintListener::HintListener() : BoosterBadgeListener(&BoardManager::hintUsedEvent) {}

void HintListener::Awake() {
    platform::PublishInstance(_instance, this);
}

void HintListener::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}
