#pragma once

#include "notifications/notifications.h"

class NotificationsController;
class SudokuUserSettingsSO;

namespace platform {
class GameObject;
}

// The reminders' object: the policy, the front to the device's service and the emoji source,
// with the configured list of notifications.
class NotificationsSceneBuilder {
public:
    static NotificationsController* Build(platform::GameObject& parent,
                                          SudokuUserSettingsSO& userSettings);
    // One entry per kind of reminder, in the order they are scheduled.
    static NotificationsFinal ConfiguredNotifications();

    NotificationsSceneBuilder() = delete;
};
