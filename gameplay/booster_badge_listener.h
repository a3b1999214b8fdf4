#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"

class BoardManager;

namespace platform {
class GameObject;
}

// Keeps a booster button's badge: boosters never run out, so it shows the unlimited icon, and
// shows it again each time the board reports the booster used. HintListener and
// SolutionListener are this listener on the board's hint and solution events.
class BoosterBadgeListener : public platform::Component {
public:
    static constexpr float kSubscribeDelay = 0.1f;

    std::vector<platform::GameObject*> badgeObjects;  // counts and diamond icons stay hidden
    platform::GameObject* unlimitedIco = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    int refreshCount() const { return refreshCount_; }

protected:
    explicit BoosterBadgeListener(platform::Event<> BoardManager::*usedEvent)
        : usedEvent_(usedEvent) {}

private:
    void Subscribe();
    platform::Event<> BoardManager::*usedEvent_;
    BoardManager* board_ = nullptr;
    int subscription_ = 0;
    int refreshCount_ = 0;
};
