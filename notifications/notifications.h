#pragma once

#include <string>
#include <vector>

#include "notifications/emoji_list.h"
#include "notifications/notification_type.h"
#include "platform/date_time.h"

// One configured notification: its rule, where its texts stand in the notification text
// file, its event name and emojis, and what the last trip to the background made of it.
struct Notifications {
    std::string notificationName;  // for the configuration only, never shown
    NotificationType notificationType = NotificationType::SpinIsReady;
    int localizationIndex = 0;  // the title's position; the body follows it
    std::string title;
    std::string body;
    std::string eventLog;  // sent with the notification; comes back when it is opened
    std::vector<EmojiList::Emojis> emojisBefore_title;
    std::vector<EmojiList::Emojis> emojisAfter_title;
    std::vector<EmojiList::Emojis> emojisBefore_body;
    std::vector<EmojiList::Emojis> emojisAfter_body;
    platform::DateTime time;  // local fire time as last computed
    bool allowRegister = false;
};

using NotificationsFinal = std::vector<Notifications>;
