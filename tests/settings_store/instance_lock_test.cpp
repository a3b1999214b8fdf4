#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "temp_dir.h"

namespace {

using platform::InstanceLock;

TEST(InstanceLock, ASecondCopyIsToldWhoRuns) {
    TempDir dir;
    const auto file = InstanceLock::PathFor(dir / "settings.db");
    EXPECT_EQ(file, dir / "settings.db.lock");
    EXPECT_EQ(InstanceLock::Probe(file), std::nullopt);

    InstanceLock first = InstanceLock::Acquire(file);
    ASSERT_TRUE(first.held()) << first.message();
    EXPECT_EQ(InstanceLock::Probe(file), getpid());

    InstanceLock second = InstanceLock::Acquire(file);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.holderPid(), getpid());
    EXPECT_NE(second.message().find("already running"), std::string::npos) << second.message();
    EXPECT_NE(second.message().find(std::to_string(getpid())), std::string::npos);
    // The message box shows it as it is, without wrapping: short lines only.
    std::istringstream lines(second.message());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_LE(line.size(), 64u) << line;
    }
    EXPECT_EQ(count, 2) << second.message();

    first.Release();
    EXPECT_EQ(InstanceLock::Probe(file), std::nullopt);
    InstanceLock third = InstanceLock::Acquire(file);
    EXPECT_TRUE(third.held());
}

TEST(InstanceLock, MovingKeepsTheLock) {
    TempDir dir;
    const auto file = dir / "settings.db.lock";
    InstanceLock lock = InstanceLock::Acquire(file);
    InstanceLock moved = std::move(lock);
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(InstanceLock::Acquire(file).held());
}

TEST(InstanceLock, AWaitingCopyGetsTheLockWhenItIsReleased) {
    TempDir dir;
    const auto file = dir / "settings.db.lock";
    InstanceLock first = InstanceLock::Acquire(file);
    ASSERT_TRUE(first.held());
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        first.Release();
    });
    InstanceLock second = InstanceLock::Acquire(file, std::chrono::seconds(30));
    releaser.join();
    EXPECT_TRUE(second.held()) << second.message();
}

// The kernel drops the lock of a killed game, so the next start is not refused.
TEST(InstanceLock, AKilledHolderLeavesNoLockBehind) {
    TempDir dir;
    const auto file = dir / "settings.db.lock";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock lock = InstanceLock::Acquire(file);
        const char state = lock.held() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = write(ready[1], &state, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    close(ready[0]);
    ASSERT_EQ(state, 'y');

    EXPECT_EQ(InstanceLock::Probe(file), child);
    InstanceLock refused = InstanceLock::Acquire(file);
    EXPECT_FALSE(refused.held());
    EXPECT_EQ(refused.holderPid(), child);

    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(InstanceLock::Probe(file), std::nullopt);
    EXPECT_TRUE(InstanceLock::Acquire(file).held());
}

TEST(InstanceLock, NoPlaceForTheFileIsSaid) {
    TempDir dir;
    InstanceLock lock = InstanceLock::Acquire(dir / "missing" / "settings.db.lock");
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.holderPid(), std::nullopt);
    EXPECT_NE(lock.message().find("Cannot create the lock file"), std::string::npos);
}

}  // namespace
