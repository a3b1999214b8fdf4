// Settings and lock paths that are not regular files: the start must never block on them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "platform/instance_lock.h"
#include "platform/log.h"
#include "platform/sqlite_settings_store.h"
#include "temp_dir.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Runs `open` on a thread; if it has not returned in a few seconds it is stuck on one of the
// FIFOs, which are then opened for writing so that it can finish and the test fail cleanly.
template <typename F>
auto WithoutHanging(F open, const std::vector<std::filesystem::path>& fifos, bool* hung) {
    auto result = std::async(std::launch::async, open);
    *hung = result.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        for (const auto& fifo : fifos) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    return result.get();
}

TEST(NonRegularFiles, AFifoOrFolderInTheSettingsPlaceIsMovedAsideLikeADamagedFile) {
    for (const char* where : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
        SCOPED_TRACE(where);
        TempDir dir;
        const auto db = dir / "settings.db";
        ASSERT_EQ(mkfifo((dir / where).c_str(), 0644), 0);
        Log::Clear();
        Log::SetEchoLevel(std::nullopt);
        bool hung = false;
        auto store = WithoutHanging([&] { return platform::SqliteSettingsStore::Open(db); },
                                    {dir / where}, &hung);
        Log::SetEchoLevel(LogLevel::Warning);
        EXPECT_FALSE(hung) << "opening the settings waited on a FIFO";
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->isPersistent());
        EXPECT_TRUE(Log::Contains("not a regular file", LogLevel::Error));
        store->SetInt("Ballance", 7);
        store.reset();
        EXPECT_EQ(platform::SqliteSettingsStore::Open(db)->GetInt("Ballance"), 7);
    }
    TempDir dir;
    std::filesystem::create_directory(dir / "settings.db");
    Log::SetEchoLevel(std::nullopt);
    auto store = platform::SqliteSettingsStore::Open(dir / "settings.db");
    Log::SetEchoLevel(LogLevel::Warning);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(store->keepsProgress());
}

TEST(NonRegularFiles, ALockFileThatIsAFifoOrAFolderIsNotHeldAndNotAnotherCopy) {
    TempDir dir;
    const auto fifo = dir / "fifo.lock";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    bool hung = false;
    platform::InstanceLock lock =
        WithoutHanging([&] { return platform::InstanceLock::Acquire(fifo); }, {fifo}, &hung);
    EXPECT_FALSE(hung);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.holderPid(), std::nullopt) << "nobody else holds it";
    EXPECT_NE(lock.message().find("not a regular file"), std::string::npos) << lock.message();

    std::filesystem::create_directory(dir / "folder.lock");
    platform::InstanceLock folder = platform::InstanceLock::Acquire(dir / "folder.lock");
    EXPECT_FALSE(folder.held());
    EXPECT_EQ(folder.holderPid(), std::nullopt);
}

}  // namespace
