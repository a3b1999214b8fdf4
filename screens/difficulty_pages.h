#pragma once

#include <string>
#include <vector>

namespace platform {
class GameObject;
}

// One page of the statistics screen: the figures of one difficulty and its tab button.
struct DifficultyPages {
    std::string pageName;
    platform::GameObject* navButton_activeState = nullptr;
    platform::GameObject* navButton_pasiveState = nullptr;
    std::vector<platform::GameObject*> stats;
};
