// A transaction's writes reach the file together at its commit, or not at all: a second
// connection sees nothing before it, and a process killed inside one leaves the old values.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/sqlite_settings_store.h"
#include "temp_dir.h"

namespace {

using platform::SqliteSettingsStore;

std::unique_ptr<SqliteSettingsStore> OpenAt(const std::filesystem::path& file) {
    SqliteSettingsStore::Options options;
    options.onBadFile = SqliteSettingsStore::BadFile::Fail;
    return SqliteSettingsStore::Open(file, options);
}

void Fill(SqliteSettingsStore& store) {
    store.SetInt("Ballance", 900);
    store.SetString("Language", "Srpski");
    store.SetString("allSavedStates", std::string(3 * SqliteSettingsStore::kPartSize, 'x'));
    store.SetFloat("Volume", 0.5f);
}

void ExpectFilled(SqliteSettingsStore& store) {
    EXPECT_EQ(store.GetInt("Ballance"), 900);
    EXPECT_EQ(store.GetString("Language"), "Srpski");
    EXPECT_EQ(store.GetString("allSavedStates"),
              std::string(3 * SqliteSettingsStore::kPartSize, 'x'));
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store.ListKeys().size(), 4u);
}

// Replaces everything as a restore does.
void Replace(SqliteSettingsStore& store) {
    store.DeleteAll();
    store.SetInt("Ballance", 100);
    store.SetString("allSavedStates", "short");
    store.DeleteKey("Volume");
}

}  // namespace

TEST(SqliteStoreTransaction, ChangesAreSeenAtOnceAndReachTheFileOnlyAtTheCommit) {
    TempDir dir;
    auto store = OpenAt(dir / "settings.db");
    ASSERT_TRUE(store);
    Fill(*store);
    store->BeginTransaction();
    Replace(*store);
    EXPECT_EQ(store->GetInt("Ballance"), 100);
    EXPECT_FALSE(store->HasKey("Language"));
    {
        auto other = OpenAt(dir / "settings.db");
        ASSERT_TRUE(other);
        ExpectFilled(*other);
    }
    store->Save();  // no part of the transaction goes early
    {
        auto other = OpenAt(dir / "settings.db");
        ExpectFilled(*other);
    }
    EXPECT_TRUE(store->CommitTransaction());
    EXPECT_FALSE(store->hasUnsavedChanges());
    store.reset();
    auto reopened = OpenAt(dir / "settings.db");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("Ballance"), 100);
    EXPECT_EQ(reopened->GetString("allSavedStates"), "short");
    EXPECT_EQ(reopened->ListKeys().size(), 2u);
}

TEST(SqliteStoreTransaction, AProcessKilledInsideOneLeavesTheOldValues) {
    TempDir dir;
    {
        auto store = OpenAt(dir / "settings.db");
        ASSERT_TRUE(store);
        Fill(*store);
    }
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto store = OpenAt(dir / "settings.db");
        if (!store) {
            _exit(3);
        }
        store->BeginTransaction();
        Replace(*store);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    auto store = OpenAt(dir / "settings.db");
    ASSERT_TRUE(store);
    ExpectFilled(*store);
}

TEST(SqliteStoreTransaction, ClosingWithoutACommitDropsIt) {
    TempDir dir;
    {
        auto store = OpenAt(dir / "settings.db");
        Fill(*store);
        store->BeginTransaction();
        Replace(*store);
    }
    auto store = OpenAt(dir / "settings.db");
    ExpectFilled(*store);
}
