#pragma once

#include "platform/geometry.h"

// One key of a part's motion: at `time` seconds into the animation the part stands `offset`
// away from its rest place, turned by `rotation` degrees and scaled by `scale` on top of its
// rest pose.
struct SkeletonKey {
    float time = 0.0f;
    platform::Vec2 offset{0.0f, 0.0f};
    float rotation = 0.0f;
    platform::Vec2 scale{1.0f, 1.0f};
};
