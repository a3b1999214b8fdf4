#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A private session bus (its own dbus-daemon) with a small notification server on it, as a
// desktop has: it records what it is asked to show and close, and can play a click.
class FakeNotificationServer {
public:
    struct Shown {
        std::uint32_t id = 0;
        std::string appName;
        std::string appIcon;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
        std::string imagePath;
        std::string category;
        int expireTimeout = 0;
    };

    // Starts dbus-daemon and the server; ok() tells whether both run.
    FakeNotificationServer();
    ~FakeNotificationServer();
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    const std::string& address() const { return address_; }

    // Waits up to `seconds` for the count of shown notifications to reach `count`.
    bool WaitForShown(std::size_t count, double seconds);
    bool WaitForClosed(std::size_t count, double seconds);
    std::vector<Shown> shown();
    std::vector<std::uint32_t> closed();
    // The player clicks notification `id`.
    void Click(std::uint32_t id);

private:
    void Run();

    std::string address_;
    std::string error_;
    int daemonPid_ = 0;
    bool ok_ = false;
    std::thread thread_;
    struct Impl;
    Impl* impl_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Shown> shown_;
    std::vector<std::uint32_t> closed_;
    bool ready_ = false;
};
