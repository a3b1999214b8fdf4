// A reminder really reaching a desktop: a private session bus with a small notification
// server, the real helper program showing what the game scheduled, a click coming back to the
// game, and cancelling closing what is shown.
#include <cstdlib>
#include <iostream>
#include <thread>

#include "fake_notification_server.h"
#include "frontend/desktop_notification_service.h"
#include "frontend/notification_record.h"
#include "notification_test_folder.h"
#include "platform/instance_lock.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/resources.h"
#include "platform/services.h"

namespace frontend {
namespace {

namespace fs = std::filesystem;
using platform::DateTime;

class SavedEnv {
public:
    explicit SavedEnv(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            value_ = v;
        }
    }
    ~SavedEnv() {
        if (value_) {
            setenv(name_, value_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

class NotificationBus : public NotificationTestFolder {
protected:
    void SetUp() override {
        NotificationTestFolder::SetUp();
        platform::Services::ResetToDefaults();
        platform::Services::SetClock(
            std::make_unique<platform::ManualClock>(DateTime::FromCalendar(2026, 3, 10, 18, 0, 0)));
    }
    void TearDown() override {
        platform::Services::ResetToDefaults();
        NotificationTestFolder::TearDown();
    }
    // Polls `service` until `done` holds or 10 s pass.
    template <typename F>
    static bool PollUntil(DesktopNotificationService& service, F done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            service.Poll();
        }
        return done();
    }
};

TEST_F(NotificationBus, AShownReminderArrivesWithItsTextsAndAClickComesBack) {
    FakeNotificationServer server;
    if (!server.ok()) {
        GTEST_SKIP() << "no private session bus: " << server.error();
    }
    SavedEnv bus("DBUS_SESSION_BUS_ADDRESS");
    SavedEnv data("XDG_DATA_HOME");
    setenv("DBUS_SESSION_BUS_ADDRESS", server.address().c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);

    DesktopNotificationService::Options o;
    o.dataFolder = root / "xdg" / "sudoku";
    o.helper = SUDOKU_NOTIFY_BINARY;
    o.iconFolder = platform::Resources::Root() / "Icons";
    DesktopNotificationService service(o);
    std::vector<std::string> received;
    service.OnReceived(
        [&](const platform::ScheduledNotification& n) { received.push_back(n.intentData); });
    bool opened = false;
    service.onOpened = [&] { opened = true; };
    service.RegisterChannel({"sudoku_wren", "sudoku_wren_channel", "simple_notifications",
                             platform::NotificationImportance::High});
    fs::create_directories(o.dataFolder);
    // The game runs (its lock is held), so a click brings it back instead of starting it.
    platform::InstanceLock game = platform::InstanceLock::Acquire(
        platform::InstanceLock::PathFor(o.dataFolder / "settings.db"));
    ASSERT_TRUE(game.held());

    platform::ScheduledNotification n;
    n.channel = "sudoku_wren";
    n.title = "\u2B50 A new daily puzzle is here";
    n.text = "Today's puzzle is waiting for you. <b>Solve</b> it & earn diamonds! \U0001F48E";
    n.smallIcon = "small_ico";
    n.largeIcon = "large_ico";
    n.intentData = "notification_daily_puzzle";
    n.fireAtLocal = DateTime::FromCalendar(2026, 3, 10, 19, 0, 0);
    const int id = service.Schedule(n);
    ASSERT_GT(id, 0);
    service.Poll();
    EXPECT_FALSE(server.WaitForShown(1, 0.3)) << "shown before its time";

    platform::Services::SetClock(
        std::make_unique<platform::ManualClock>(DateTime::FromCalendar(2026, 3, 10, 19, 0, 1)));
    ASSERT_TRUE(PollUntil(service, [&] { return !server.shown().empty(); }));
    const FakeNotificationServer::Shown shown = server.shown()[0];
    std::cout << "server received: app \"" << shown.appName << "\", id " << shown.id
              << ", summary \"" << shown.summary << "\", body \"" << shown.body << "\", icon "
              << shown.appIcon << ", image " << shown.imagePath << ", category " << shown.category
              << ", actions " << shown.actions.size() / 2 << "\n";
    EXPECT_EQ(shown.appName, "Sudoku");
    EXPECT_EQ(shown.summary, n.title);
    // The server reads markup in bodies: the text's own signs are escaped.
    EXPECT_EQ(shown.body,
              "Today's puzzle is waiting for you. &lt;b&gt;Solve&lt;/b&gt; it &amp; "
              "earn diamonds! \U0001F48E");
    EXPECT_EQ(shown.appIcon, (o.iconFolder / "small_ico.png").string());
    EXPECT_EQ(shown.imagePath, (o.iconFolder / "large_ico.png").string());
    ASSERT_GE(shown.actions.size(), 2u);
    EXPECT_EQ(shown.actions[0], "default");

    ASSERT_TRUE(PollUntil(service, [&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::string>{"notification_daily_puzzle"});
    EXPECT_EQ(service.Status(id), platform::NotificationStatus::Delivered);

    server.Click(shown.id);
    ASSERT_TRUE(PollUntil(service, [&] { return opened; }));
    std::optional<platform::ScheduledNotification> from = service.TakeOpeningNotification();
    ASSERT_TRUE(from);
    EXPECT_EQ(from->intentData, "notification_daily_puzzle");
    EXPECT_FALSE(service.TakeOpeningNotification());

    // A second one shown, then everything cancelled: the server is asked to close it.
    n.title = "Your puzzle is waiting";
    n.intentData = "notification_game_paused";
    n.fireAtLocal = DateTime::FromCalendar(2026, 3, 10, 18, 30, 0);
    service.Schedule(n);
    ASSERT_TRUE(
        PollUntil(service, [&] { return server.shown().size() == 2 && received.size() == 2; }));
    const std::uint32_t second = server.shown()[1].id;
    service.CancelAll();
    // Both by their server ids: the clicked one too, in case the server still shows it.
    ASSERT_TRUE(server.WaitForClosed(2, 5.0));
    EXPECT_EQ(server.closed(), (std::vector<std::uint32_t>{shown.id, second}));
    EXPECT_TRUE(NotificationRecord::List(service.folder()).empty());
}

// The helper takes nothing but an id, and an id it does not know shows nothing.
TEST_F(NotificationBus, TheHelperRefusesAnythingButAKnownId) {
    SavedEnv data("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    const std::string helper = SUDOKU_NOTIFY_BINARY;
    const auto run = [&](const std::string& args) {
        return std::system((helper + " " + args + " 2>/dev/null").c_str());
    };
    EXPECT_NE(run(""), 0);
    EXPECT_NE(run("'../../etc/passwd'"), 0);
    EXPECT_NE(run("1 2"), 0);
    EXPECT_EQ(run("7"), 0);  // no such reminder (cancelled): nothing to do
}

}  // namespace
}  // namespace frontend
