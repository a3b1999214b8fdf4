#include "platform/instance_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <thread>
#include <utility>

namespace platform {
namespace {

// The pid written in the lock file, when that process still exists; 0 otherwise (the file is
// being written, or a probe, not a game, holds it).
long ReadHolderPid(int fd) {
    char buffer[32] = {};
    const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) {
        return 0;
    }
    long pid = 0;
    const auto [end, ec] = std::from_chars(buffer, buffer + n, pid);
    if (ec != std::errc() || pid <= 0 || end == buffer) {
        return 0;
    }
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) {
        return 0;
    }
    return pid;
}

std::string AlreadyRunningMessage(long pid) {
    std::string text = "Another copy of the game is already running";
    if (pid > 0) {
        text += " (process " + std::to_string(pid) + ")";
    }
    // Two short lines: the message box does not wrap, and one long line runs off a narrow screen.
    return text + ".\nClose it before starting the game again.";
}

}  // namespace

std::filesystem::path InstanceLock::PathFor(const std::filesystem::path& database) {
    std::filesystem::path lock = database;
    lock += ".lock";
    return lock;
}

InstanceLock InstanceLock::Acquire(const std::filesystem::path& lockFile,
                                   std::chrono::milliseconds wait) {
    InstanceLock lock;
    // Non-blocking, and only a regular file: a FIFO in the lock's place must not hang the start.
    const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        lock.message_ =
            "Cannot create the lock file " + lockFile.string() + ": " + std::strerror(errno) + ".";
        return lock;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        lock.message_ = "The lock file " + lockFile.string() + " is not a regular file.";
        return lock;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            if (error == EWOULDBLOCK) {
                lock.holderPid_ = ReadHolderPid(fd);
                lock.message_ = AlreadyRunningMessage(*lock.holderPid_);
            } else {
                lock.message_ =
                    "Cannot lock " + lockFile.string() + ": " + std::strerror(error) + ".";
            }
            close(fd);
            return lock;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
    // The pid only feeds the other copy's message; failing to write it is not worth refusing.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
    lock.fd_ = fd;
    return lock;
}

std::optional<long> InstanceLock::Probe(const std::filesystem::path& lockFile) {
    const int fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;  // no lock file: nobody has ever held it here
    }
    int rc;
    do {
        rc = flock(fd, LOCK_SH | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    std::optional<long> holder;
    if (rc != 0 && errno == EWOULDBLOCK) {
        holder = ReadHolderPid(fd);
    }
    close(fd);  // also drops our shared lock
    return holder;
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      holderPid_(std::move(other.holderPid_)),
      message_(std::move(other.message_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        holderPid_ = std::move(other.holderPid_);
        message_ = std::move(other.message_);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    Release();
}

void InstanceLock::Release() {
    if (fd_ < 0) {
        return;
    }
    // Clear the pid first so nobody quotes a process that no longer holds the lock.
    [[maybe_unused]] const int truncated = ftruncate(fd_, 0);
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
}

}  // namespace platform
