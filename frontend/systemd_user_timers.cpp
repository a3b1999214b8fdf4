#include "frontend/systemd_user_timers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "frontend/child_process.h"
#include "frontend/notification_record.h"
#include "platform/log.h"

namespace frontend {

namespace fs = std::filesystem;
using platform::Log;

SystemdUserTimers::SystemdUserTimers(fs::path unitFolder, fs::path helper)
    : unitFolder_(std::move(unitFolder)), helper_(std::move(helper)) {}

fs::path SystemdUserTimers::DefaultUnitFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return fs::path(config) / "systemd" / "user";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return fs::path(home) / ".config" / "systemd" / "user";
    }
    return {};
}

std::string SystemdUserTimers::TimerUnit(int id) {
    return std::string(kUnitPrefix) + std::to_string(id) + ".timer";
}

std::string SystemdUserTimers::ServiceUnit(int id) {
    return std::string(kUnitPrefix) + std::to_string(id) + ".service";
}

std::string SystemdUserTimers::Calendar(platform::DateTime utc) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", utc.Year(), utc.Month(),
                  utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

std::optional<std::string> SystemdUserTimers::QuoteForExec(const std::string& path) {
    if (path.empty() || path.front() != '/') {
        return std::nullopt;
    }
    std::string quoted = "\"";
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            return std::nullopt;
        }
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '%':
                quoted += "%%";
                break;  // unit specifiers
            case '$':
                quoted += "$$";
                break;  // variable expansion
            default:
                quoted += c;
                break;
        }
    }
    return quoted + "\"";
}

bool SystemdUserTimers::Systemctl(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {systemctl, "--user"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::optional<int> status = ChildProcess::Run(argv);
    return status && *status == 0;
}

bool SystemdUserTimers::Available() {
    if (!available_) {
        available_ = !unitFolder_.empty() && Systemctl({"show", "--property=Version", "--value"});
        if (!*available_) {
            Log::Warning("No user systemd: reminders are shown only while the game runs");
        }
    }
    return *available_;
}

bool SystemdUserTimers::Add(int id, platform::DateTime fireAtUtc) {
    if (!Available()) {
        return false;
    }
    const std::optional<std::string> exec = QuoteForExec(helper_.string());
    if (!exec) {
        Log::Error("The notification helper's path cannot go into a unit file: " +
                   helper_.string());
        return false;
    }
    std::error_code ec;
    fs::create_directories(unitFolder_, ec);
    {
        std::ofstream service(unitFolder_ / ServiceUnit(id), std::ios::trunc);
        service << "[Unit]\n"
                   "Description=Sudoku reminder\n\n"
                   "[Service]\n"
                   "Type=simple\n"
                   "ExecStart="
                << *exec << " " << id
                << "\n"
                   // A click may start the game: it must outlive the helper.
                   "KillMode=process\n";
        std::ofstream timer(unitFolder_ / TimerUnit(id), std::ios::trunc);
        timer << "[Unit]\n"
                 "Description=Sudoku reminder\n\n"
                 "[Timer]\n"
                 "OnCalendar="
              << Calendar(fireAtUtc)
              << "\n"
                 "Persistent=true\n"
                 "AccuracySec=1s\n"
                 "Unit="
              << ServiceUnit(id)
              << "\n\n"
                 "[Install]\n"
                 "WantedBy=timers.target\n";
        if (!service.flush() || !timer.flush()) {
            Log::Error("Cannot write the reminder's units into " + unitFolder_.string());
            return false;
        }
    }
    // enable reloads the user manager itself, so the new files are seen.
    if (!Systemctl({"enable", "--now", TimerUnit(id)})) {
        Log::Error("systemctl could not start the reminder " + TimerUnit(id));
        return false;
    }
    return true;
}

std::vector<int> SystemdUserTimers::Ids() const {
    std::vector<int> ids;
    std::error_code ec;
    for (fs::directory_iterator it(unitFolder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (std::string_view suffix : {".timer", ".service"}) {
            if (name.starts_with(kUnitPrefix) && name.ends_with(suffix)) {
                const std::string middle = name.substr(
                    kUnitPrefix.size(), name.size() - kUnitPrefix.size() - suffix.size());
                if (std::optional<int> id = NotificationRecord::ParseId(middle)) {
                    ids.push_back(*id);
                }
            }
        }
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void SystemdUserTimers::RemoveAll() {
    const std::vector<int> ids = Ids();
    if (ids.empty()) {
        return;
    }
    if (Available()) {
        std::vector<std::string> args = {"disable", "--now"};
        for (int id : ids) {
            args.push_back(TimerUnit(id));
        }
        if (!Systemctl(args)) {
            Log::Warning("systemctl could not stop every reminder; their files are removed");
        }
    }
    std::error_code ec;
    for (int id : ids) {
        fs::remove(unitFolder_ / TimerUnit(id), ec);
        fs::remove(unitFolder_ / ServiceUnit(id), ec);
    }
    if (Available()) {
        Systemctl({"daemon-reload"});
    }
}

}  // namespace frontend
