#include "gameplay/solution_listener.h"

#include "gameplay/board_manager.h"

SolutionListener::SolutionListener() : BoosterBadgeListener(&BoardManager::solutionUsedEvent) {}

void SolutionListener::Awake() {
    _instance = this;
}

void SolutionListener::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
