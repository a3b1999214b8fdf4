#pragma once

#include "platform/date_time.h"

namespace platform {

// The device clock. Only the front end's system clock reads the real time; tests set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Local time = UTC + offset; the offset may differ by date (daylight saving).
    virtual double LocalOffsetSeconds(DateTime utc) const = 0;

    DateTime Now() const { return UtcNow().AddSeconds(LocalOffsetSeconds(UtcNow())); }
    DateTime ToLocal(DateTime utc) const { return utc.AddSeconds(LocalOffsetSeconds(utc)); }
    DateTime ToUtc(DateTime local) const {
        return local.AddSeconds(-LocalOffsetSeconds(local.AddSeconds(-LocalOffsetSeconds(local))));
    }
};

}  // namespace platform
