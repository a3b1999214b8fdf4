#include "widgets/simple_button_animation.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/time.h"

using platform::Vec3;

float SimpleButtonAnimation::Ease(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return 3.0f * c * c - 2.0f * c * c * c;
}

void SimpleButtonAnimation::OnEnable() {
    platform::GameObject* self = gameObject();
    initButtonScale = self->rect.localScale;
    scaleFactor = Vec3(initButtonScale.x - scaleRatio, initButtonScale.y - scaleRatio, 1.0f);
    // Hung afresh at every showing, so a press never starts two animations.
    hooks_.Attach(
        self, [this](const platform::PointerEventData& e) { ButtonPressed(e); },
        [this](const platform::PointerEventData& e) { ButtonReleased(e); });
}

void SimpleButtonAnimation::OnDisable() {
    if (running_.valid()) {
        StopCoroutine(running_);
    }
    gameObject()->rect.localScale = initButtonScale;
    hooks_.Detach(gameObject());
}

void SimpleButtonAnimation::ButtonPressed(const platform::PointerEventData& /*eventData*/) {
    Animate(initButtonScale, scaleFactor);
}

void SimpleButtonAnimation::ButtonReleased(const platform::PointerEventData& /*eventData*/) {
    Animate(scaleFactor, initButtonScale);
}

void SimpleButtonAnimation::Animate(Vec3 from, Vec3 to) {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (running_.valid()) {
        StopCoroutine(running_);
    }
    running_ = StartCoroutine(AnimateButton(from, to));
}

platform::Task SimpleButtonAnimation::AnimateButton(Vec3 from, Vec3 to) {
    platform::GameObject* self = gameObject();
    if (animationSpeed <= 0.0f) {
        self->rect.localScale = to;
        co_return;
    }
    float t = 0.0f;
    while (true) {
        t += platform::Time::deltaTime() / animationSpeed;
        const float u = Ease(t);
        self->rect.localScale = from + (to - from) * u;
        if (t >= 1.0f) {
            self->rect.localScale = to;
            co_return;
        }
        co_await platform::NextFrame{};
    }
}
