#pragma once

#include "platform/component.h"

namespace platform {
class GameObject;
}

// The free-spin badge in the menus: shown while no spin lock is stored and the wheel is not
// turning or showing a prize. It looks again every second, so a badge on a footer that stays
// up between screens follows the wheel.
class SpinnerNotif : public platform::Component {
public:
    static constexpr float kRecheckSeconds = 1.0f;

    platform::GameObject* spinnerNotif = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
};
