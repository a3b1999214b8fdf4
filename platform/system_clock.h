#pragma once

#include "platform/clock.h"

namespace platform {

// The machine's real clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    double LocalOffsetSeconds(DateTime utc) const override;
};

}  // namespace platform
