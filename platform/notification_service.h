#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace platform {

// The service's scale of how loudly a channel's notifications announce themselves.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

// What the service knows of one scheduled notification.
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct ScheduledNotification {
    int id = 0;  // given by the service
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireAtLocal;
    // Handed back when the player opens the app from this notification.
    std::string intentData;
};

// Local notifications of the device. Nothing here throws; a service that cannot reach the
// machine's notifications logs once and keeps going.
class NotificationService {
public:
    using ReceivedHandler = std::function<void(const ScheduledNotification&)>;

    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the id the notification is known by from now on (0 when it was refused).
    virtual int Schedule(const ScheduledNotification& notification) = 0;
    // Every scheduled notification and every one still shown.
    virtual void CancelAll() = 0;
    // The notification the player opened the app from, once: later calls give nothing until
    // the player opens another one.
    virtual std::optional<ScheduledNotification> TakeOpeningNotification() = 0;
    virtual NotificationStatus Status(int id) const = 0;
    // Called whenever a notification is shown while the app runs. Handlers stay for the
    // service's life.
    virtual void OnReceived(ReceivedHandler handler) = 0;
};

// Default: keeps the schedule in memory so tests can read it and deliver by hand.
class MemoryNotificationService final : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    int Schedule(const ScheduledNotification& n) override {
        scheduled.push_back(n);
        scheduled.back().id = nextId++;
        status[scheduled.back().id] = NotificationStatus::Scheduled;
        return scheduled.back().id;
    }
    void CancelAll() override {
        ++cancelCount;
        for (const ScheduledNotification& n : scheduled) {
            status.erase(n.id);
        }
        scheduled.clear();
    }
    std::optional<ScheduledNotification> TakeOpeningNotification() override {
        std::optional<ScheduledNotification> opened = std::move(openedFrom);
        openedFrom.reset();
        return opened;
    }
    NotificationStatus Status(int id) const override {
        auto it = status.find(id);
        return it == status.end() ? NotificationStatus::Unknown : it->second;
    }
    void OnReceived(ReceivedHandler handler) override { handlers.push_back(std::move(handler)); }

    // Shows scheduled notification `id` now, as the device would at its time.
    void Deliver(int id) {
        for (const ScheduledNotification& n : scheduled) {
            if (n.id == id) {
                status[id] = NotificationStatus::Delivered;
                // Copies: a handler may schedule or cancel.
                const ScheduledNotification shown = n;
                const std::vector<ReceivedHandler> current = handlers;
                for (const ReceivedHandler& h : current) {
                    h(shown);
                }
                return;
            }
        }
    }

    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::map<int, NotificationStatus> status;
    std::vector<ReceivedHandler> handlers;
    std::optional<ScheduledNotification> openedFrom;
    int cancelCount = 0;
    int nextId = 1;
};

}  // namespace platform
