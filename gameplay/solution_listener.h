#pragma once

#include "gameplay/booster_badge_listener.h"

// Keeps the solution button's badge on the board's solution event.
class SolutionListener : public BoosterBadgeListener {
public:
    static inline SolutionListener* _instance = nullptr;

    SolutionListener();

    void Awake() override;
    void OnDestroy() override;
};
