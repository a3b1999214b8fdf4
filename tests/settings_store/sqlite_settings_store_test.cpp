#include "platform/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "temp_dir.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::SettingType;
using platform::SqliteSettingsStore;

constexpr std::size_t K = SqliteSettingsStore::kPartSize;

// Text that differs at every position, so a wrongly placed part never reads back the same.
std::string Pattern(std::size_t length, unsigned seed = 1) {
    std::string text(length, '\0');
    std::uint32_t x = seed * 2654435761u + 12345u;
    for (char& c : text) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>('!' + (x >> 16) % 90);
    }
    return text;
}

std::string Flipped(std::string text, std::size_t at) {
    text.at(at) = static_cast<char>(text.at(at) ^ 1);
    return text;
}

// Runs SQL straight on the file, as another program would.
void Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message << "\n" << sql;
}

std::int64_t SqlCount(const std::filesystem::path& file, const std::string& query) {
    sqlite3* db = nullptr;
    std::int64_t count = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            count = sqlite3_column_int64(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        Reopen();
    }
    void Reopen() {
        store_.reset();
        store_ = SqliteSettingsStore::Open(db_);
        ASSERT_NE(store_, nullptr);
        ASSERT_TRUE(store_->isPersistent());
    }

    TempDir dir_;
    std::filesystem::path db_ = dir_ / "settings.db";
    std::unique_ptr<SqliteSettingsStore> store_;
};

TEST_F(SqliteStoreTest, EveryTypeRoundTripsBeforeAndAfterReopening) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0},
        {"minus", -1},
        {"min", std::numeric_limits<int>::min()},
        {"max", std::numeric_limits<int>::max()}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"negativeZero", -0.0f},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"big", std::numeric_limits<float>::max()}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"short", "Engleski"},
        {"nuls", std::string("a\0b\0\0c", 6)},
        {"utf8", "\xC4\x8D\xC5\xA1\xC5\xBE \xE0\xB8\x81 \xF0\x9F\x98\x80"},
        {"onePart", Pattern(K)},
        {"justOver", Pattern(K + 1, 2)},
        {"threeParts", Pattern(3 * K, 3)},
        {"binary", std::string(2 * K + 7, '\0') + "\xff\xfe"},
        {"", "the empty key is a key too"}};
    for (const auto& [key, value] : ints)
        store_->SetInt(key, value);
    for (const auto& [key, value] : floats)
        store_->SetFloat(key, value);
    for (const auto& [key, value] : strings)
        store_->SetString(key, value);

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as written" : "after reopening");
        for (const auto& [key, value] : ints) {
            EXPECT_EQ(store_->GetInt(key), value) << key;
            EXPECT_EQ(store_->TypeOf(key), SettingType::Int) << key;
        }
        for (const auto& [key, value] : floats) {
            const std::optional<float> read = store_->GetFloat(key);
            ASSERT_TRUE(read.has_value()) << key;
            if (std::isnan(value)) {
                EXPECT_TRUE(std::isnan(*read)) << key;
            } else {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(value))
                    << key;
            }
        }
        for (const auto& [key, value] : strings) {
            EXPECT_EQ(store_->GetString(key), value) << key;
        }
        EXPECT_EQ(store_->ListKeys().size(), ints.size() + floats.size() + strings.size());
        Reopen();
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(SqliteStoreTest, ReadingAnotherTypeYieldsNothing) {
    store_->SetInt("i", 7);
    store_->SetFloat("f", 2.5f);
    store_->SetString("s", "7");
    EXPECT_EQ(store_->GetFloat("i"), std::nullopt);
    EXPECT_EQ(store_->GetString("i"), std::nullopt);
    EXPECT_EQ(store_->GetInt("f"), std::nullopt);
    EXPECT_EQ(store_->GetString("f"), std::nullopt);
    EXPECT_EQ(store_->GetInt("s"), std::nullopt);
    EXPECT_EQ(store_->GetFloat("s"), std::nullopt);
    EXPECT_EQ(store_->GetInt("missing"), std::nullopt);
    EXPECT_FALSE(store_->HasKey("missing"));
    EXPECT_TRUE(store_->HasKey("s"));
    EXPECT_EQ(store_->TypeOf("f"), SettingType::Float);
}

TEST_F(SqliteStoreTest, AnotherTypeReplacesTheValueAndItsParts) {
    store_->SetString("k", Pattern(3 * K + 5));
    store_->SetInt("k", 42);
    EXPECT_EQ(store_->GetString("k"), std::nullopt);
    Reopen();
    EXPECT_EQ(store_->GetInt("k"), 42);
    EXPECT_EQ(store_->TypeOf("k"), SettingType::Int);
    EXPECT_EQ(SqlCount(db_, "SELECT count(*) FROM parts"), 0);

    store_->SetString("k", "short again");
    store_->SetFloat("k", 1.5f);
    store_->SetString("k", Pattern(K + 1));
    Reopen();
    EXPECT_EQ(store_->GetString("k"), Pattern(K + 1));
    EXPECT_EQ(store_->GetFloat("k"), std::nullopt);
    EXPECT_EQ(store_->ListKeys().size(), 1u);
    EXPECT_EQ(SqlCount(db_, "SELECT count(*) FROM parts"), 2);
}

TEST_F(SqliteStoreTest, DeletesLastAcrossReopening) {
    store_->SetInt("a", 1);
    store_->SetString("b", Pattern(2 * K));
    store_->SetFloat("c", 3.0f);
    store_->DeleteKey("b");
    store_->DeleteKey("never there");
    EXPECT_FALSE(store_->HasKey("b"));
    Reopen();
    EXPECT_FALSE(store_->HasKey("b"));
    EXPECT_EQ(store_->GetInt("a"), 1);
    EXPECT_EQ(SqlCount(db_, "SELECT count(*) FROM parts"), 0);

    store_->DeleteAll();
    EXPECT_TRUE(store_->ListKeys().empty());
    Reopen();
    EXPECT_TRUE(store_->ListKeys().empty());
    store_->SetInt("after", 5);
    Reopen();
    EXPECT_EQ(store_->GetInt("after"), 5);
    EXPECT_EQ(store_->ListKeys().size(), 1u);
}

// Each step rewrites one string; the triggers record which parts the store touched, so a step
// that rewrites more than it must (or less) fails, and the reread value catches misplaced bytes.
TEST_F(SqliteStoreTest, RewritesOnlyThePartsFromTheFirstChange) {
    store_.reset();
    Sql(db_,
        "CREATE TABLE touched(what TEXT, part INTEGER);"
        "CREATE TRIGGER parts_in AFTER INSERT ON parts BEGIN "
        "  INSERT INTO touched VALUES('write', new.part); END;"
        "CREATE TRIGGER parts_up AFTER UPDATE ON parts BEGIN "
        "  INSERT INTO touched VALUES('write', new.part); END;"
        "CREATE TRIGGER parts_out AFTER DELETE ON parts BEGIN "
        "  INSERT INTO touched VALUES('delete', old.part); END;");
    Reopen();

    struct Step {
        const char* name;
        std::function<std::string(std::string)> change;
        std::vector<int> written;
        std::vector<int> deleted;
    };
    const std::vector<Step> steps = {
        {"first write", [](std::string) { return Pattern(5 * K + 100); }, {0, 1, 2, 3, 4, 5}, {}},
        {"append within the last part", [](std::string s) { return s + "[move 1]"; }, {5}, {}},
        {"append up to a part's end",
         [](std::string s) { return s + Pattern(6 * K - s.size(), 9); },
         {5},
         {}},
        {"append past a full part", [](std::string s) { return s + "x"; }, {6}, {}},
        {"the same again", [](std::string s) { return s; }, {}, {}},
        {"change in the middle",
         [](std::string s) { return Flipped(s, 2 * K + 10); },
         {2, 3, 4, 5, 6},
         {}},
        {"change at the start",
         [](std::string s) { return Flipped(s, 0); },
         {0, 1, 2, 3, 4, 5, 6},
         {}},
        {"change the last byte of a part",
         [](std::string s) { return Flipped(s, 4 * K - 1); },
         {3, 4, 5, 6},
         {}},
        {"shrink into a part",
         [](std::string s) { return s.substr(0, 3 * K + 5); },
         {3},
         {4, 5, 6}},
        {"shrink to a part boundary", [](std::string s) { return s.substr(0, 2 * K); }, {}, {2, 3}},
        {"change and grow",
         [](std::string s) { return s.substr(0, K + 3) + Pattern(2 * K, 4); },
         {1, 2, 3},
         {}},
        {"empty", [](std::string) { return std::string(); }, {}, {0, 1, 2, 3}},
        {"from empty", [](std::string) { return std::string("{"); }, {0}, {}},
        {"nuls inside",
         [](std::string) { return std::string(K, '\0') + std::string("a\0b", 3); },
         {0, 1},
         {}},
        {"nul changed", [](std::string s) { return Flipped(s, K + 1); }, {1}, {}},
    };

    std::string expected;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Sql(db_, "DELETE FROM touched");
        expected = step.change(expected);
        store_->SetString("allSavedStates", expected);
        EXPECT_EQ(store_->GetString("allSavedStates"), expected);

        std::vector<int> written;
        std::vector<int> deleted;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT what, part FROM touched ORDER BY part", -1, &stmt,
                                     nullptr),
                  SQLITE_OK);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const std::string what = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            (what == "write" ? written : deleted).push_back(sqlite3_column_int(stmt, 1));
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        EXPECT_EQ(written, step.written);
        EXPECT_EQ(deleted, step.deleted);

        Reopen();
        EXPECT_EQ(store_->GetString("allSavedStates"), expected);
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

// Two connections on one file: the second one's copy goes stale, and a rewrite diffed against
// the stale copy would splice the first one's bytes into its value.
TEST_F(SqliteStoreTest, AWriteAfterAnotherProgramsChangeDiffsAgainstTheFile) {
    const std::string base = Pattern(4 * K);
    store_->SetString("save", base);
    auto other = SqliteSettingsStore::Open(db_);
    ASSERT_EQ(other->GetString("save"), base);

    std::string changed = base;
    changed[10] = '#';
    store_->SetString("save", changed);
    store_->SetInt("fromFirst", 1);

    // Against its stale copy this looks like an append; on the file it is not.
    const std::string grown = base + "tail";
    other->SetString("save", grown);
    EXPECT_EQ(other->GetString("save"), grown);
    EXPECT_EQ(other->GetInt("fromFirst"), 1);
    EXPECT_TRUE(Log::Contains("changed by another program", LogLevel::Warning));

    other.reset();
    Reopen();
    EXPECT_EQ(store_->GetString("save"), grown);
    EXPECT_EQ(store_->GetInt("fromFirst"), 1);
}

// Another connection holds the write lock past the busy timeout, so writes fail; the store
// keeps the values, says so, and writes them once it can.
class SqliteStoreWriteFailureTest : public SqliteStoreTest {
protected:
    void HoldWriteLock() {
        ASSERT_EQ(sqlite3_open(db_.c_str(), &blocker_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(blocker_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void ReleaseWriteLock() {
        sqlite3_exec(blocker_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(blocker_);
        blocker_ = nullptr;
    }
    void TearDown() override {
        if (blocker_ != nullptr) {
            ReleaseWriteLock();
        }
    }

    sqlite3* blocker_ = nullptr;
};

TEST_F(SqliteStoreWriteFailureTest, AFailedWriteIsKeptAndWrittenLater) {
    store_->SetString("save", Pattern(3 * K));
    store_->SetInt("gone", 1);
    HoldWriteLock();
    const std::string next = Pattern(3 * K) + "[move]";
    store_->SetString("save", next);
    store_->DeleteKey("gone");
    EXPECT_TRUE(store_->hasUnsavedChanges());
    EXPECT_TRUE(Log::Contains("cannot", LogLevel::Error));
    EXPECT_EQ(store_->GetString("save"), next);
    EXPECT_FALSE(store_->HasKey("gone"));
    ReleaseWriteLock();

    store_->SetInt("Ballance", 30);
    EXPECT_FALSE(store_->hasUnsavedChanges());
    Reopen();
    EXPECT_EQ(store_->GetString("save"), next);
    EXPECT_FALSE(store_->HasKey("gone"));
    EXPECT_EQ(store_->GetInt("Ballance"), 30);
}

TEST_F(SqliteStoreWriteFailureTest, AFailedDeleteAllIsFinishedByTheNextSave) {
    store_->SetInt("old", 1);
    store_->SetString("oldSave", Pattern(2 * K));
    HoldWriteLock();
    store_->DeleteAll();
    store_->SetInt("new", 2);
    EXPECT_TRUE(store_->hasUnsavedChanges());
    ReleaseWriteLock();

    store_->Save();
    EXPECT_FALSE(store_->hasUnsavedChanges());
    Reopen();
    EXPECT_FALSE(store_->HasKey("old"));
    EXPECT_FALSE(store_->HasKey("oldSave"));
    EXPECT_EQ(store_->GetInt("new"), 2);
    EXPECT_EQ(SqlCount(db_, "SELECT count(*) FROM parts"), 0);
}

TEST_F(SqliteStoreWriteFailureTest, ClosingWritesWhatFailedBefore) {
    HoldWriteLock();
    store_->SetString("LocalUserSettings", "{\"sound\":true}");
    store_->SetInt("", 7);  // the empty key is a key like any other
    ReleaseWriteLock();
    store_.reset();
    Reopen();
    EXPECT_EQ(store_->GetString("LocalUserSettings"), "{\"sound\":true}");
    EXPECT_EQ(store_->GetInt(""), 7);
}

// Save() checkpoints: the database file alone, without its journal, then holds every value.
TEST_F(SqliteStoreTest, SaveMovesTheJournalIntoTheDatabaseFile) {
    store_->SetString("save", Pattern(2 * K));
    store_->SetInt("Ballance", 12);
    store_->Save();
    EXPECT_FALSE(store_->hasUnsavedChanges());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    const std::filesystem::path copy = dir_ / "copy.db";
    std::filesystem::copy_file(db_, copy);
    ASSERT_FALSE(std::filesystem::exists(dir_ / "copy.db-wal"));
    SqliteSettingsStore::Options strict;
    strict.onBadFile = SqliteSettingsStore::BadFile::Fail;
    std::string error;
    auto copied = SqliteSettingsStore::Open(copy, strict, &error);
    ASSERT_NE(copied, nullptr) << error;
    EXPECT_EQ(copied->GetInt("Ballance"), 12);
    EXPECT_EQ(copied->GetString("save"), Pattern(2 * K));
}

}  // namespace

namespace {

// A writer that says how much of the beginning it left alone gets the same stored value as a
// plain write; a claim that overshoots the real change (the last block before it differs, or it
// runs past the end) falls back to the full compare instead of keeping stale text.
TEST_F(SqliteStoreTest, AKnownUnchangedBeginningStoresTheSameValue) {
    const std::string first = Pattern(10 * K, 4);
    store_->SetString("allSavedStates", first);
    const std::string grown = first.substr(0, 9 * K) + Pattern(2 * K, 5);
    store_->SetStringKeepingPrefix("allSavedStates", grown, 9 * K);
    EXPECT_TRUE(store_->GetString("allSavedStates") == grown);

    const std::string nearClaim = Flipped(grown, 9 * K - 3);
    store_->SetStringKeepingPrefix("allSavedStates", nearClaim, 9 * K);
    EXPECT_TRUE(store_->GetString("allSavedStates") == nearClaim);
    const std::string shorter = nearClaim.substr(0, 5 * K);
    store_->SetStringKeepingPrefix("allSavedStates", shorter, 20 * K);
    Reopen();
    EXPECT_TRUE(store_->GetString("allSavedStates") == shorter);
}

}  // namespace
