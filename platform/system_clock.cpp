#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
}

DateTime SystemClock::UtcNow() const {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return DateTime(kUnixEpochTicks + ns / 100);
}

double SystemClock::LocalOffsetSeconds(DateTime utc) const {
    std::time_t t =
        static_cast<std::time_t>((utc.Ticks() - kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return 0.0;
    }
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace platform
