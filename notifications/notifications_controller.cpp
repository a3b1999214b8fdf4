#include "notifications/notifications_controller.h"

#include <cmath>

#include "gameplay/saved_game_check.h"
#include "localization/language_control_script.h"
#include "notifications/emojis.h"
#include "notifications/notification_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/services.h"
#include "prefs/helper_class.h"
#include "prefs/player_prefs.h"
#include "prefs/stored_moment.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

using platform::DateTime;
using platform::Log;

namespace {

constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

// Notification text `index` of the stored language, English where it has none; Arabic in
// logical order, since the device lays out notifications itself.
std::string NotificationText(int index) {
    if (LanguageControlScript::_instance == nullptr) {
        Log::Error("NotificationsController: no language control for notification text " +
                   std::to_string(index));
        return {};
    }
    return LanguageControlScript::_instance->ReturnNotificationTextForDevice(index);
}

// The emojis of one of an entry's four lists, joined, with the space that parts them from
// the text; nothing when the list is empty (or holds no emoji we know).
std::string Framing(const NotificationsFinal& list, int notification,
                    std::vector<EmojiList::Emojis> Notifications::*emojis, bool before) {
    if (notification < 0 || notification >= static_cast<int>(list.size())) {
        return {};
    }
    std::string joined;
    for (EmojiList::Emojis e : list[static_cast<std::size_t>(notification)].*emojis) {
        joined += EmojiList::GetEmojiCode(e);
    }
    if (joined.empty()) {
        return {};
    }
    return before ? joined + " " : " " + joined;
}

}  // namespace

void NotificationsController::Start() {
    eneteredGameTime = StoredMoment::LocalNow();
    if (gameObject() != nullptr) {
        emojiInstance = gameObject()->GetComponent<Emojis>();
        notificationManager = gameObject()->GetComponent<NotificationManager>();
    }
    if (notificationManager != nullptr) {
        notificationManager->InitializeNotifications();
    } else {
        Log::Error("NotificationsController: no NotificationManager beside it");
    }
    paused = true;
    SetNotificationLocalization();
}

void NotificationsController::OnApplicationPause(bool pause) {
    if (!paused) {
        return;
    }
    if (pause) {
        Log::Debug("NOTIFICATION_LOG - Registering notifications!");
        RegisterAllNotifications();
        SaveExitTime();
    } else {
        Log::Debug("NOTIFICATION_LOG - Cancell all notifications!");
        if (notificationManager != nullptr) {
            notificationManager->CancellAllNotifications();
            // A click on one of our notifications is what brought the game back.
            notificationManager->CheckOpenedFromNotification();
        }
    }
}

void NotificationsController::SaveExitTime() {
    StoredMoment::Store(kExitTimeKey, StoredMoment::LocalNow());
}

void NotificationsController::RegisterAllNotifications() {
    if (userSettings == nullptr || !userSettings->notificationsOn ||
        Constants::blockNotifications) {
        return;
    }
    SetNotificationLocalization();
    SetNotificationTime();
    if (notificationManager == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < notifications.size(); ++i) {
        const Notifications& n = notifications[i];
        if (!n.allowRegister) {
            continue;
        }
        const int index = static_cast<int>(i);
        const std::string title = GetEmojisBeforeNotification_Title(index) + n.title +
                                  GetEmojisAfterNotification_Title(index);
        const std::string body = GetEmojisBeforeNotification_Body(index) + n.body +
                                 GetEmojisAfterNotification_Body(index);
        notificationManager->RegisterNotification(title, body, n.time, n.eventLog);
    }
}

void NotificationsController::SetNotificationLocalization() {
    for (Notifications& n : notifications) {
        const int index = n.localizationIndex;
        if (index == kOwnTitleIndex) {
            n.body = NotificationText(index);
        } else {
            n.title = NotificationText(index);
            n.body = NotificationText(index + 1);
        }
    }
}

void NotificationsController::SetNotificationTime() {
    const DateTime now = StoredMoment::LocalNow();
    for (Notifications& n : notifications) {
        std::optional<DateTime> fire;
        switch (n.notificationType) {
            case NotificationType::SpinIsReady:
                if (std::optional<DateTime> ready = StoredMoment::Load(kSpinnerFinalTimeKey)) {
                    const double s = std::trunc(ready->SecondsSince(now));
                    if (s >= 1.0) {
                        fire = now.AddSeconds(s <= 60.0 ? 60.0 : s);
                    }
                }
                break;
            case NotificationType::DailyPuzzleAvailable:
                if (PlayerPrefs::HasKey(std::string(kCompletedDayKey) +
                                        std::to_string(now.DayOfYear()))) {
                    fire = now.AddSeconds(HelperClass::GetTimeUntillNextDay());
                }
                break;
            case NotificationType::GamePaused:
                // Only for a game the menu would offer to continue.
                if (SavedGameCheck::CanContinue()) {
                    fire = now.AddSeconds(kHour);
                }
                break;
            case NotificationType::Retention_1_Day:
                fire = eneteredGameTime.AddSeconds(kDay);
                break;
            case NotificationType::Retention_3_Days:
                fire = eneteredGameTime.AddSeconds(3 * kDay);
                break;
            case NotificationType::Retention_7_Days:
                fire = eneteredGameTime.AddSeconds(7 * kDay);
                break;
            case NotificationType::Retention_5_Hours:
                if (PlayerPrefs::HasKey(kAllowNotifIn5HoursKey)) {
                    fire = now.AddSeconds(5 * kHour);
                }
                break;
            case NotificationType::churn_3_days:
                if (Constants::will_churn) {
                    fire = now.AddSeconds(3 * kDay);
                }
                break;
            case NotificationType::churn_7_days:
                if (Constants::will_churn) {
                    fire = now.AddSeconds(7 * kDay);
                }
                break;
            default:
                continue;  // a type this game does not know keeps what it had
        }
        n.allowRegister = fire.has_value();
        if (fire) {
            n.time = RegistrationTime(*fire);
        }
    }
}

DateTime NotificationsController::RegistrationTime(DateTime originalTime) const {
    const int h = originalTime.Hour();
    if (h <= 8) {
        return originalTime.AddSeconds((9 - h) * kHour);
    }
    if (h >= 22) {
        // The seconds to midnight are counted from now, not from the fire time, so a fire
        // time late at night lands in the late morning.
        return originalTime.AddSeconds(9 * kHour + HelperClass::GetTimeUntillNextDay());
    }
    return originalTime;
}

std::string NotificationsController::GetEmojisBeforeNotification_Title(int notification) const {
    return Framing(notifications, notification, &Notifications::emojisBefore_title, true);
}

std::string NotificationsController::GetEmojisAfterNotification_Title(int notification) const {
    return Framing(notifications, notification, &Notifications::emojisAfter_title, false);
}

std::string NotificationsController::GetEmojisBeforeNotification_Body(int notification) const {
    return Framing(notifications, notification, &Notifications::emojisBefore_body, true);
}

std::string NotificationsController::GetEmojisAfterNotification_Body(int notification) const {
    return Framing(notifications, notification, &Notifications::emojisAfter_body, false);
}
