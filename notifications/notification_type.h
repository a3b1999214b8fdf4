#pragma once

#include <cstdint>

// Which rule decides whether a configured notification is due, and when it fires.
enum class NotificationType : std::int32_t {
    SpinIsReady = 0,
    DailyPuzzleAvailable = 1,
    GamePaused = 2,
    Retention_1_Day = 3,
    Retention_3_Days = 4,
    Retention_7_Days = 5,
    Retention_5_Hours = 6,
    churn_3_days = 7,
    churn_7_days = 8,
};
