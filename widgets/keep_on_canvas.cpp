#include "widgets/keep_on_canvas.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/scene.h"

float KeepOnCanvas::Nudge(float bottom, float top, float canvasHeight, float margin) {
    if (bottom < margin) {
        return margin - bottom;
    }
    if (top > canvasHeight - margin) {
        return std::max(margin - bottom, canvasHeight - margin - top);
    }
    return 0.0f;
}

void KeepOnCanvas::LateUpdate() {
    platform::GameObject* self = gameObject();
    platform::Scene* s = scene();
    if (self == nullptr || s == nullptr || s->root() == nullptr) {
        return;
    }
    platform::GameObject* parent = self->parent();
    const float parentScale =
        parent != nullptr ? parent->LocalToWorld().ApplyVector({0.0f, 1.0f}).Length() : 1.0f;
    if (parentScale <= 0.0f) {
        return;
    }
    // Where the layout alone would put it, in canvas units from the canvas's bottom edge.
    const platform::RectF canvas = s->root()->WorldBounds();
    const platform::RectF now = self->WorldBounds();
    const float shift = nudge_ * parentScale;
    const float bottom = now.y - shift - canvas.y;
    const float top = bottom + now.height;
    const float wanted = Nudge(bottom, top, canvas.height, margin) / parentScale;
    self->rect.anchoredPosition.y += wanted - nudge_;
    nudge_ = wanted;
}

void KeepOnCanvas::OnDisable() {
    // Hidden, it gives its place back: the next showing starts from the layout's.
    if (platform::GameObject* self = gameObject()) {
        self->rect.anchoredPosition.y -= nudge_;
    }
    nudge_ = 0.0f;
}
