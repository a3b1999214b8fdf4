#include "frontend/sdl_loop_clock.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace frontend {

double SdlLoopClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SdlLoopClock::Delay(double seconds) {
    if (seconds > 0.0) {
        SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
    }
}

void SdlLoopClock::WaitForEvent(double seconds) {
    const Uint32 ms = static_cast<Uint32>(std::ceil(std::max(0.0, seconds) * 1000.0));
    if (waitsForEvents_) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            return;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        SDL_Delay(static_cast<Uint32>(std::clamp<long long>(left.count(), 1, 10)));
    }
}

}  // namespace frontend
