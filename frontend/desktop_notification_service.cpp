#include "frontend/desktop_notification_service.h"

#include "frontend/child_process.h"
#include "frontend/libnotify_notifier.h"
#include "frontend/notification_record.h"
#include "platform/log.h"
#include "platform/services.h"

namespace frontend {

namespace fs = std::filesystem;
using platform::Log;
using platform::NotificationStatus;

namespace {
constexpr auto kPollEvery = std::chrono::milliseconds(250);
}

DesktopNotificationService::DesktopNotificationService(Options options)
    : options_(std::move(options)), folder_(NotificationRecord::FolderIn(options_.dataFolder)) {
    if (!options_.unitFolder.empty()) {
        timers_ = std::make_unique<SystemdUserTimers>(options_.unitFolder, options_.helper);
        timers_->systemctl = options_.systemctl;
    }
}

DesktopNotificationService::~DesktopNotificationService() {
    for (int pid : children_) {
        ChildProcess::Reap(pid);  // helpers go on by themselves; only the finished are collected
    }
}

std::string DesktopNotificationService::IconPath(const std::string& id) const {
    if (id.empty() || options_.iconFolder.empty() || id.find('/') != std::string::npos) {
        return {};
    }
    const fs::path path = options_.iconFolder / (id + ".png");
    std::error_code ec;
    return fs::exists(path, ec) ? path.string() : std::string();
}

void DesktopNotificationService::RegisterChannel(const platform::NotificationChannel& channel) {
    channels_[channel.id] = channel.importance;
}

int DesktopNotificationService::Schedule(const platform::ScheduledNotification& n) {
    NotificationRecord record;
    record.notification = n;
    record.notification.id = NotificationRecord::NextId(folder_);
    record.notification.smallIcon = IconPath(n.smallIcon);
    record.notification.largeIcon = IconPath(n.largeIcon);
    record.fireAtUtc = platform::Services::clock().ToUtc(n.fireAtLocal);
    auto channel = channels_.find(n.channel);
    const auto importance =
        channel == channels_.end() ? platform::NotificationImportance::Default : channel->second;
    record.urgency = importance <= platform::NotificationImportance::Low ? 0 : 1;
    if (!record.Write(folder_)) {
        return 0;
    }
    const int id = record.notification.id;
    if (timers_ && timers_->Available() && !timers_->Add(id, record.fireAtUtc)) {
        Log::Warning("Reminder " + std::to_string(id) + " is shown only while the game runs");
    }
    return id;
}

void DesktopNotificationService::CancelAll() {
    if (timers_) {
        timers_->RemoveAll();
    }
    for (int id : NotificationRecord::List(folder_)) {
        if (std::optional<std::uint32_t> serverId = NotificationRecord::ServerId(folder_, id)) {
            LibnotifyNotifier::Close(*serverId);
        }
        NotificationRecord::Remove(folder_, id);
    }
    started_.clear();
    reported_.clear();
}

std::optional<platform::ScheduledNotification>
DesktopNotificationService::TakeOpeningNotification() {
    if (!opened_) {
        if (std::optional<NotificationRecord> r = NotificationRecord::TakeOpened(folder_)) {
            opened_ = r->notification;
        }
    }
    std::optional<platform::ScheduledNotification> opened = std::move(opened_);
    opened_.reset();
    return opened;
}

NotificationStatus DesktopNotificationService::Status(int id) const {
    std::error_code ec;
    if (!fs::exists(folder_ / (std::to_string(id) + ".json"), ec)) {
        return NotificationStatus::Unknown;
    }
    return NotificationRecord::ServerId(folder_, id) ? NotificationStatus::Delivered
                                                     : NotificationStatus::Scheduled;
}

void DesktopNotificationService::OnReceived(ReceivedHandler handler) {
    handlers_.push_back(std::move(handler));
}

void DesktopNotificationService::Poll() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextPoll_) {
        return;
    }
    nextPoll_ = now + kPollEvery;
    PollNow();
}

void DesktopNotificationService::PollNow() {
    std::erase_if(children_, [](int pid) { return ChildProcess::Reap(pid); });
    if (std::optional<NotificationRecord> r = NotificationRecord::TakeOpened(folder_)) {
        Log::Debug("Opened from the notification " + r->notification.intentData);
        opened_ = r->notification;
        if (onOpened) {
            onOpened();
        }
    }
    const platform::DateTime utcNow = platform::Services::clock().UtcNow();
    std::vector<platform::ScheduledNotification> shown;
    for (int id : NotificationRecord::List(folder_)) {
        if (reported_.count(id) != 0) {
            continue;
        }
        if (NotificationRecord::ServerId(folder_, id)) {
            if (std::optional<NotificationRecord> r = NotificationRecord::Read(folder_, id)) {
                shown.push_back(r->notification);
            }
            reported_.insert(id);
            continue;
        }
        if (started_.count(id) != 0 || NotificationRecord::Claimed(folder_, id)) {
            continue;
        }
        std::optional<NotificationRecord> r = NotificationRecord::Read(folder_, id);
        if (!r || r->fireAtUtc > utcNow) {
            continue;
        }
        // Due while the game runs: our own helper shows it now (a timer's helper may be a
        // moment behind; the first one shows it).
        started_.insert(id);
        const int pid = ChildProcess::Start({options_.helper.string(), std::to_string(id)});
        if (pid == 0) {
            if (!warnedNoHelper_) {
                Log::Error("Cannot start the notification helper " + options_.helper.string());
                warnedNoHelper_ = true;
            }
            continue;
        }
        children_.push_back(pid);
    }
    for (const platform::ScheduledNotification& n : shown) {
        const std::vector<ReceivedHandler> handlers = handlers_;
        for (const ReceivedHandler& h : handlers) {
            h(n);
        }
    }
}

}  // namespace frontend
