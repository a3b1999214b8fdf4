// Reminders handed to the user's systemd: the exact systemctl commands, the unit files, and
// nothing left after cancelling. systemctl and systemd-run are fakes on PATH that log their
// arguments.
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "frontend/desktop_notification_service.h"
#include "frontend/notification_record.h"
#include "frontend/systemd_user_timers.h"
#include "notification_test_folder.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/services.h"

namespace frontend {
namespace {

namespace fs = std::filesystem;
using platform::DateTime;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class UserTimers : public NotificationTestFolder {
protected:
    void SetUp() override {
        NotificationTestFolder::SetUp();
        platform::Services::ResetToDefaults();
        platform::Log::Clear();
        // Local time is UTC + 1 h.
        platform::Services::SetClock(std::make_unique<platform::ManualClock>(
            DateTime::FromCalendar(2026, 3, 10, 18, 0, 0), 3600.0));
        bin = root / "bin";
        fs::create_directories(bin);
        log = root / "commands.log";
        FakeSystemd(0);
        oldPath = std::getenv("PATH");
        setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
        helper = root / "game dir" / "sudoku-notify";
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        platform::Services::ResetToDefaults();
        NotificationTestFolder::TearDown();
    }
    // `showStatus`: what the fake answers when asked whether a user systemd runs.
    void FakeSystemd(int showStatus) {
        Script(bin / "systemctl", "echo \"systemctl $*\" >> '" + log.string() +
                                      "'\ncase \"$2\" in show) exit " + std::to_string(showStatus) +
                                      ";; esac\nexit 0\n");
        Script(bin / "systemd-run", "echo \"systemd-run $*\" >> '" + log.string() + "'\n");
    }
    DesktopNotificationService Service() {
        DesktopNotificationService::Options o;
        o.dataFolder = root / "data";
        o.helper = helper;
        o.unitFolder = root / "units";
        return DesktopNotificationService(o);
    }
    static platform::ScheduledNotification Note(std::string title, DateTime local) {
        platform::ScheduledNotification n;
        n.channel = "sudoku_wren";
        n.title = std::move(title);
        n.text = "body of " + n.title;
        n.fireAtLocal = local;
        n.intentData = "event";
        return n;
    }

    fs::path bin, log, helper;
    std::string oldPath;
};

TEST_F(UserTimers, OneUnitPerNotificationHoldingOnlyTheHelperAndAnIdAndNoneAfterCancel) {
    DesktopNotificationService service = Service();
    // Texts a shell would act on stay in the game's own data.
    const std::string nasty = "$(touch " + (root / "pwned").string() + "); `id` \"'%h\n";
    EXPECT_EQ(service.Schedule(Note(nasty, DateTime::FromCalendar(2026, 3, 11, 10, 0, 0))), 1);
    EXPECT_EQ(service.Schedule(Note("two", DateTime::FromCalendar(2026, 3, 13, 9, 30, 15))), 2);
    EXPECT_EQ(service.Schedule(Note("three", DateTime::FromCalendar(2026, 3, 17, 18, 0, 0))), 3);

    EXPECT_EQ(Lines(Slurp(log)), (std::vector<std::string>{
                                     "systemctl --user show --property=Version --value",
                                     "systemctl --user enable --now sudoku-notification-1.timer",
                                     "systemctl --user enable --now sudoku-notification-2.timer",
                                     "systemctl --user enable --now sudoku-notification-3.timer",
                                 }));
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(root / "units")) {
        files.push_back(e.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{
                         "sudoku-notification-1.service", "sudoku-notification-1.timer",
                         "sudoku-notification-2.service", "sudoku-notification-2.timer",
                         "sudoku-notification-3.service", "sudoku-notification-3.timer"}));
    for (int id : {1, 2, 3}) {
        const std::string unit = Slurp(root / "units" / SystemdUserTimers::ServiceUnit(id));
        std::vector<std::string> exec;
        for (const std::string& line : Lines(unit)) {
            if (line.starts_with("Exec")) {
                exec.push_back(line);
            }
        }
        EXPECT_EQ(exec, std::vector<std::string>{"ExecStart=\"" + helper.string() + "\" " +
                                                 std::to_string(id)});
        EXPECT_NE(unit.find("KillMode=process"), std::string::npos);
    }
    const std::string timer = Slurp(root / "units" / SystemdUserTimers::TimerUnit(2));
    // 09:30:15 local is 08:30:15 UTC.
    EXPECT_NE(timer.find("OnCalendar=2026-03-13 08:30:15 UTC\n"), std::string::npos);
    EXPECT_NE(timer.find("Persistent=true\n"), std::string::npos);
    EXPECT_NE(timer.find("Unit=sudoku-notification-2.service\n"), std::string::npos);
    EXPECT_NE(timer.find("WantedBy=timers.target\n"), std::string::npos);
    // The texts are in the record only.
    std::optional<NotificationRecord> first = NotificationRecord::Read(service.folder(), 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->notification.title, nasty);
    EXPECT_EQ(first->fireAtUtc, DateTime::FromCalendar(2026, 3, 11, 9, 0, 0));
    EXPECT_EQ(Slurp(log).find("touch"), std::string::npos);
    EXPECT_EQ(service.Status(2), platform::NotificationStatus::Scheduled);

    fs::remove(log);
    service.CancelAll();
    EXPECT_EQ(Lines(Slurp(log)), (std::vector<std::string>{
                                     "systemctl --user disable --now sudoku-notification-1.timer "
                                     "sudoku-notification-2.timer sudoku-notification-3.timer",
                                     "systemctl --user daemon-reload",
                                 }));
    EXPECT_TRUE(fs::is_empty(root / "units"));
    EXPECT_TRUE(NotificationRecord::List(service.folder()).empty());
    EXPECT_EQ(service.Status(2), platform::NotificationStatus::Unknown);
    EXPECT_FALSE(fs::exists(root / "pwned"));

    // Nothing of ours left: cancelling again runs nothing.
    fs::remove(log);
    service.CancelAll();
    EXPECT_FALSE(fs::exists(log));
}

TEST_F(UserTimers, IdsAreNotReusedAcrossCancels) {
    DesktopNotificationService service = Service();
    EXPECT_EQ(service.Schedule(Note("a", DateTime::FromCalendar(2026, 3, 11, 10))), 1);
    service.CancelAll();
    EXPECT_EQ(service.Schedule(Note("b", DateTime::FromCalendar(2026, 3, 11, 10))), 2);
}

TEST_F(UserTimers, WithoutAUserSystemdItLogsOnceAndKeepsTheRecords) {
    FakeSystemd(1);
    DesktopNotificationService service = Service();
    EXPECT_EQ(service.Schedule(Note("a", DateTime::FromCalendar(2026, 3, 11, 10))), 1);
    EXPECT_EQ(service.Schedule(Note("b", DateTime::FromCalendar(2026, 3, 11, 11))), 2);
    EXPECT_EQ(Lines(Slurp(log)),
              std::vector<std::string>{"systemctl --user show --property=Version --value"});
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(platform::Log::Contains("No user systemd"));
    EXPECT_EQ(NotificationRecord::List(service.folder()), (std::vector<int>{1, 2}));
    EXPECT_FALSE(fs::exists(root / "units"));
}

TEST_F(UserTimers, AFailingSystemctlIsLoggedAndSchedulingGoesOn) {
    Script(bin / "systemctl", "case \"$2\" in show) exit 0;; esac\nexit 3\n");
    DesktopNotificationService service = Service();
    EXPECT_EQ(service.Schedule(Note("a", DateTime::FromCalendar(2026, 3, 11, 10))), 1);
    EXPECT_TRUE(platform::Log::Contains("could not start the reminder", platform::LogLevel::Error));
    service.CancelAll();  // the files go even when systemctl refuses
    EXPECT_TRUE(fs::is_empty(root / "units"));
}

// While the game runs in the background it starts the helper itself for what is due, once,
// with only the id, and reports a notification once the helper has it on screen.
TEST_F(UserTimers, DueWhileInTheBackgroundStartsTheHelperOnceWithOnlyTheId) {
    FakeSystemd(1);  // no user systemd: the game alone shows them
    const fs::path started = root / "started.log";
    fs::create_directories(helper.parent_path());
    Script(helper, "echo \"$# $*\" >> '" + started.string() + "'\n");
    DesktopNotificationService service = Service();
    std::vector<std::string> received;
    service.OnReceived(
        [&](const platform::ScheduledNotification& n) { received.push_back(n.title); });
    // Now is 18:00 local.
    const int due = service.Schedule(Note("due", DateTime::FromCalendar(2026, 3, 10, 17, 59)));
    service.Schedule(Note("later", DateTime::FromCalendar(2026, 3, 10, 18, 5)));
    for (int i = 0; i < 20 && !fs::exists(started); ++i) {
        service.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (int i = 0; i < 5; ++i) {
        service.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(Lines(Slurp(started)), std::vector<std::string>{"1 " + std::to_string(due)});
    EXPECT_TRUE(received.empty());
    // The helper claims it and records the server's id: reported once.
    ASSERT_TRUE(NotificationRecord::Claim(service.folder(), due));
    NotificationRecord::SetServerId(service.folder(), due, 77);
    for (int i = 0; i < 5; ++i) {
        service.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(received, std::vector<std::string>{"due"});
    EXPECT_EQ(service.Status(due), platform::NotificationStatus::Delivered);
}

TEST(NotificationIds, OnlyPlainPositiveNumbers) {
    for (const char* bad : {"", "0", "01", "-1", "+1", "1a", "../1", " 1", "1234567890"}) {
        EXPECT_FALSE(NotificationRecord::ParseId(bad)) << bad;
    }
    EXPECT_EQ(NotificationRecord::ParseId("1"), 1);
    EXPECT_EQ(NotificationRecord::ParseId("987654321"), 987654321);
}

TEST(UnitCommandLine, HelperPathQuoting) {
    EXPECT_EQ(SystemdUserTimers::QuoteForExec("/usr/games/sudoku-notify"),
              "\"/usr/games/sudoku-notify\"");
    EXPECT_EQ(SystemdUserTimers::QuoteForExec("/home/a b/100% \"x\"/$HOME\\n"),
              "\"/home/a b/100%% \\\"x\\\"/$$HOME\\\\n\"");
    EXPECT_FALSE(SystemdUserTimers::QuoteForExec("relative/sudoku-notify"));
    EXPECT_FALSE(SystemdUserTimers::QuoteForExec("/a\nExecStart=/bin/sh"));
}

}  // namespace
}  // namespace frontend
