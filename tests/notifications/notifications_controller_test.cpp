#include <functional>
#include <memory>
#include <optional>

#include "notifications/emoji_list.h"
#include "notifications_scene.h"
#include "persistence/save_list_class.h"
#include "prefs/helper_class.h"
#include "prefs/stored_moment.h"

using platform::DateTime;
using platform::Log;
using platform::LogLevel;
using E = EmojiList::Emojis;
using T = NotificationType;

namespace {

// A stored game the menu would offer to continue: an untouched board of an Easy puzzle.
void StoreContinuableGame() {
    SaveListClass record;
    record.allSavedStates.emplace_back();
    record.allSavedStates.back().savedFields.resize(81);
    record.allStatsSave.stats.difficulty = "Easy";
    PlayerPrefs::SetString(NotificationsController::kSavedGameKey, record.GetJson());
    PlayerPrefs::SetInt("LastSavedBoardNumber", 7);
}

const std::string kEnglish =
    "<texts><t>Spin</t><t>Spin body</t><t>Daily</t><t>Daily body</t><t>Paused</t>"
    "<t>Paused\nbody</t><t>Six</t><t>Seven</t><t>8</t><t>9</t><t>10</t><t>11</t><t>12</t>"
    "<t>13</t><t>Fourteen</t><t>15</t><t>16</t></texts>";

class ControllerTest : public NotificationsScene {
protected:
    void SetUp() override {
        NotificationsScene::SetUp();
        files["Engleski"] = kEnglish;
    }
    // The one scheduled notification, or a failure.
    const platform::ScheduledNotification& Only() {
        EXPECT_EQ(service_->scheduled.size(), 1u);
        static const platform::ScheduledNotification none;
        return service_->scheduled.empty() ? none : service_->scheduled.front();
    }
};

TEST_F(ControllerTest, StartRegistersTheChannelReportsTheOpeningNotificationAndCancelsAll) {
    platform::ScheduledNotification opened;
    opened.intentData = "notification_daily_puzzle";
    service_->openedFrom = opened;
    Build({});
    ASSERT_EQ(service_->channels.size(), 1u);
    const platform::NotificationChannel& c = service_->channels[0];
    EXPECT_EQ(c.id, "sudoku_wren");
    EXPECT_EQ(c.name, "sudoku_wren_channel");
    EXPECT_EQ(c.description, "simple_notifications");
    EXPECT_EQ(c.importance, platform::NotificationImportance::High);
    EXPECT_EQ(service_->cancelCount, 1);
    EXPECT_TRUE(Log::Contains("notification_daily_puzzle_click"));
    EXPECT_TRUE(controller->paused);
    EXPECT_EQ(controller->eneteredGameTime, At(12));
}

TEST_F(ControllerTest, BackgroundSchedulesAndStoresTheExitTimeAndReturnCancels) {
    StoreContinuableGame();
    Build({Of(T::GamePaused, 4)});
    SetNow(At(15, 20, 5));
    Pause();
    EXPECT_TRUE(Log::Contains("NOTIFICATION_LOG - Registering notifications!"));
    const platform::ScheduledNotification& n = Only();
    EXPECT_EQ(n.title, "Paused");
    EXPECT_EQ(n.text, "Paused body");  // line feeds read as spaces
    EXPECT_EQ(n.fireAtLocal, At(16, 20, 5));
    EXPECT_EQ(n.channel, "sudoku_wren");
    EXPECT_EQ(n.smallIcon, "small_ico");
    EXPECT_EQ(n.largeIcon, "large_ico");
    EXPECT_EQ(n.intentData, "event_2");
    EXPECT_TRUE(
        Log::Contains("NOTIFICATION_LOG --> Title: Paused, Body: Paused body, Fire date: "
                      "Tuesday, March 10, 2026, Fire time: 4:20:05 PM"));
    EXPECT_EQ(StoredMoment::Load(NotificationsController::kExitTimeKey), At(15, 20, 5));

    Resume();
    EXPECT_TRUE(Log::Contains("NOTIFICATION_LOG - Cancell all notifications!"));
    EXPECT_TRUE(service_->scheduled.empty());
    EXPECT_EQ(service_->cancelCount, 2);
}

TEST_F(ControllerTest, NothingIsScheduledWithTheSwitchOffOrBlockedButReturnStillCancels) {
    StoreContinuableGame();
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "switch off");
        settings.notificationsOn = blocked;
        Constants::blockNotifications = blocked;
        Build({Of(T::GamePaused, 4), Of(T::Retention_1_Day, 6)});
        const int cancels = service_->cancelCount;
        Pause();
        EXPECT_TRUE(service_->scheduled.empty());
        EXPECT_TRUE(PlayerPrefs::HasKey(NotificationsController::kExitTimeKey));
        Resume();
        EXPECT_EQ(service_->cancelCount, cancels + 1);
    }
}

TEST_F(ControllerTest, PauseBeforeStartIsIgnored) {
    // The object exists but its start has not run: the scene goes to the background first.
    StoreContinuableGame();
    NotificationsController early;
    early.userSettings = &settings;
    early.notifications = {Of(T::GamePaused, 4)};
    early.OnApplicationPause(true);
    EXPECT_TRUE(service_->scheduled.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(NotificationsController::kExitTimeKey));
}

// Every type at noon, where no night rule applies: when it is due and its fire time.
TEST_F(ControllerTest, DueTableForEveryType) {
    struct Case {
        T type;
        std::function<void()> arrange;
        std::optional<DateTime> fire;  // nothing: not due
    };
    const DateTime now = At(12);
    const DateTime entered = At(9, 30);
    const std::string today = std::to_string(now.DayOfYear());
    const std::vector<Case> cases = {
        {T::SpinIsReady, [] {}, std::nullopt},
        {T::SpinIsReady,
         [&] { StoredMoment::Store("SpinnerFinalTime", now.AddSeconds(3 * 3600 + 0.7)); },
         now.AddSeconds(3 * 3600)},
        {T::DailyPuzzleAvailable, [] {}, std::nullopt},
        {T::DailyPuzzleAvailable,
         [&] { PlayerPrefs::SetInt("CompletedDay" + std::to_string(now.DayOfYear() - 1), 1); },
         std::nullopt},
        // Midnight, then moved out of the night.
        {T::DailyPuzzleAvailable, [&] { PlayerPrefs::SetInt("CompletedDay" + today, 1); },
         At(9).AddDays(1)},
        {T::GamePaused, [] {}, std::nullopt},
        {T::GamePaused, [] { StoreContinuableGame(); }, now.AddSeconds(3600)},
        // A stored game the menu does not offer to continue gets no reminder.
        {T::GamePaused, [] { PlayerPrefs::SetString("allSavedStates", "{}"); }, std::nullopt},
        {T::GamePaused,
         [] {
             StoreContinuableGame();
             PlayerPrefs::SetInt("LastSavedBoardNumber", -1);
         },
         std::nullopt},
        {T::Retention_1_Day, [] {}, entered.AddDays(1)},
        {T::Retention_3_Days, [] {}, entered.AddDays(3)},
        {T::Retention_7_Days, [] {}, entered.AddDays(7)},
        {T::Retention_5_Hours, [] {}, std::nullopt},
        {T::Retention_5_Hours, [] { PlayerPrefs::SetInt("AllowNotifIn5Hours", 0); },
         now.AddSeconds(5 * 3600)},
        {T::churn_3_days, [] {}, std::nullopt},
        {T::churn_3_days, [] { Constants::will_churn = true; }, now.AddDays(3)},
        {T::churn_7_days, [] {}, std::nullopt},
        {T::churn_7_days, [] { Constants::will_churn = true; }, now.AddDays(7)},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        platform::Services::settings().DeleteAll();
        Constants::will_churn = false;
        SetNow(entered);
        Build({Of(c.type, 0)});
        c.arrange();
        SetNow(now);
        controller->SetNotificationTime();
        const Notifications& n = controller->notifications[0];
        EXPECT_EQ(n.allowRegister, c.fire.has_value());
        if (c.fire) {
            EXPECT_EQ(n.time, *c.fire);
        }
    }
}

TEST_F(ControllerTest, NotDueKeepsTheOldTimeAndUnknownTypesAreLeftAlone) {
    Notifications stale = Of(T::GamePaused);
    stale.time = At(8);
    stale.allowRegister = true;
    Notifications unknown = Of(static_cast<T>(42));
    unknown.time = At(7);
    unknown.allowRegister = true;
    Build({stale, unknown});
    controller->SetNotificationTime();
    EXPECT_FALSE(controller->notifications[0].allowRegister);
    EXPECT_EQ(controller->notifications[0].time, At(8));
    EXPECT_TRUE(controller->notifications[1].allowRegister);
    EXPECT_EQ(controller->notifications[1].time, At(7));
}

// The edge cases of the night rule, each going to the background at `now`.
TEST_F(ControllerTest, NightAdjustmentEdgeCases) {
    struct Case {
        const char* name;
        T type;
        DateTime now;
        std::function<void(DateTime now)> arrange;
        DateTime fire;
    };
    const DateTime nextDay = At(0).AddDays(1);
    const std::vector<Case> cases = {
        {"paused at 21:30", T::GamePaused, At(21, 30), [](DateTime) { StoreContinuableGame(); },
         // 22:30 + 9 h + 2 h 30 min until midnight
         nextDay.AddSeconds(10 * 3600)},
        {"paused at 02:15", T::GamePaused, At(2, 15), [](DateTime) { StoreContinuableGame(); },
         At(9, 15)},
        {"daily done at 21:00:00.5", T::DailyPuzzleAvailable, At(21, 0, 0, 500),
         [](DateTime now) {
             PlayerPrefs::SetInt("CompletedDay" + std::to_string(now.DayOfYear()), 1);
         },
         // 23:59:59.5 + 9 h + 10799 s
         At(23, 59, 59, 500).AddSeconds(9 * 3600 + 10799)},
        {"daily done at 21:00:00", T::DailyPuzzleAvailable, At(21),
         [](DateTime now) {
             PlayerPrefs::SetInt("CompletedDay" + std::to_string(now.DayOfYear()), 1);
         },
         nextDay.AddSeconds(9 * 3600)},
        {"spin in 45 s", T::SpinIsReady, At(14),
         [](DateTime now) { StoredMoment::Store("SpinnerFinalTime", now.AddSeconds(45)); },
         At(14, 1)},
        {"spin in 2 h", T::SpinIsReady, At(14),
         [](DateTime now) { StoredMoment::Store("SpinnerFinalTime", now.AddSeconds(7200)); },
         At(16)},
        {"spin in 45 s at 08:59:30", T::SpinIsReady, At(8, 59, 30),
         [](DateTime now) { StoredMoment::Store("SpinnerFinalTime", now.AddSeconds(45)); },
         At(9, 0, 30)},
        {"spin in 45 s at 07:59:30", T::SpinIsReady, At(7, 59, 30),
         [](DateTime now) { StoredMoment::Store("SpinnerFinalTime", now.AddSeconds(45)); },
         // 08:00:30 moved by 9 - 8 hours
         At(9, 0, 30)},
        {"spin at 21:59:59 reaches 22:00:59", T::SpinIsReady, At(21, 59, 59),
         [](DateTime now) { StoredMoment::Store("SpinnerFinalTime", now.AddSeconds(30)); },
         At(22, 0, 59).AddSeconds(9 * 3600 + 7201)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Services::settings().DeleteAll();
        SetNow(c.now);
        Build({Of(c.type)});
        c.arrange(c.now);
        Pause();
        ASSERT_EQ(service_->scheduled.size(), 1u);
        EXPECT_EQ(service_->scheduled[0].fireAtLocal.ToIsoString(), c.fire.ToIsoString());
        EXPECT_EQ(service_->scheduled[0].fireAtLocal, c.fire);
        Resume();
    }
}

TEST_F(ControllerTest, SpinNotDueWhenPastTooCloseOrUnreadable) {
    const DateTime now = At(14);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool logsError;
    };
    const std::vector<Case> cases = {
        {"past", [&] { StoredMoment::Store("SpinnerFinalTime", now.AddSeconds(-5)); }, false},
        {"half a second", [&] { StoredMoment::Store("SpinnerFinalTime", now.AddSeconds(0.5)); },
         false},
        {"not a moment", [] { PlayerPrefs::SetString("SpinnerFinalTime", "tomorrow"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Services::settings().DeleteAll();
        Log::Clear();
        SetNow(now);
        Build({Of(T::SpinIsReady)});
        c.arrange();
        controller->SetNotificationTime();
        EXPECT_FALSE(controller->notifications[0].allowRegister);
        EXPECT_EQ(Log::Count(LogLevel::Error) > 0, c.logsError);
    }
}

TEST_F(ControllerTest, RegistrationTimeByHour) {
    Build({});
    SetNow(At(12));
    // Up to 08:59 moves to the same minute of hour 9; 09:00 to 21:59 stays.
    EXPECT_EQ(controller->RegistrationTime(At(3, 40, 12)), At(9, 40, 12));
    EXPECT_EQ(controller->RegistrationTime(At(0)), At(9));
    EXPECT_EQ(controller->RegistrationTime(At(8, 59, 59)), At(9, 59, 59));
    EXPECT_EQ(controller->RegistrationTime(At(9)), At(9));
    EXPECT_EQ(controller->RegistrationTime(At(21, 59, 59)), At(21, 59, 59));
    // From 22:00, 9 hours plus the 12 hours from now until midnight.
    EXPECT_EQ(controller->RegistrationTime(At(22)), At(22).AddSeconds(21 * 3600));
}

TEST_F(ControllerTest, TextsByPositionTheOwnTitlePositionAndEnglishFallback) {
    Notifications own = Of(T::churn_3_days, 14);
    own.title = "Sudoku";
    Build({Of(T::Retention_1_Day, 6), own, Of(T::Retention_3_Days, 8)});
    EXPECT_EQ(controller->notifications[0].title, "Six");
    EXPECT_EQ(controller->notifications[0].body, "Seven");
    EXPECT_EQ(controller->notifications[1].title, "Sudoku");
    EXPECT_EQ(controller->notifications[1].body, "Fourteen");

    // A translation that ends early falls back to English past its end.
    files["Srpski"] =
        "<texts><t>0</t><t>1</t><t>2</t><t>3</t><t>4</t><t>5</t><t>Šest</t>"
        "<t>Sedam</t><t>Osam</t></texts>";
    PlayerPrefs::SetString("Language", "Srpski");
    controller->SetNotificationLocalization();
    EXPECT_EQ(controller->notifications[0].title, "Šest");
    EXPECT_EQ(controller->notifications[0].body, "Sedam");
    EXPECT_EQ(controller->notifications[1].body, "Fourteen");
    EXPECT_EQ(controller->notifications[2].title, "Osam");
    EXPECT_EQ(controller->notifications[2].body, "9");
    EXPECT_TRUE(Log::Contains("notification text 9 of Srpski", LogLevel::Error));
}

// Notifications are laid out by the device, which orders and joins Arabic letters itself:
// the texts go out as written, not in the shaped form the game's own labels use.
TEST_F(ControllerTest, ArabicTextsGoOutUnshaped) {
    struct MarkingShaper : platform::TextShaper {
        std::string ShapeRightToLeft(const std::string& t) const override { return "shaped:" + t; }
    };
    platform::Services::SetTextShaper(std::make_unique<MarkingShaper>());
    files["Arapski"] =
        "<texts><t>0</t><t>1</t><t>2</t><t>3</t><t>4</t><t>5</t>"
        "<t>\u0648\u0642\u062A "
        "\u0627\u0644\u0644\u0639\u0628</t><t>\u0627\u0644\u0639\u0628\n\u0627\u0644\u0622\u0646</"
        "t></texts>";
    PlayerPrefs::SetString("Language", "Arapski");
    Build({Of(T::Retention_1_Day, 6)});
    EXPECT_EQ(controller->notifications[0].title,
              "\u0648\u0642\u062A \u0627\u0644\u0644\u0639\u0628");
    EXPECT_EQ(controller->notifications[0].body,
              "\u0627\u0644\u0639\u0628 \u0627\u0644\u0622\u0646");
}

TEST_F(ControllerTest, EmojiFraming) {
    Notifications none = Of(T::Retention_1_Day, 6);
    Notifications framed = Of(T::Retention_3_Days, 8);
    framed.emojisBefore_title = {E::star};
    framed.emojisAfter_title = {E::gem_blue, E::sparkles};
    framed.emojisBefore_body = {E::four_leaf_clover, E::victory_hand};
    framed.emojisAfter_body = {E::muscle};
    Notifications unknown = Of(T::Retention_7_Days, 10);
    unknown.emojisBefore_title = {static_cast<E>(15)};
    unknown.emojisAfter_body = {static_cast<E>(-1), E::dizzy};
    Build({none, framed, unknown});
    EXPECT_EQ(controller->GetEmojisBeforeNotification_Title(0), "");
    EXPECT_EQ(controller->GetEmojisAfterNotification_Body(0), "");
    EXPECT_EQ(controller->GetEmojisBeforeNotification_Title(1), "\u2B50 ");
    EXPECT_EQ(controller->GetEmojisAfterNotification_Title(1), " \U0001F48E\u2728");
    EXPECT_EQ(controller->GetEmojisBeforeNotification_Body(1), "\U0001F340\u270C ");
    EXPECT_EQ(controller->GetEmojisAfterNotification_Body(1), " \U0001F4AA");
    EXPECT_EQ(controller->GetEmojisBeforeNotification_Title(2), "");
    EXPECT_EQ(controller->GetEmojisAfterNotification_Body(2), " \U0001F4AB");
    EXPECT_EQ(controller->GetEmojisBeforeNotification_Title(99), "");

    Pause();
    ASSERT_EQ(service_->scheduled.size(), 3u);
    EXPECT_EQ(service_->scheduled[0].title, "Six");
    EXPECT_EQ(service_->scheduled[0].text, "Seven");
    EXPECT_EQ(service_->scheduled[1].title, "\u2B50 8 \U0001F48E\u2728");
    EXPECT_EQ(service_->scheduled[1].text, "\U0001F340\u270C 9 \U0001F4AA");
    EXPECT_EQ(service_->scheduled[2].title, "10");
    EXPECT_EQ(service_->scheduled[2].text, "11 \U0001F4AB");
}

TEST_F(ControllerTest, EmojiTableHoldsSingleCodePoints) {
    EXPECT_EQ(EmojiList::GetEmojiCode(E::four_leaf_clover), "\xF0\x9F\x8D\x80");
    EXPECT_EQ(EmojiList::GetEmojiCode(E::victory_hand), "\xE2\x9C\x8C");
    EXPECT_EQ(EmojiList::GetEmojiCode(E::sparkles), "\xE2\x9C\xA8");
    EXPECT_EQ(EmojiList::GetEmojiCode(static_cast<E>(15)), "");
}

TEST_F(ControllerTest, ReceivedReportNamesTheShownNotification) {
    StoreContinuableGame();
    Build({Of(T::GamePaused, 4), Of(T::Retention_1_Day, 6)});
    Pause();
    ASSERT_EQ(service_->scheduled.size(), 2u);
    service_->Deliver(service_->scheduled[1].id);
    EXPECT_TRUE(Log::Contains("NOTIFICATION_LOG received -- event_3"));
    EXPECT_FALSE(Log::Contains("NOTIFICATION_LOG received -- event_2"));
}

TEST_F(ControllerTest, ClickThatBringsTheGameBackIsReported) {
    Build({});
    Pause();
    platform::ScheduledNotification opened;
    opened.intentData = "notification_spin_ready";
    service_->openedFrom = opened;
    Resume();
    EXPECT_TRUE(Log::Contains("notification_spin_ready_click"));
}

}  // namespace
