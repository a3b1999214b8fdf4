#pragma once

#include "platform/geometry.h"

namespace platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class LayoutKind { Horizontal, Vertical, Grid };

// Arranges the active children of its object every frame, in sibling order. Horizontal and
// vertical groups keep each child's size unless `controlChildWidth/Height` is set, in which
// case children share the free space evenly. Grid groups use `cellSize` and fill rows of
// `constraintCount` (0: as many as fit).
struct LayoutGroup {
    bool enabled = true;
    LayoutKind kind = LayoutKind::Vertical;
    Padding padding;
    float spacing = 0.0f;
    Vec2 gridSpacing{0, 0};
    Vec2 cellSize{100, 100};
    int constraintCount = 0;
    // Where the block of children sits in the free space (0..1 each way; 0,1 = upper left).
    Vec2 childAlignment{0.5f, 0.5f};
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool reverse = false;
};

// Resizes its object to fit its layout group's content (the sum of the children's sizes
// with spacing and padding) along the switched-on axes.
struct ContentSizeFitter {
    bool enabled = true;
    bool horizontal = false;
    bool vertical = true;
};

}  // namespace platform
