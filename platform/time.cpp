#include "platform/time.h"

#include <algorithm>

namespace platform {

void Time::Reset() {
    deltaTime_ = 0.0f;
    smoothDeltaTime_ = 0.0f;
    time_ = 0.0;
    frameCount_ = 0;
}

void Time::Advance(float deltaSeconds) {
    // A stalled frame (debugger, window drag) must not make timers jump by minutes.
    deltaTime_ = std::clamp(deltaSeconds, 0.0f, 0.25f);
    smoothDeltaTime_ = frameCount_ == 0 ? deltaTime_ : smoothDeltaTime_ * 0.8f + deltaTime_ * 0.2f;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Advance(float deltaSeconds, double idleSeconds) {
    Advance(deltaSeconds);
    time_ += std::max(0.0, idleSeconds);
}

}  // namespace platform
