#pragma once

#include "platform/geometry.h"
#include "platform/rect_transform.h"

namespace frontend {

// An object's size and its placement in its parent's space, worked out from the parent's size
// and pivot known on a walk down the tree (instead of walking up to the root for every object).
// The renderer and the change tracker both use it, so what is drawn and what is compared agree.
struct ChildPlacement {
    platform::Vec2 size;
    platform::Affine2D local;

    static ChildPlacement Of(const platform::RectTransform& t, platform::Vec2 parentSize,
                             platform::Vec2 parentPivot, bool root) {
        using platform::Affine2D;
        using platform::Vec2;
        ChildPlacement out;
        out.size = {parentSize.x * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x,
                    parentSize.y * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y};
        Vec2 position;
        if (root) {
            position = {t.pivot.x * out.size.x, t.pivot.y * out.size.y};
        } else {
            const Vec2 ref{t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x,
                           t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y};
            position = Vec2{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y} +
                       parentSize * ref + t.anchoredPosition;
        }
        out.local = Affine2D::Translation(position);
        if (!root && t.rotation != 0.0f) {
            out.local = out.local * Affine2D::Rotation(t.rotation);
        }
        if (t.localScale.x != 1.0f || t.localScale.y != 1.0f) {
            out.local = out.local * Affine2D::Scale({t.localScale.x, t.localScale.y});
        }
        return out;
    }
};

}  // namespace frontend
