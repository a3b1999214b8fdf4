#include "platform/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// Days from 0001-01-01 to the given civil date (H. Hinnant's days_from_civil, shifted).
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysFrom1970 + 719162;  // 0001-01-01 .. 1970-01-01
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    std::int64_t days = DaysFromCivil(year, month, day);
    std::int64_t secs = days * 86400 + std::clamp(hour, 0, 23) * 3600 +
                        std::clamp(minute, 0, 59) * 60 + std::clamp(second, 0, 59);
    return DateTime(secs * kTicksPerSecond + std::clamp(millisecond, 0, 999) * 10'000LL);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    std::int64_t z = ticks_ / kTicksPerDay - 719162 + 719468;  // days since 0000-03-01
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::Hour() const {
    return static_cast<int>((ticks_ % kTicksPerDay) / (3600 * kTicksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>((ticks_ / (60 * kTicksPerSecond)) % 60);
}
int DateTime::Second() const {
    return static_cast<int>((ticks_ / kTicksPerSecond) % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>((ticks_ / 10'000) % 1000);
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // The delta is rounded on its own and added in integers: a double holding the whole tick
    // count would only be exact to about 13 µs.
    double delta = seconds * static_cast<double>(kTicksPerSecond);
    double room = static_cast<double>(kMaxTicks - ticks_);
    if (delta >= room) {
        return DateTime(kMaxTicks);
    }
    if (delta <= -static_cast<double>(ticks_)) {
        return DateTime(0);
    }
    return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(delta)));
}

double DateTime::SecondsSince(DateTime other) const {
    return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(),
                  Second());
    return buf;
}

}  // namespace platform
