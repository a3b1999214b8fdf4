#pragma once

#include <string>
#include <vector>

#include "platform/date_time.h"

namespace platform {

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireAtLocal;
};

// Local notifications of the device.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    virtual int Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

// Default: keeps the schedule in memory so tests can read it.
class MemoryNotificationService final : public NotificationService {
public:
    void RegisterChannel(const std::string& id, const std::string&, const std::string&) override {
        channels.push_back(id);
    }
    int Schedule(const ScheduledNotification& n) override {
        scheduled.push_back(n);
        scheduled.back().id = nextId++;
        return scheduled.back().id;
    }
    void CancelAll() override { scheduled.clear(); }

    std::vector<std::string> channels;
    std::vector<ScheduledNotification> scheduled;
    int nextId = 1;
};

}  // namespace platform
