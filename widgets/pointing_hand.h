#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {
class GameObject;
}

// A hand that taps at what it points to: `hand` moves towards its rest place and back, and
// shrinks a little at the touch, once every `period` seconds, for as long as it is shown.
class PointingHand : public platform::Component {
public:
    platform::GameObject* hand = nullptr;
    platform::Vec2 rest;                 // the hand's place at the touch
    platform::Vec2 lift{40.0f, -60.0f};  // how far it draws back between touches
    float period = 1.1f;

    void OnEnable() override;
    void Update() override;

    // The hand's offset from `rest` and its scale at `seconds` into the tap.
    static platform::Vec2 OffsetAt(float seconds, float period, platform::Vec2 lift);
    static float ScaleAt(float seconds, float period);

private:
    void Pose();
    float time_ = 0.0f;
};
