#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frontend/systemd_user_timers.h"
#include "platform/notification_service.h"

namespace frontend {

// Local notifications on a Linux desktop.
//
// Scheduling writes the notification into the game's data folder (NotificationRecord) and,
// where the player has a user systemd, a persistent timer that runs the helper program with
// the notification's id at its time, so even a closed game reminds. While the game runs in
// the background it starts the helper itself when one is due. The helper shows it through
// libnotify and waits for the click, which starts the game or brings the running one back;
// whichever helper comes first shows it, so it is never shown twice.
//
// Cancelling stops and deletes every timer of ours, closes every shown notification by its
// server id and deletes the records.
class DesktopNotificationService final : public platform::NotificationService {
public:
    struct Options {
        std::filesystem::path dataFolder;  // the game's data folder
        std::filesystem::path helper;      // absolute path of the helper program
        std::filesystem::path unitFolder;  // user units; empty: no timers
        std::filesystem::path iconFolder;  // <icon id>.png for the icons the game names
        std::string systemctl = "systemctl";
    };

    explicit DesktopNotificationService(Options options);
    ~DesktopNotificationService() override;

    void RegisterChannel(const platform::NotificationChannel& channel) override;
    int Schedule(const platform::ScheduledNotification& notification) override;
    void CancelAll() override;
    std::optional<platform::ScheduledNotification> TakeOpeningNotification() override;
    platform::NotificationStatus Status(int id) const override;
    void OnReceived(ReceivedHandler handler) override;

    // From the frame loop, also while minimized: starts the helper for notifications that
    // are due, reports those shown, and notices a click on one of ours. Cheap when called
    // often (it looks at the folder a few times a second).
    void Poll();
    // Called when the player clicked one of our notifications while the game runs (the
    // front end brings its window back).
    std::function<void()> onOpened;

    const std::filesystem::path& folder() const { return folder_; }
    SystemdUserTimers* timers() { return timers_.get(); }

private:
    void PollNow();
    std::string IconPath(const std::string& id) const;

    Options options_;
    std::filesystem::path folder_;
    std::unique_ptr<SystemdUserTimers> timers_;
    std::map<std::string, platform::NotificationImportance> channels_;
    std::vector<ReceivedHandler> handlers_;
    std::set<int> started_;   // helpers this run started, by notification id
    std::set<int> reported_;  // shown notifications already reported
    std::vector<int> children_;
    std::optional<platform::ScheduledNotification> opened_;
    std::chrono::steady_clock::time_point nextPoll_{};
    bool warnedNoHelper_ = false;
};

}  // namespace frontend
