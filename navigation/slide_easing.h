#pragma once

#include <algorithm>

#include "platform/geometry.h"

// The eased motion every slide uses: u = 3c^2 - 2c^3 with c the elapsed fraction.
struct SlideEasing {
    static float Smooth(float t) {
        float c = std::clamp(t, 0.0f, 1.0f);
        return c * c * (3.0f - 2.0f * c);
    }
    static platform::Vec2 Lerp(platform::Vec2 from, platform::Vec2 to, float u) {
        return from + (to - from) * u;
    }

    SlideEasing() = delete;
};
