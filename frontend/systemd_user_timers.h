#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

namespace frontend {

// Reminders handed to the player's own systemd instance, so they fire even when the game is
// no longer running, after a logout or a reboot. Each reminder is a pair of unit files the
// game writes into the user's unit folder:
//
//   sudoku-notification-<id>.timer    OnCalendar=<fire time> UTC, Persistent=true
//   sudoku-notification-<id>.service  ExecStart="<helper>" <id>
//
// The service's command line holds only the helper's path and the id; the texts stay in the
// game's data folder. systemctl is started directly with its arguments, never through a shell.
class SystemdUserTimers {
public:
    static constexpr std::string_view kUnitPrefix = "sudoku-notification-";

    // `unitFolder`: where user units live ($XDG_CONFIG_HOME/systemd/user); `helper`: the
    // absolute path of the notification helper.
    SystemdUserTimers(std::filesystem::path unitFolder, std::filesystem::path helper);

    // $XDG_CONFIG_HOME/systemd/user, or ~/.config/systemd/user; empty when neither is known.
    static std::filesystem::path DefaultUnitFolder();

    // Whether a user systemd answers (asked once, then remembered).
    bool Available();
    // Writes and enables the units of `id`; false (logged) when it could not.
    bool Add(int id, platform::DateTime fireAtUtc);
    // Stops, disables and deletes every unit of ours (left over from any run).
    void RemoveAll();
    // Ids whose unit files are on disk.
    std::vector<int> Ids() const;

    // `path` in the quoting of a unit file's command line; nothing for a path that cannot
    // be written there safely (control characters, or not absolute).
    static std::optional<std::string> QuoteForExec(const std::string& path);
    static std::string TimerUnit(int id);
    static std::string ServiceUnit(int id);
    // "2026-03-11 12:00:00 UTC"
    static std::string Calendar(platform::DateTime utc);

    // The program run for systemctl (tests point it elsewhere).
    std::string systemctl = "systemctl";

private:
    bool Systemctl(const std::vector<std::string>& arguments);

    std::filesystem::path unitFolder_;
    std::filesystem::path helper_;
    std::optional<bool> available_;
};

}  // namespace frontend
