// A restore killed between its delete-all and its last write leaves the player's progress as
// it was: the restore is one transaction of the real store, and the process really dies.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "persistence/save_load_controller.h"
#include "persistence/snapshot_file.h"
#include "platform/services.h"
#include "platform/sqlite_settings_store.h"
#include "prefs/player_prefs.h"

namespace {

using platform::SettingType;
using platform::SqliteSettingsStore;

// The real store, with a process that kills itself at the n-th write after a delete-all.
class KillingStore final : public platform::SettingsStore {
public:
    KillingStore(std::unique_ptr<SqliteSettingsStore> inner, int killAt)
        : inner_(std::move(inner)), killAt_(killAt) {}

    void SetInt(std::string_view key, int value) override {
        Before();
        inner_->SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        Before();
        inner_->SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Before();
        inner_->SetString(key, value);
    }
    std::optional<int> GetInt(std::string_view key) const override { return inner_->GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override {
        return inner_->GetFloat(key);
    }
    std::optional<std::string> GetString(std::string_view key) const override {
        return inner_->GetString(key);
    }
    std::optional<SettingType> TypeOf(std::string_view key) const override {
        return inner_->TypeOf(key);
    }
    void DeleteKey(std::string_view key) override { inner_->DeleteKey(key); }
    void DeleteAll() override {
        inner_->DeleteAll();
        deleted_ = true;
    }
    void Save() override { inner_->Save(); }
    void BeginTransaction() override { inner_->BeginTransaction(); }
    bool CommitTransaction() override { return inner_->CommitTransaction(); }
    std::vector<std::pair<std::string, SettingType>> ListKeys() const override {
        return inner_->ListKeys();
    }

private:
    void Before() {
        if (deleted_ && ++writes_ == killAt_) {
            raise(SIGKILL);
        }
    }

    std::unique_ptr<SqliteSettingsStore> inner_;
    int killAt_;
    bool deleted_ = false;
    int writes_ = 0;
};

class Folder {
public:
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sudoku-restore-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::unique_ptr<SqliteSettingsStore> OpenAt(const std::filesystem::path& file) {
    SqliteSettingsStore::Options options;
    options.onBadFile = SqliteSettingsStore::BadFile::Fail;
    return SqliteSettingsStore::Open(file, options);
}

// The backup to restore: seven writes after the delete-all.
PlayerPrefsData Backup() {
    PlayerPrefsData d;
    d.kljuceviFloat = {"Volume"};
    d.vrednostiFloat = {0.25f};
    d.kljuceviInt = {"Ballance", "GamesWon_Easy", "Music"};
    d.vrednostiInt = {100, 3, 1};
    d.kljuceviString = {"Language", "allSavedStates", "ActiveThemeName"};
    d.vrednostiString = {"Engleski", std::string(9000, 'b'), "Dark"};
    d.brojFloatova = 1;
    d.brojIntova = 3;
    d.brojStringova = 3;
    return d;
}
constexpr int kWrites = 7;

// Runs the restore in a child process on the database at `db`; returns its wait status.
int RestoreInChild(const std::filesystem::path& db, const std::filesystem::path& safetyCopy,
                   int killAt) {
    const pid_t pid = fork();
    if (pid == 0) {
        auto store = OpenAt(db);
        if (!store) {
            _exit(3);
        }
        platform::Services::SetSettings(std::make_unique<KillingStore>(std::move(store), killAt));
        PlayerPrefs::ResetRegistrationList();
        std::string error;
        const bool ok = SaveLoadController::ApplySnapshot(Backup(), safetyCopy, &error);
        platform::Services::ResetToDefaults();  // closes the store
        _exit(ok ? 0 : 5);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

void FillCurrent(const std::filesystem::path& db) {
    auto store = OpenAt(db);
    ASSERT_TRUE(store);
    store->SetInt("Ballance", 900);
    store->SetString("Language", "Srpski");
    store->SetString("allSavedStates", std::string(20000, 'c'));
    store->SetInt("WrittenAfterTheBackup", 1);
}

}  // namespace

TEST(KilledRestore, KilledBetweenTheDeleteAndTheLastWriteKeepsTheOldProgress) {
    for (int killAt : {1, kWrites / 2, kWrites}) {
        Folder folder;
        const std::filesystem::path db = folder / "settings.db";
        FillCurrent(db);
        const int status = RestoreInChild(db, folder / "before.dat", killAt);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << killAt << " " << status;
        auto store = OpenAt(db);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetInt("Ballance"), 900) << killAt;
        EXPECT_EQ(store->GetString("Language"), "Srpski") << killAt;
        EXPECT_EQ(store->GetString("allSavedStates"), std::string(20000, 'c')) << killAt;
        EXPECT_EQ(store->GetInt("WrittenAfterTheBackup"), 1) << killAt;
        std::size_t keys = 0;
        for (const auto& [key, type] : store->ListKeys()) {
            keys += PlayerPrefs::IsIndexKey(key) ? 0 : 1;  // the safety copy wrote the index
        }
        EXPECT_EQ(keys, 4u) << killAt;
        // The safety copy was written before anything was replaced.
        EXPECT_TRUE(SnapshotFile::Load(folder / "before.dat").data) << killAt;
    }
}

TEST(KilledRestore, UninterruptedItReplacesTheStore) {
    Folder folder;
    const std::filesystem::path db = folder / "settings.db";
    FillCurrent(db);
    const int status = RestoreInChild(db, folder / "before.dat", kWrites + 1);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);
    auto store = OpenAt(db);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Ballance"), 100);
    EXPECT_EQ(store->GetString("ActiveThemeName"), "Dark");
    EXPECT_EQ(store->GetFloat("Volume"), 0.25f);
    EXPECT_FALSE(store->HasKey("WrittenAfterTheBackup"));
    EXPECT_EQ(store->ListKeys().size(), 7u);
    const PlayerPrefsDataCodec::Result before = SnapshotFile::Load(folder / "before.dat");
    ASSERT_TRUE(before.data);
    EXPECT_EQ(before.data->vrednostiInt.size(), 2u);  // Ballance and WrittenAfterTheBackup
}
