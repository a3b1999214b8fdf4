#pragma once

#include <string>

#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {
class GameObject;
}

// Keeps its object over another object's rectangle as that one is drawn, wherever the two sit
// in the tree: panels and marks laid over the board, a cell or a button stay on it whatever
// the layout does. The rectangle is taken after the frame's updates; `padding` grows it on
// every side (negative shrinks it).
class FollowRect : public platform::Component {
public:
    platform::GameObject* target = nullptr;
    // Without a target: the first object of this name under `searchRoot`, once it exists
    // (cells are made with the first game).
    platform::GameObject* searchRoot = nullptr;
    std::string targetName;
    float padding = 0.0f;

    // Puts the object over the target now.
    void Follow();

    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

    // Places `object` over the canvas rectangle `world` (its parent's transform undone).
    static void Cover(platform::GameObject& object, platform::RectF world);
};
