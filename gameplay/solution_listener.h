#pragma once

#include <vector>

#include "platform/component.h"

class BoardManager;

namespace platform {
class GameObject;
}

// Keeps the solution button's badge: solutions never run out, so it shows the unlimited icon.
class SolutionListener : public platform::Component {
public:
    static constexpr float kSubscribeDelay = 0.1f;
    static inline SolutionListener* _instance = nullptr;

    std::vector<platform::GameObject*> badgeObjects;  // counts and diamond icons stay hidden
    platform::GameObject* unlimitedIco = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Refresh();
    int refreshCount() const { return refreshCount_; }

private:
    void Subscribe();
    BoardManager* board_ = nullptr;
    int subscription_ = 0;
    int refreshCount_ = 0;
};
