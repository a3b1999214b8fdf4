#pragma once

#include <cstdint>

#include "platform/component.h"

namespace platform {
class GameObject;
}

// Chasing lights around a decoration: the holder's children are light groups of up to three
// lights; even groups blink lights 0 and 2, odd groups light 1 in between, one pattern every
// 0.5 s, so a cycle of four patterns takes 2 s.
class LightsAnimator : public platform::Component {
public:
    static constexpr float kShowDelay = 0.8f;
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kStepSeconds = 0.5f;

    platform::GameObject* lightsHolder = nullptr;
    std::int32_t lightCounter = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Stops the running sequence (the lights keep their last pattern).
    void StopLightsAnimation();
    // Shows the pattern of `lightCounter` (exposed for the builder's first frame and tests).
    void ShowPattern();

private:
    platform::Task LightsSequence();
    platform::Coroutine sequence_;
};
