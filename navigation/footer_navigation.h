#pragma once

#include <string>

namespace platform {
class GameObject;
}

// One footer tab: the highlighted and the plain look, swapped by UIScreenFlow.
struct FooterNavigation {
    std::string buttonName;  // a label for whoever reads the scene
    platform::GameObject* activeState = nullptr;
    platform::GameObject* pasiveState = nullptr;
};
