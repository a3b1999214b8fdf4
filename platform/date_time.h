#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A calendar moment as a count of 100-ns ticks since 0001-01-01 00:00:00 (proleptic
// Gregorian), the same tick scale the stored 64-bit date-time form uses. Whether the ticks
// are local time or UTC is the caller's business; the clock says which it returns.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 end

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    // Out-of-range fields are clamped into a valid date; tests use only valid ones.
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0, int millisecond = 0);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1..366
    DateTime Date() const;  // midnight of the same day

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // Whole and fractional seconds from `other` to this moment.
    double SecondsSince(DateTime other) const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    std::string ToIsoString() const;  // "YYYY-MM-DDTHH:MM:SS"

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    void Civil(int& year, int& month, int& day) const;
    std::int64_t ticks_ = 0;
};

}  // namespace platform
