#include "gameplay/solution_listener.h"

#include "gameplay/board_manager.h"
#include "platform/published_instance.h"

SolutionListener::SolutionListener() : BoosterBadgeListener(&BoardManager::solutionUsedEvent) {}

void SolutionListener::Awake() {
    platform::PublishInstance(_instance, this);
}

void SolutionListener::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}
