#pragma once

#include "platform/geometry.h"

namespace platform {
class GameObject;
}

// Rectangle helpers.
class RectTranformExtension {
public:
    // Changes the pivot without moving the rectangle on screen.
    static void SetPivot(platform::GameObject& rectTransform, platform::Vec2 pivot);

    RectTranformExtension() = delete;
};
