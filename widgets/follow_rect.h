#pragma once

#include <string>

#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {
class GameObject;
}

// Keeps its object over another object's rectangle as that one is drawn, wherever the two sit
// in the tree: panels and marks laid over the board, a cell or a button stay on it whatever
// the layout does. What the object holds is drawn at the target's scale, not its own parent's:
// a ring over a pad button is as thick as one over an upright pad even when the follower's
// layer is the board's, grown by the wide layout. The rectangle is taken after the frame's
// updates; `padding` grows it on every side (negative shrinks it).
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

    // Places `object` over the canvas rectangle `world` (its parent's transform undone), its
    // contents drawn at `scale` canvas units a unit on each axis.
    static void Cover(platform::GameObject& object, platform::RectF world,
                      platform::Vec2 scale = {1.0f, 1.0f});
};
