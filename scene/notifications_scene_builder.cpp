#include "scene/notifications_scene_builder.h"

#include "localization/notification_text_id.h"
#include "notifications/emojis.h"
#include "notifications/notification_manager.h"
#include "notifications/notifications_controller.h"
#include "platform/game_object.h"

namespace {

using E = EmojiList::Emojis;
using T = NotificationType;
using P = NotificationTextId;

Notifications Entry(std::string name, T type, P position, std::string eventLog,
                    std::vector<E> beforeTitle, std::vector<E> afterTitle,
                    std::vector<E> beforeBody, std::vector<E> afterBody) {
    Notifications n;
    n.notificationName = std::move(name);
    n.notificationType = type;
    n.localizationIndex = static_cast<int>(position);
    n.eventLog = std::move(eventLog);
    n.emojisBefore_title = std::move(beforeTitle);
    n.emojisAfter_title = std::move(afterTitle);
    n.emojisBefore_body = std::move(beforeBody);
    n.emojisAfter_body = std::move(afterBody);
    return n;
}

Notifications WithTitle(Notifications n, std::string title) {
    n.title = std::move(title);
    return n;
}

// The emoji file's name for each of the framing emojis.
std::vector<EmojiType> Named(const std::vector<E>& emojis) {
    std::vector<EmojiType> named;
    for (E e : emojis) {
        switch (e) {
            case E::four_leaf_clover:
                named.push_back(EmojiType::four_leaf_clover);
                break;
            case E::gem_blue:
                named.push_back(EmojiType::gem_stone);
                break;
            case E::raising_hands:
                named.push_back(EmojiType::person_raising_both_hands_in_celebration);
                break;
            case E::victory_hand:
                named.push_back(EmojiType::victory_hand);
                break;
            case E::hourglass:
                named.push_back(EmojiType::hourglass_with_flowing_sand);
                break;
            case E::finger_pointing_up:
                named.push_back(EmojiType::white_up_pointing_index);
                break;
            case E::clock_twelve:
                named.push_back(EmojiType::clock_face_twelve_oclock);
                break;
            case E::toilet:
                named.push_back(EmojiType::toilet);
                break;
            case E::bathtub:
                named.push_back(EmojiType::bath);
                break;
            case E::face_disapointed:
                named.push_back(EmojiType::disappointed_face);
                break;
            case E::dizzy:
                named.push_back(EmojiType::dizzy_symbol);
                break;
            case E::muscle:
                named.push_back(EmojiType::flexed_biceps);
                break;
            case E::high_voltage:
                named.push_back(EmojiType::high_voltage_sign);
                break;
            case E::star:
                named.push_back(EmojiType::white_medium_star);
                break;
            case E::sparkles:
                named.push_back(EmojiType::sparkles);
                break;
        }
    }
    return named;
}

}  // namespace

NotificationsFinal NotificationsSceneBuilder::ConfiguredNotifications() {
    // Positions are those of the notification text files: title at n, body at n + 1. The
    // emojis stand before the titles and after the bodies, where they read well in every
    // script, right-to-left ones included.
    NotificationsFinal list = {
        Entry("Spin is ready", T::SpinIsReady, P::SpinIsReadyTitle, "notification_spin_ready",
              {E::four_leaf_clover}, {}, {}, {E::gem_blue}),
        Entry("Daily puzzle", T::DailyPuzzleAvailable, P::DailyPuzzleTitle,
              "notification_daily_puzzle", {E::star}, {}, {}, {E::gem_blue}),
        Entry("Game paused", T::GamePaused, P::GamePausedTitle, "notification_game_paused",
              {E::hourglass}, {}, {}, {E::finger_pointing_up}),
        Entry("Retention 1 day", T::Retention_1_Day, P::Retention1DayTitle,
              "notification_retention_1_day", {E::clock_twelve}, {}, {}, {E::muscle}),
        Entry("Retention 3 days", T::Retention_3_Days, P::Retention3DaysTitle,
              "notification_retention_3_days", {E::face_disapointed}, {}, {}, {E::sparkles}),
        Entry("Retention 7 days", T::Retention_7_Days, P::Retention7DaysTitle,
              "notification_retention_7_days", {E::high_voltage}, {}, {}, {E::raising_hands}),
        Entry("Retention 5 hours", T::Retention_5_Hours, P::Retention5HoursTitle,
              "notification_retention_5_hours", {E::victory_hand}, {}, {}, {E::sparkles}),
        // Position 14 carries only a body; its title is the game's name, the same in every
        // language.
        WithTitle(Entry("Churn 3 days", T::churn_3_days, P::ChurnReminderBody,
                        "notification_churn_3_days", {E::dizzy}, {}, {}, {E::muscle}),
                  "Sudoku"),
        Entry("Churn 7 days", T::churn_7_days, P::Churn7DaysTitle, "notification_churn_7_days",
              {E::high_voltage}, {}, {}, {E::star}),
    };
    return list;
}

NotificationsController* NotificationsSceneBuilder::Build(platform::GameObject& parent,
                                                          SudokuUserSettingsSO& userSettings) {
    platform::GameObject* object = parent.AddChild("Notifications");
    object->AddComponent<NotificationManager>();
    auto* emojis = object->AddComponent<Emojis>();
    auto* controller = object->AddComponent<NotificationsController>();
    controller->userSettings = &userSettings;
    controller->notifications = ConfiguredNotifications();
    // The named source mirrors the list's emojis, entry for entry.
    for (const Notifications& n : controller->notifications) {
        emojis->notifEmotikoni.push_back({n.notificationName, Named(n.emojisBefore_title),
                                          Named(n.emojisAfter_title), Named(n.emojisBefore_body),
                                          Named(n.emojisAfter_body)});
    }
    return controller;
}
