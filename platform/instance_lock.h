#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Keeps a second copy of the game off the settings: an advisory lock (flock) on a file beside
// the database, held for as long as the game runs. The kernel drops it when the holder exits or
// is killed, so a crash never leaves a stale lock. The lock file holds the holder's process id
// for the message a second copy shows.
//
// At start-up the game takes the lock before it opens the store:
//
//     auto lock = InstanceLock::Acquire(InstanceLock::PathFor(db), std::chrono::seconds(1));
//     if (!lock.held() && lock.holderPid()) { show lock.message(); quit; }
//     if (!lock.held()) { run on memory-only settings, telling the player why; }
//
// Tools that only peek (sudoku-prefs) use Probe(), which takes nothing for longer than the call;
// the game's short wait covers the moment a probe holds the file.
class InstanceLock {
public:
    // "settings.db" -> "settings.db.lock".
    static std::filesystem::path PathFor(const std::filesystem::path& database);

    // Takes the lock, retrying until `wait` has passed. The result tells whether it is held.
    static InstanceLock Acquire(const std::filesystem::path& lockFile,
                                std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // The process id of whoever holds the lock now (0 when it cannot be told), or nullopt when
    // nobody does.
    static std::optional<long> Probe(const std::filesystem::path& lockFile);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    bool held() const { return fd_ >= 0; }
    // When not held: the other holder's process id, if another copy holds it (0 if unknown).
    std::optional<long> holderPid() const { return holderPid_; }
    // When not held: what to tell the player.
    const std::string& message() const { return message_; }
    void Release();

private:
    InstanceLock() = default;

    int fd_ = -1;
    std::optional<long> holderPid_;
    std::string message_;
};

}  // namespace platform
