#pragma once

#include <array>
#include <cstdint>

// Positions of the notification texts in every language's notification file
// ("Localization/Notifications/" + language key). A reminder configured at position n takes
// its title from text n and its body from text n + 1; the reminder at position 14 keeps its
// configured title and takes text 14 as its body. Positions never move once given; new
// reminders take free positions after the last one (17 onwards).
#define SUDOKU_NOTIFICATION_TEXTS(X) \
    X(SpinIsReadyTitle, 0)           \
    X(SpinIsReadyBody, 1)            \
    X(DailyPuzzleTitle, 2)           \
    X(DailyPuzzleBody, 3)            \
    X(GamePausedTitle, 4)            \
    X(GamePausedBody, 5)             \
    X(Retention1DayTitle, 6)         \
    X(Retention1DayBody, 7)          \
    X(Retention3DaysTitle, 8)        \
    X(Retention3DaysBody, 9)         \
    X(Retention7DaysTitle, 10)       \
    X(Retention7DaysBody, 11)        \
    X(Retention5HoursTitle, 12)      \
    X(Retention5HoursBody, 13)       \
    X(ChurnReminderBody, 14)         \
    X(Churn7DaysTitle, 15)           \
    X(Churn7DaysBody, 16)

enum class NotificationTextId : std::int32_t {
#define SUDOKU_NOTIFICATION_TEXT_ENTRY(name, number) name = number,
    SUDOKU_NOTIFICATION_TEXTS(SUDOKU_NOTIFICATION_TEXT_ENTRY)
#undef SUDOKU_NOTIFICATION_TEXT_ENTRY
};

// Every position of the table, in increasing order.
inline constexpr std::array kNotificationTextIds{
#define SUDOKU_NOTIFICATION_TEXT_ENTRY(name, number) NotificationTextId::name,
    SUDOKU_NOTIFICATION_TEXTS(SUDOKU_NOTIFICATION_TEXT_ENTRY)
#undef SUDOKU_NOTIFICATION_TEXT_ENTRY
};
