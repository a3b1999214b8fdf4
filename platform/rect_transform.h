#pragma once

#include "platform/geometry.h"

namespace platform {

// The placement of an object inside its parent's rectangle, with the usual UI semantics:
// anchors are fractions of the parent's rectangle; with equal anchors `sizeDelta` is the size,
// otherwise it is added to the anchored span. `anchoredPosition` moves the pivot away from the
// anchor reference point. Scale and rotation act about the pivot.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    float rotation = 0.0f;  // degrees about the screen axis, counter-clockwise

    // Stretches over the whole parent, inset by the given margins.
    void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        pivot = {0.5f, 0.5f};
        sizeDelta = {-(left + right), -(bottom + top)};
        anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    }
    // Fixed size, anchored at one point of the parent (0..1 each way).
    void Place(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivotPoint = {0.5f, 0.5f}) {
        anchorMin = anchor;
        anchorMax = anchor;
        pivot = pivotPoint;
        sizeDelta = size;
        anchoredPosition = position;
    }
};

}  // namespace platform
