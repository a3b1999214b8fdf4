#include "notifications/notification_manager.h"

#include <array>
#include <cstdio>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/services.h"

using platform::Log;
using platform::NotificationStatus;
using platform::Services;

namespace {

// Stands in for the analytics front, which reports nothing.
void ReportEvent(const std::string& event) {
    Log::Debug("NOTIFICATION_LOG event " + event);
}

}  // namespace

std::string NotificationManager::LongDate(platform::DateTime time) {
    static constexpr std::array<const char*, 7> kDays = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> kMonths = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return std::string(kDays[static_cast<std::size_t>(time.DayOfWeek())]) + ", " +
           kMonths[static_cast<std::size_t>(time.Month() - 1)] + " " + std::to_string(time.Day()) +
           ", " + std::to_string(time.Year());
}

std::string NotificationManager::LongTime(platform::DateTime time) {
    const int hour = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d %s", hour, time.Minute(), time.Second(),
                  time.Hour() < 12 ? "AM" : "PM");
    return buffer;
}

platform::Task NotificationManager::RequestAuthorization() {
    // The desktop and the phones we target show notifications without asking first.
    co_await platform::NextFrame{};
}

void NotificationManager::InitializeNotifications() {
    if (gameObject() != nullptr && gameObject()->activeInHierarchy()) {
        StartCoroutine(RequestAuthorization());
    }
    CreateNotificationChannel();
    CheckOpenedFromNotification();
    CancellAllNotifications();
}

void NotificationManager::CreateNotificationChannel() {
    Services::notifications().RegisterChannel(
        {channel_id, channel_name, channel_description, platform::NotificationImportance::High});
}

void NotificationManager::CheckOpenedFromNotification() {
    if (auto opened = Services::notifications().TakeOpeningNotification()) {
        Log::Debug("NOTIFICATION_LOG opened from -- " + opened->intentData);
        ReportEvent(opened->intentData + "_click");
    }
}

void NotificationManager::CancellAllNotifications() {
    Services::notifications().CancelAll();
}

void NotificationManager::RegisterNotification(const std::string& title, const std::string& body,
                                               platform::DateTime fireTime,
                                               const std::string& log) {
    ScheduleNotification(title, body, fireTime, log);
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& body,
                                               platform::DateTime fireTime,
                                               const std::string& log) {
    platform::ScheduledNotification n;
    n.channel = channel_id;
    n.title = title;
    n.text = body;
    n.smallIcon = small_icon_id;
    n.largeIcon = large_icon_id;
    n.fireAtLocal = fireTime;
    n.intentData = log;
    platform::NotificationService& service = Services::notifications();
    const int id = service.Schedule(n);
    Log::Debug("NOTIFICATION_LOG --> Title: " + title + ", Body: " + body +
               ", Fire date: " + LongDate(fireTime) + ", Fire time: " + LongTime(fireTime));
    // The report outlives this component (the service keeps it), so it holds no pointer to it.
    service.OnReceived([id, &service](const platform::ScheduledNotification& received) {
        if (received.id == id && service.Status(id) == NotificationStatus::Delivered) {
            Log::Debug("NOTIFICATION_LOG received -- " + received.intentData);
            ReportEvent(received.intentData + "_imp");
        }
    });
}
