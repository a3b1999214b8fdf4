#pragma once

#include "frontend/loop_clock.h"

namespace frontend {

// The steady clock and SDL's event queue. Video drivers without a real wait for events
// (offscreen, dummy) are waited on in short naps, looking for events between them.
class SdlLoopClock final : public LoopClock {
public:
    explicit SdlLoopClock(bool waitsForEvents) : waitsForEvents_(waitsForEvents) {}

    double Now() override;
    void Delay(double seconds) override;
    void WaitForEvent(double seconds) override;

private:
    bool waitsForEvents_;
};

}  // namespace frontend
