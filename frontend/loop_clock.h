#pragma once

namespace frontend {

// What the game's frame loop reads its time from and waits on: the machine's steady clock and
// event queue in the game (SdlLoopClock); tests give it a clock whose time passes only while the
// loop waits, so the pacing is checked frame by frame instead of against wall time.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    // Seconds from any fixed start; never goes back.
    virtual double Now() = 0;
    // The pause between two frames.
    virtual void Delay(double seconds) = 0;
    // Sleeps up to `seconds` or until an input or window event is waiting (left in the queue).
    virtual void WaitForEvent(double seconds) = 0;
};

}  // namespace frontend
