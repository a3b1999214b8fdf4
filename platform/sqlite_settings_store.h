#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/settings_store.h"
#include "platform/sqlite_statement.h"

struct sqlite3;

namespace platform {

// The game's real settings store: one SQLite database, normally "settings.db" in the player's
// data folder.
//
// Every Set/Delete is one committed transaction, so a killed process loses nothing it had
// finished writing. Reads come from an in-memory copy of every value, which is also what a
// rewritten string is compared with; writing a value that is already stored writes nothing.
//
// Strings are kept in parts of kPartSize bytes. Rewriting a string rewrites only the parts from
// its first changed byte on and trims the parts it no longer needs, so the saved game, a long
// text that grows at its end after every move, costs a part or two per move whatever its length.
//
// Tables:
//   entries(key, type, value)  type is 'int', 'float' or 'string'; value is the int, the float
//                              (NULL for NaN, which SQLite cannot keep), or the string's length
//   parts(key, part, data)     string bytes: part n holds bytes [n * kPartSize, (n+1) * kPartSize)
//
// Another program writing the same file (a maintainer's sqlite3 shell, say) is noticed at our
// next write, which first reloads the copy, so parts are never mixed up; the game keeps the
// instance lock so that this does not happen in normal play (see InstanceLock).
class SqliteSettingsStore final : public SettingsStore {
public:
    // What to do with a database file that cannot be opened or is damaged (not a database,
    // fails its quick check, another program's tables or another layout version).
    enum class BadFile {
        // The game's choice: move it aside with a timestamped name
        // ("settings.db.corrupt-20261223-161530"), log an error and start a fresh store.
        MoveAside,
        // A tool's choice: leave the file alone; Open() fails and says why.
        Fail,
    };

    struct Options {
        BadFile onBadFile = BadFile::MoveAside;
        // False: a missing file is an error rather than a new, empty store.
        bool createIfMissing = true;
    };

    // A part and its row fit in one 4 KiB page, so rewriting a part writes one page and
    // reading one needs no overflow chain. Part of the file layout: changing it needs a new
    // kLayoutVersion.
    static constexpr std::size_t kPartSize = 3968;
    static constexpr int kLayoutVersion = 1;

    // "settings.db" in the player's data folder (DataFolder::Path()); nothing is created.
    static std::filesystem::path DefaultPath();

    // With BadFile::MoveAside this always returns a store: if no file can be used at all (the
    // folder cannot be written, a damaged file cannot be moved), the store keeps this session's
    // values in memory only, isPersistent() is false and the log says why. With BadFile::Fail
    // it returns nullptr and puts the reason in *error.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& path,
                                                     const Options& options,
                                                     std::string* error = nullptr);
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& path) {
        return Open(path, Options{});
    }

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetStringKeepingPrefix(std::string_view key, std::string_view value,
                                std::size_t unchangedPrefix) override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<SettingType> TypeOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Writes whatever an earlier failed write left pending, then checkpoints the journal into
    // the database file with a sync, so everything so far also survives a power cut.
    void Save() override;
    // Changes in a transaction only go to the in-memory copy and the pending set; the commit
    // writes them all in one SQLite transaction (a pending delete-all rewrites the whole file).
    void BeginTransaction() override;
    bool CommitTransaction() override;
    std::vector<std::pair<std::string, SettingType>> ListKeys() const override;

    const std::filesystem::path& path() const { return path_; }
    // False when the store fell back to memory because no file could be used.
    bool isPersistent() const { return persistent_; }
    bool keepsProgress() const override { return persistent_; }
    // Where a damaged file was moved during Open(), if one was.
    const std::optional<std::filesystem::path>& movedAsidePath() const { return movedAside_; }
    // True while a write that failed (disk full, I/O error) has not reached the file yet; the
    // next write or Save() tries again. Reads already see the value.
    bool hasUnsavedChanges() const { return deleteAllPending_ || !pending_.empty(); }

private:
    using Value = std::variant<int, float, std::string>;
    using ValueView = std::variant<int, float, std::string_view>;
    using Cache = std::map<std::string, Value, std::less<>>;

    enum class Outcome { Ok, Damaged, Unavailable };

    struct Statements {
        SqliteStatement begin;
        SqliteStatement commit;
        SqliteStatement rollback;
        SqliteStatement dataVersion;
        SqliteStatement upsertEntry;
        SqliteStatement deleteEntry;
        SqliteStatement upsertPart;
        SqliteStatement deletePartsFrom;
        SqliteStatement deleteAllEntries;
        SqliteStatement deleteAllParts;
    };

    SqliteSettingsStore(std::filesystem::path path, Options options);

    Outcome Connect(const std::string& file, bool create, std::string& why);
    Outcome Configure(std::string& why);
    Outcome CheckLayout(std::string& why);
    bool PrepareStatements();
    // Reads the whole file into `into`; keys whose stored value does not add up go to `bad`.
    bool LoadAll(Cache& into, std::vector<std::string>& bad, std::string& why);
    Outcome LoadCache(std::string& why);
    void Disconnect();

    void Write(std::string_view key, const ValueView& value, std::size_t claimedPrefix = 0);
    // BEGIN IMMEDIATE, then reread the copy if another connection changed the file (and then
    // set *reread).
    bool BeginWrite(bool* reread = nullptr);
    bool Commit();
    void Rollback();
    // Inside a write transaction: writes what failed before, but `skip`, which the caller writes.
    bool FlushPending(std::optional<std::string_view> skip);
    // `keep`: leading bytes of the value already stored as they are (0 when not known).
    // `storedParts`: how many parts the file holds for the key, when known.
    bool WriteValue(std::string_view key, const ValueView& value, std::size_t keep,
                    std::optional<std::size_t> storedParts,
                    std::optional<std::size_t> storedLength);
    bool RemoveValue(std::string_view key);
    void RememberUnsaved(std::string_view key, const ValueView& value);
    void LogSqlError(std::string_view what) const;

    std::filesystem::path path_;
    Options options_;
    sqlite3* db_ = nullptr;
    Statements statements_;
    Cache cache_;
    // Keys whose value in cache_ (or absence from it) has not reached the file.
    std::set<std::string, std::less<>> pending_;
    // A DeleteAll() that failed: the file still holds keys that are gone from cache_.
    bool deleteAllPending_ = false;
    std::int64_t dataVersion_ = 0;
    bool persistent_ = true;
    bool writtenSinceSave_ = false;
    bool inTransaction_ = false;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace platform
