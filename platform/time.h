#pragma once

namespace platform {

// Frame time as the game reads it. The scene advances it once per frame; nothing else writes.
class Time {
public:
    static float deltaTime() { return deltaTime_; }
    // Exponentially smoothed frame time, for counters that should not jitter.
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    // Seconds since the scene started, in game time (the sum of frame times).
    static double time() { return time_; }
    static long long frameCount() { return frameCount_; }

    static void Reset();
    static void Advance(float deltaSeconds);
    // A frame after the front end slept: `idleSeconds` of quiet pass on the clock (timed calls
    // and waits come due) without making this frame's step any longer.
    static void Advance(float deltaSeconds, double idleSeconds);

private:
    static inline float deltaTime_ = 0.0f;
    static inline float smoothDeltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline long long frameCount_ = 0;
};

}  // namespace platform
