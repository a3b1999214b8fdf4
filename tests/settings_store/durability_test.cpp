// A writer killed with SIGKILL at random moments: what is read back afterwards must be a value
// it had finished writing. Once as `sudoku-prefs set` in a loop, once as one long-lived process
// writing through the store, as the game does after every move.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/sqlite_settings_store.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

using platform::SqliteSettingsStore;

// Like the saved game: a long beginning that never changes and a move appended each time.
std::string History(int moves) {
    std::string text(2 * SqliteSettingsStore::kPartSize + 123, '=');
    for (int i = 1; i <= moves; ++i) {
        text += '[';
        text += std::to_string(i);
        text += ':';
        text.append(30, static_cast<char>('a' + i % 26));
        text += ']';
    }
    return text;
}

// Runs sudoku-prefs in the loop child, where gtest must not be used; true when it exited 0.
bool RunQuietly(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid < 0) {
        return false;
    }
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The loop: for i = start, start + 1, ...: set counter i, then set history i, then report i as
// finished on `ack`. Never returns; the test kills it.
[[noreturn]] void WriteLoop(const std::string& db, int start, int ack) {
    for (int i = start;; ++i) {
        if (!RunQuietly(
                {SUDOKU_PREFS_EXE, "--db", db, "set", "counter", "int", std::to_string(i)})) {
            _exit(10);
        }
        if (!RunQuietly({SUDOKU_PREFS_EXE, "--db", db, "set", "history", "string", History(i)})) {
            _exit(11);
        }
        if (write(ack, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            _exit(12);
        }
    }
}

// The loop inside one long-lived process, as in the game: each write is reported as finished
// as soon as the store returns from it.
[[noreturn]] void StoreLoop(const std::string& db, int start, int ack) {
    std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(db);
    for (int i = start;; ++i) {
        store->SetInt("counter", i);
        store->SetString("history", History(i));
        if (store->hasUnsavedChanges()) {
            _exit(11);
        }
        if (write(ack, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            _exit(12);
        }
    }
}

struct Stored {
    int counter = 0;
    std::string history;
};

Stored ReadWithTool(const std::string& db) {
    const ProcessResult counter = RunPrefs({"--db", db, "get", "counter"});
    EXPECT_EQ(counter.exitCode, 0) << counter.err;
    const ProcessResult history = RunPrefs({"--db", db, "get", "history"});
    EXPECT_EQ(history.exitCode, 0) << history.err;
    Stored stored;
    stored.counter = std::atoi(counter.out.c_str());
    stored.history = history.out.substr(0, history.out.empty() ? 0 : history.out.size() - 1);
    return stored;
}

Stored ReadWithStore(const std::string& db) {
    SqliteSettingsStore::Options strict;
    strict.onBadFile = SqliteSettingsStore::BadFile::Fail;
    strict.createIfMissing = false;
    std::string error;
    auto store = SqliteSettingsStore::Open(db, strict, &error);
    EXPECT_NE(store, nullptr) << error;
    Stored stored;
    if (store) {
        stored.counter = store->GetInt("counter").value_or(-1);
        stored.history = store->GetString("history").value_or("(missing)");
    }
    return stored;
}

// Rounds of: start the loop where the file stands, kill it (and what it runs) after a random
// delay, then check that what is stored is what the loop had finished, or the write after it.
void KillRounds(const std::string& db, int rounds, int maxDelayMs,
                void (*loopBody)(const std::string&, int, int),
                Stored (*readBack)(const std::string&)) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    {
        auto store = SqliteSettingsStore::Open(db);
        store->SetInt("counter", 1);
        store->SetString("history", History(1));
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(1, maxDelayMs);

    int finishedWrites = 0;
    Stored before = readBack(db);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ack[2];
        ASSERT_EQ(pipe2(ack, O_CLOEXEC), 0);
        // Starting at the stored counter first finishes a history write an earlier kill cut off.
        const int start = before.counter;
        const pid_t loop = fork();
        ASSERT_GE(loop, 0);
        if (loop == 0) {
            setpgid(0, 0);
            close(ack[0]);
            loopBody(db, start, ack[1]);
        }
        setpgid(loop, loop);
        close(ack[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(-loop, SIGKILL);  // the loop and any sudoku-prefs it is running
        // Reap the loop and, as their subreaper, what it left: once they are reaped nothing of
        // them is still running.
        int status = 0;
        int loopStatus = 0;
        pid_t reaped;
        while ((reaped = waitpid(-loop, &status, 0)) > 0 || errno == EINTR) {
            if (reaped == loop) {
                loopStatus = status;
            }
        }
        ASSERT_TRUE(WIFSIGNALED(loopStatus)) << "the loop stopped by itself: a write failed";

        std::optional<int> acknowledged;
        int value = 0;
        while (read(ack[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
            acknowledged = value;
            ++finishedWrites;
        }
        close(ack[0]);

        const Stored after = readBack(db);
        if (acknowledged) {
            // Iteration a+1 may have finished its counter and even its history before the kill.
            const int a = *acknowledged;
            ASSERT_TRUE(after.counter == a || after.counter == a + 1) << after.counter << " " << a;
            if (after.counter == a) {
                EXPECT_TRUE(after.history == History(a))
                    << "history of " << after.history.size() << " bytes";
            } else {
                EXPECT_TRUE(after.history == History(a) || after.history == History(a + 1))
                    << "history of " << after.history.size() << " bytes";
            }
        } else {
            EXPECT_EQ(after.counter, before.counter);
            EXPECT_TRUE(after.history == before.history || after.history == History(start))
                << "history of " << after.history.size() << " bytes";
        }
        before = after;
    }
    EXPECT_GT(finishedWrites, 0) << "no write ever finished: the loop did not run";

    SqliteSettingsStore::Options strict;
    strict.onBadFile = SqliteSettingsStore::BadFile::Fail;
    std::string error;
    auto store = SqliteSettingsStore::Open(db, strict, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("counter"), before.counter);
    EXPECT_EQ(store->ListKeys().size(), 2u);
    std::printf("durability: %d rounds killed, %d writes acknowledged, counter at %d\n", rounds,
                finishedWrites, before.counter);
}

TEST(SettingsDurability, SudokuPrefsKilledMidWriteLeavesAFinishedValue) {
    TempDir dir;
    KillRounds((dir / "settings.db").string(), 30, 250, WriteLoop, ReadWithTool);
}

TEST(SettingsDurability, AGameKilledMidWriteLosesNothingItHadWritten) {
    TempDir dir;
    KillRounds((dir / "settings.db").string(), 25, 40, StoreLoop, ReadWithStore);
}

}  // namespace
