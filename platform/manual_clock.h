#pragma once

#include "platform/clock.h"

namespace platform {

// A clock that tests set and move by hand; local time is UTC plus a fixed offset.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime localNow = DateTime::FromCalendar(2026, 1, 15, 12, 0, 0),
                         double offsetSeconds = 0.0)
        : offset_(offsetSeconds), utc_(localNow.AddSeconds(-offsetSeconds)) {}

    DateTime UtcNow() const override { return utc_; }
    double LocalOffsetSeconds(DateTime) const override { return offset_; }

    void SetLocalNow(DateTime local) { utc_ = local.AddSeconds(-offset_); }
    void Advance(double seconds) { utc_ = utc_.AddSeconds(seconds); }
    void SetOffset(double seconds) { offset_ = seconds; }

private:
    double offset_;
    DateTime utc_;
};

}  // namespace platform
