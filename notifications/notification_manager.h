#pragma once

#include <string>

#include "platform/component.h"
#include "platform/date_time.h"

// The game's front to the device's notification service: one channel, scheduling with the
// game's icons, and cancelling everything.
class NotificationManager : public platform::Component {
public:
    std::string channel_id = "sudoku_wren";
    std::string channel_name = "sudoku_wren_channel";
    std::string channel_description = "simple_notifications";
    std::string small_icon_id = "small_ico";
    std::string large_icon_id = "large_ico";

    // The permission step, the channel, the report of a notification the player opened the
    // game from, then everything pending cancelled.
    void InitializeNotifications();
    void CreateNotificationChannel();
    void CancellAllNotifications();
    void RegisterNotification(const std::string& title, const std::string& body,
                              platform::DateTime fireTime, const std::string& log);
    void ScheduleNotification(const std::string& title, const std::string& body,
                              platform::DateTime fireTime, const std::string& log);
    // Reports the notification the player opened the game from, if any (at start, and when
    // a click brings the running game back).
    void CheckOpenedFromNotification();

    // "Friday, December 25, 2026" and "9:05:00 AM", as the schedule log writes fire times.
    static std::string LongDate(platform::DateTime time);
    static std::string LongTime(platform::DateTime time);

private:
    platform::Task RequestAuthorization();
};
