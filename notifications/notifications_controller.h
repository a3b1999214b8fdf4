#pragma once

#include <string>
#include <string_view>

#include "notifications/notifications.h"
#include "platform/component.h"
#include "platform/date_time.h"

class Emojis;
class NotificationManager;
class SudokuUserSettingsSO;

// Which reminders bring the player back, when and with which words. Nothing is scheduled
// while the game is in front: going to the background schedules every due notification and
// stores the exit time, coming back cancels them all.
class NotificationsController : public platform::Component {
public:
    static constexpr std::string_view kExitTimeKey = "ExitTime";
    static constexpr std::string_view kSpinnerFinalTimeKey = "SpinnerFinalTime";
    static constexpr std::string_view kCompletedDayKey = "CompletedDay";
    static constexpr std::string_view kSavedGameKey = "allSavedStates";
    static constexpr std::string_view kAllowNotifIn5HoursKey = "AllowNotifIn5Hours";
    // The position whose entries keep their configured title and take their body from it.
    static constexpr int kOwnTitleIndex = 14;

    SudokuUserSettingsSO* userSettings = nullptr;
    NotificationManager* notificationManager = nullptr;
    Emojis* emojiInstance = nullptr;
    NotificationsFinal notifications;
    platform::DateTime eneteredGameTime;
    bool paused = false;

    void Start() override;
    void OnApplicationPause(bool pause) override;

    void RegisterAllNotifications();
    void SetNotificationLocalization();
    void SetNotificationTime();
    // Moves a fire time out of the night (22:00 to 08:59) into the next morning.
    platform::DateTime RegistrationTime(platform::DateTime originalTime) const;
    void SaveExitTime();

    // The emojis framing entry `notification`'s title and body: "E1E2 " before, " E1E2"
    // after, nothing for an empty list.
    std::string GetEmojisBeforeNotification_Title(int notification) const;
    std::string GetEmojisAfterNotification_Title(int notification) const;
    std::string GetEmojisBeforeNotification_Body(int notification) const;
    std::string GetEmojisAfterNotification_Body(int notification) const;
};
