#pragma once

#include "platform/geometry.h"

namespace platform {

class GameObject;

// A scrolling view: its object is the viewport (it clips); `content` is moved by pointer drags
// along the allowed axes, clamped so the content never leaves a gap at an edge.
struct ScrollRect {
    bool enabled = true;
    GameObject* content = nullptr;
    bool horizontal = true;
    bool vertical = true;
};

}  // namespace platform
