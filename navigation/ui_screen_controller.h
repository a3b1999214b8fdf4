#pragma once

#include <string_view>

#include "platform/component.h"

namespace platform {
class GameObject;
}

// Developer tool: the D key shows or hides the heads-up overlay object "HUDCamera". Acts only
// in developer mode (DeveloperMode::IsOn), since every desktop player has a keyboard.
class UIScreenController : public platform::Component {
public:
    static constexpr std::string_view kHudCameraName = "HUDCamera";

    platform::GameObject* hudCamera = nullptr;
    bool switchController = true;

    void Update() override;
};
