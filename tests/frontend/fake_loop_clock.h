#pragma once

#include <SDL.h>

#include <algorithm>

#include "frontend/loop_clock.h"

namespace frontend {

// A frame loop clock whose time passes only while the loop waits (or when a test moves it), so
// the loop gives the same frames on a busy machine as on an idle one.
class FakeLoopClock final : public LoopClock {
public:
    double Now() override { return now_; }
    void Delay(double seconds) override { now_ += std::max(0.0, seconds); }
    void WaitForEvent(double seconds) override {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            now_ += kWake;  // an event waiting ends the wait at once
            return;
        }
        // SDL waits in whole milliseconds: at least one.
        now_ += std::max(kWake, seconds);
    }
    // Time spent working (a slow frame).
    void Advance(double seconds) { now_ += seconds; }

    static constexpr double kWake = 0.001;

private:
    double now_ = 100.0;
};

}  // namespace frontend
