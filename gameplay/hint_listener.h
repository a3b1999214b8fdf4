#pragma once

#include "gameplay/booster_badge_listener.h"

// Keeps the hint button's badge on the board's hint event.
class HintListener : public BoosterBadgeListener {
public:
    static inline HintListener* _instance = nullptr;

    HintListener();

    void Awake() override;
    void OnDestroy() override;
};
