#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite_settings_store.h"
#include "temp_dir.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::SqliteSettingsStore;

constexpr std::size_t K = SqliteSettingsStore::kPartSize;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

SqliteSettingsStore::Options Strict() {
    SqliteSettingsStore::Options options;
    options.onBadFile = SqliteSettingsStore::BadFile::Fail;
    return options;
}

// A real settings file with a few values, closed.
void MakeGoodStore(const std::filesystem::path& db) {
    auto store = SqliteSettingsStore::Open(db);
    for (int i = 0; i < 300; ++i) {
        store->SetInt("key" + std::to_string(i), i);
    }
    store->SetString("allSavedStates", std::string(5 * K, 'm'));
}

std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

struct DamagedFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

const std::vector<DamagedFile>& DamagedFiles() {
    static const std::vector<DamagedFile> files = {
        {"not a database", [](const auto& db) { WriteFile(db, "this is not a database\n"); }},
        {"zeros", [](const auto& db) { WriteFile(db, std::string(8192, '\0')); }},
        {"another program's database",
         [](const auto& db) { Sql(db, "CREATE TABLE scores(name TEXT, points INT)"); }},
        {"another layout version",
         [](const auto& db) {
             MakeGoodStore(db);
             Sql(db, "PRAGMA user_version = 7");
         }},
        {"our header without our tables",
         [](const auto& db) {
             Sql(db,
                 "PRAGMA application_id = 1396984656; PRAGMA user_version = 1;"
                 "CREATE TABLE other(x)");
         }},
        {"damaged pages",
         [](const auto& db) {
             MakeGoodStore(db);
             std::string bytes = ReadFile(db);
             ASSERT_GT(bytes.size(), 4 * 4096u);
             for (std::size_t i = 4096; i < bytes.size(); ++i) {
                 bytes[i] = static_cast<char>((i * 7919) >> 3);
             }
             WriteFile(db, bytes);
         }},
        // The quick check also checks the type column's rule.
        {"a value of unknown type",
         [](const auto& db) {
             MakeGoodStore(db);
             Sql(db,
                 "PRAGMA ignore_check_constraints = 1;"
                 "UPDATE entries SET type = 'bool' WHERE key = 'key7'");
         }},
        {"truncated",
         [](const auto& db) {
             MakeGoodStore(db);
             std::filesystem::resize_file(db, 4096 + 100);
         }},
    };
    return files;
}

class DamagedFileTest : public ::testing::TestWithParam<DamagedFile> {
protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEchoLevel(std::nullopt);
        GetParam().make(db_);
        original_ = ReadFile(db_);
    }
    void TearDown() override { Log::SetEchoLevel(LogLevel::Warning); }

    TempDir dir_;
    std::filesystem::path db_ = dir_ / "settings.db";
    std::string original_;
};

TEST_P(DamagedFileTest, TheGameMovesItAsideAndStartsFresh) {
    auto store = SqliteSettingsStore::Open(db_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(store->ListKeys().empty());
    ASSERT_TRUE(store->movedAsidePath().has_value());
    const std::filesystem::path aside = *store->movedAsidePath();
    EXPECT_EQ(aside.parent_path(), dir_.path());
    EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                 std::regex(R"(settings\.db\.corrupt-\d{8}-\d{6})")))
        << aside;
    EXPECT_TRUE(ReadFile(aside) == original_) << "the damaged file is kept as it was";
    EXPECT_TRUE(Log::Contains("moved it to " + aside.string(), LogLevel::Error));

    store->SetString("allSavedStates", "fresh");
    store.reset();
    store = SqliteSettingsStore::Open(db_);
    EXPECT_EQ(store->GetString("allSavedStates"), "fresh");
    EXPECT_FALSE(store->movedAsidePath().has_value());
}

TEST_P(DamagedFileTest, AToolIsToldWhyAndTheFileStays) {
    std::string error;
    auto store = SqliteSettingsStore::Open(db_, Strict(), &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_NE(error.find(db_.string()), std::string::npos) << error;
    EXPECT_TRUE(ReadFile(db_) == original_) << "the file was changed";
    EXPECT_TRUE(AsideFiles(dir_.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(DamagedFiles()),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

TEST(SettingsStoreRecovery, AStaleJournalGoesAsideWithItsFile) {
    TempDir dir;
    const auto db = dir / "settings.db";
    WriteFile(db, "garbage");
    WriteFile(dir / "settings.db-wal", "old journal");
    Log::SetEchoLevel(std::nullopt);
    auto store = SqliteSettingsStore::Open(db);
    Log::SetEchoLevel(LogLevel::Warning);
    ASSERT_TRUE(store->movedAsidePath().has_value());
    std::filesystem::path asideWal = *store->movedAsidePath();
    asideWal += "-wal";
    EXPECT_EQ(ReadFile(asideWal), "old journal");
    store->SetInt("x", 1);
    store.reset();
    EXPECT_EQ(SqliteSettingsStore::Open(db)->GetInt("x"), 1);
}

TEST(SettingsStoreRecovery, TwoDamagedFilesInOneSecondKeepBoth) {
    TempDir dir;
    const auto db = dir / "settings.db";
    Log::SetEchoLevel(std::nullopt);
    WriteFile(db, "first");
    auto first = SqliteSettingsStore::Open(db);
    first.reset();
    WriteFile(db, "second");
    auto second = SqliteSettingsStore::Open(db);
    Log::SetEchoLevel(LogLevel::Warning);
    const auto files = AsideFiles(dir.path());
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::string> contents = {ReadFile(files[0]), ReadFile(files[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// A file in the way of the folder: nothing can be created there.
TEST(SettingsStoreRecovery, AnUnusablePlaceGivesAMemoryStoreAndAnError) {
    TempDir dir;
    WriteFile(dir / "folder", "a file, not a folder");
    const auto db = dir / "folder" / "settings.db";
    Log::Clear();
    Log::SetEchoLevel(std::nullopt);
    auto store = SqliteSettingsStore::Open(db);
    Log::SetEchoLevel(LogLevel::Warning);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(Log::Contains(db.string(), LogLevel::Error));
    EXPECT_TRUE(Log::Contains("will not be saved", LogLevel::Error));
    store->SetString("LocalUserSettings", "{}");
    store->SetInt("Ballance", 5);
    EXPECT_EQ(store->GetString("LocalUserSettings"), "{}");
    EXPECT_EQ(store->GetInt("Ballance"), 5);
    EXPECT_FALSE(store->hasUnsavedChanges());

    std::string error;
    EXPECT_EQ(SqliteSettingsStore::Open(db, Strict(), &error), nullptr);
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}

TEST(SettingsStoreRecovery, AMissingFileIsAnErrorWhenNotToBeCreated) {
    TempDir dir;
    auto options = Strict();
    options.createIfMissing = false;
    std::string error;
    EXPECT_EQ(SqliteSettingsStore::Open(dir / "settings.db", options, &error), nullptr);
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db"));
}

// One damaged value costs that value only: the rest of the player's progress stays.
struct DamagedValue {
    const char* name;
    const char* sql;
};

class DamagedValueTest : public ::testing::TestWithParam<DamagedValue> {
protected:
    void SetUp() override {
        {
            auto store = SqliteSettingsStore::Open(db_);
            store->SetInt("Ballance", 250);
            store->SetString("LocalUserSettings", "{\"music\":false}");
            store->SetString("allSavedStates", std::string(3 * K + 10, 's'));
        }
        Sql(db_, GetParam().sql);
        Log::Clear();
        Log::SetEchoLevel(std::nullopt);
    }
    void TearDown() override { Log::SetEchoLevel(LogLevel::Warning); }

    TempDir dir_;
    std::filesystem::path db_ = dir_ / "settings.db";
};

TEST_P(DamagedValueTest, TheGameDropsThatValueAndKeepsTheRest) {
    auto store = SqliteSettingsStore::Open(db_);
    EXPECT_FALSE(store->movedAsidePath().has_value());
    EXPECT_FALSE(store->HasKey("allSavedStates"));
    EXPECT_EQ(store->GetInt("Ballance"), 250);
    EXPECT_EQ(store->GetString("LocalUserSettings"), "{\"music\":false}");
    EXPECT_TRUE(Log::Contains("\"allSavedStates\"", LogLevel::Error));

    store.reset();
    Log::Clear();
    store = SqliteSettingsStore::Open(db_);
    EXPECT_FALSE(store->HasKey("allSavedStates"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u) << "the damage was cleared from the file";
    store->SetString("allSavedStates", "[]");
    store.reset();
    EXPECT_EQ(SqliteSettingsStore::Open(db_)->GetString("allSavedStates"), "[]");
}

TEST_P(DamagedValueTest, AToolRefusesTheFile) {
    std::string error;
    EXPECT_EQ(SqliteSettingsStore::Open(db_, Strict(), &error), nullptr);
    EXPECT_NE(error.find("\"allSavedStates\""), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedValueTest,
    ::testing::Values(
        DamagedValue{"MissingPart", "DELETE FROM parts WHERE key = 'allSavedStates' AND part = 1"},
        DamagedValue{"MissingLastPart",
                     "DELETE FROM parts WHERE key = 'allSavedStates' AND part = 3"},
        DamagedValue{"WrongLength", "UPDATE entries SET value = 5 WHERE key = 'allSavedStates'"},
        DamagedValue{"ShortPart",
                     "UPDATE parts SET data = x'00' WHERE key = 'allSavedStates' AND part = 0"},
        DamagedValue{"TextPart",
                     "UPDATE parts SET data = 'abc' WHERE key = 'allSavedStates' AND part = 3"},
        DamagedValue{"IntOutOfRange",
                     "DELETE FROM parts WHERE key = 'allSavedStates';"
                     "UPDATE entries SET type = 'int', value = 1099511627776 "
                     "WHERE key = 'allSavedStates'"},
        DamagedValue{"PartsWithoutEntry", "DELETE FROM entries WHERE key = 'allSavedStates'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
