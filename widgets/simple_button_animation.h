#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/geometry.h"
#include "platform/pointer_handlers.h"
#include "platform/press_hooks.h"

// Press-and-release feedback of a button: it shrinks a little while held and grows back when
// released, each way in `animationSpeed` seconds on the smoothstep curve.
class SimpleButtonAnimation : public platform::Component {
public:
    platform::Vec3 scaleFactor{1.0f, 1.0f, 1.0f};
    platform::Vec3 initButtonScale{1.0f, 1.0f, 1.0f};
    float scaleRatio = 0.05f;
    float animationSpeed = 0.1f;  // seconds per animation

    void ButtonPressed(const platform::PointerEventData& eventData);
    void ButtonReleased(const platform::PointerEventData& eventData);

    void OnEnable() override;
    void OnDisable() override;

    // u = 3c^2 - 2c^3 with c clamped to [0, 1].
    static float Ease(float c);

private:
    void Animate(platform::Vec3 from, platform::Vec3 to);
    platform::Task AnimateButton(platform::Vec3 from, platform::Vec3 to);

    platform::Coroutine running_;
    platform::PressHooks hooks_;
};
