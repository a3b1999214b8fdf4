#include "platform/sqlite_settings_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace platform {
namespace {

// "SDKP" in the file header, so another program's SQLite file is never taken for ours.
constexpr std::int64_t kApplicationId = 0x53444B50;
constexpr const char* kMemory = ":memory:";

// Bytes we trust the stored length for when reserving room while loading a string.
constexpr std::int64_t kMaxReserve = std::int64_t{1} << 28;

// Commits are write()s into the WAL, which the kernel keeps when the process is killed at any
// moment; with synchronous=NORMAL only a power cut or kernel crash can lose the last commits,
// and the file stays consistent even then. FULL would add an fsync to every move the player
// makes (milliseconds on phone flash). Save() syncs on request.
constexpr const char* kConfigure =
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA journal_size_limit = 4194304;";

constexpr const char* kCreate =
    "CREATE TABLE entries("
    "  key TEXT PRIMARY KEY NOT NULL,"
    // Not "type IN (...)": SQLite builds a temporary table for an IN list on every write.
    "  type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'),"
    "  value"
    ") WITHOUT ROWID;"
    "CREATE TABLE parts("
    "  key TEXT NOT NULL,"
    "  part INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  PRIMARY KEY (key, part)"
    ");";

std::size_t PartsFor(std::size_t length) {
    return (length + SqliteSettingsStore::kPartSize - 1) / SqliteSettingsStore::kPartSize;
}

// Length of the common beginning of a and b. A block at a time, since memcmp is far faster than
// a byte loop and the saved game's first change is near its end.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    constexpr std::size_t kBlock = 4096;
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) {
        i += kBlock;
    }
    while (i < n && a[i] == b[i]) {
        ++i;
    }
    return i;
}

// CommonPrefix when the caller vouches for the first `claimed` bytes: only the block just
// before the claim is checked, and a claim that does not hold falls back to the full compare.
std::size_t KnownCommonPrefix(std::string_view a, std::string_view b, std::size_t claimed) {
    constexpr std::size_t kCheck = 4096;
    claimed = std::min({claimed, a.size(), b.size()});
    const std::size_t from = claimed > kCheck ? claimed - kCheck : 0;
    if (claimed == 0 || std::memcmp(a.data() + from, b.data() + from, claimed - from) != 0) {
        return CommonPrefix(a, b);
    }
    return claimed + CommonPrefix(a.substr(claimed), b.substr(claimed));
}

bool IsDamageCode(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
            return true;
        default:
            return false;
    }
}

std::string Quoted(std::string_view key) {
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted += '"';
    quoted += key;
    quoted += '"';
    return quoted;
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
               std::filesystem::file_type::not_found &&
           !ec;
}

// Why a path SQLite would open cannot hold the settings: a folder, or a FIFO, socket or device
// (opening or reading one can block forever). Nothing when it is a regular file (or a link to
// one) or missing.
std::optional<std::string> NotARegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found ||
        status.type() == std::filesystem::file_type::regular) {
        return std::nullopt;
    }
    return status.type() == std::filesystem::file_type::directory ? "a folder"
                                                                  : "not a regular file";
}

// SQLite reads a short file as an empty database and then deletes the journal beside it, so a
// file that is not a database is caught before SQLite sees it. Missing and empty files pass.
bool LooksLikeADatabase(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return true;  // missing, or a folder: sqlite3_open_v2 says what is wrong
    }
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char head[sizeof kMagic] = {};
    in.read(head, sizeof head);
    return in.gcount() == 0 ||
           (in.gcount() == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0);
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// "settings.db" -> "settings.db.corrupt-20261223-161530" (then "-2", "-3" within one second).
std::filesystem::path AsideName(const std::filesystem::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path base = WithSuffix(path, std::string(".corrupt-") + stamp);
    std::filesystem::path candidate = base;
    for (int n = 2; FileExists(candidate) || FileExists(WithSuffix(candidate, "-wal")); ++n) {
        candidate = base;
        candidate += '-';
        candidate += std::to_string(n);
    }
    return candidate;
}

// Moves a damaged database and its journal out of the way. The journal has to go with it: a
// stale one would be replayed into the fresh file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = AsideName(path);
    std::error_code ec;
    // The database itself may be missing when only its journal is in the way.
    if (FileExists(path)) {
        std::filesystem::rename(path, aside, ec);
    }
    if (ec) {
        Log::Error("Settings store: cannot move " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    const std::filesystem::path wal = WithSuffix(path, "-wal");
    if (FileExists(wal)) {
        std::filesystem::rename(wal, WithSuffix(aside, "-wal"), ec);
        if (ec && !std::filesystem::remove(wal, ec)) {
            Log::Error("Settings store: cannot move " + wal.string() + " aside: " + ec.message());
            return std::nullopt;
        }
    }
    std::filesystem::remove(WithSuffix(path, "-shm"), ec);
    return aside;
}

bool SameValue(const std::variant<int, float, std::string>& stored,
               const std::variant<int, float, std::string_view>& value) {
    if (stored.index() != value.index()) {
        return false;
    }
    switch (value.index()) {
        case 0:
            return std::get<0>(stored) == std::get<0>(value);
        case 1:
            return std::bit_cast<std::uint32_t>(std::get<1>(stored)) ==
                   std::bit_cast<std::uint32_t>(std::get<1>(value));
        default:
            return std::get<2>(stored) == std::get<2>(value);
    }
}

std::variant<int, float, std::string_view> View(const std::variant<int, float, std::string>& v) {
    switch (v.index()) {
        case 0:
            return std::get<0>(v);
        case 1:
            return std::get<1>(v);
        default:
            return std::string_view(std::get<2>(v));
    }
}

}  // namespace

std::filesystem::path SqliteSettingsStore::DefaultPath() {
    const std::filesystem::path folder = DataFolder::Path();
    return folder.empty() ? folder : folder / "settings.db";
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path, Options options)
    : path_(std::move(path)), options_(options) {}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& path,
                                                               const Options& options,
                                                               std::string* error) {
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(path, options));
    std::string why = "has no path";
    Outcome outcome = Outcome::Unavailable;
    if (!path.empty()) {
        outcome = store->Connect(path.string(), options.createIfMissing, why);
    }
    if (outcome == Outcome::Ok) {
        return store;
    }
    if (options.onBadFile == BadFile::Fail) {
        if (error != nullptr) {
            *error = path.string() + " " + why;
        }
        return nullptr;
    }
    if (outcome == Outcome::Damaged) {
        if (std::optional<std::filesystem::path> aside = MoveAside(path)) {
            Log::Error("Settings store: " + path.string() + " " + why + "; moved it to " +
                       aside->string() + " and started a fresh store");
            store->movedAside_ = std::move(aside);
            if (store->Connect(path.string(), true, why) == Outcome::Ok) {
                return store;
            }
        }
    }
    Log::Error("Settings store: " + path.string() + " " + why +
               "; the settings of this session will not be saved");
    store->persistent_ = false;
    if (store->Connect(kMemory, true, why) != Outcome::Ok) {
        Log::Error("Settings store: not even a memory store could be made: " + why);
    }
    return store;
}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (inTransaction_) {
        Log::Error("Settings store: a transaction that was never committed is dropped");
        inTransaction_ = false;
        cache_.clear();
        pending_.clear();
        deleteAllPending_ = false;
    }
    if (db_ != nullptr && hasUnsavedChanges()) {
        Save();
        if (hasUnsavedChanges()) {
            Log::Error("Settings store: some settings could not be written to " + path_.string());
        }
    }
    Disconnect();
}

SqliteSettingsStore::Outcome SqliteSettingsStore::Connect(const std::string& file, bool create,
                                                          std::string& why) {
    Disconnect();
    const bool inMemory = file == kMemory;
    if (!inMemory) {
        // SQLite opens the journal and shared-memory files beside the database as well.
        for (std::string_view suffix : {"", "-wal", "-shm"}) {
            if (std::optional<std::string> kind = NotARegularFile(file + std::string(suffix))) {
                why = suffix.empty()
                          ? "is " + *kind
                          : "has a " + std::string(suffix.substr(1)) + " file that is " + *kind;
                return Outcome::Damaged;
            }
        }
    }
    if (!inMemory && !LooksLikeADatabase(file)) {
        why = "is not a database";
        return Outcome::Damaged;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (create) {
        flags |= SQLITE_OPEN_CREATE;
    }
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (db_ != nullptr) {
        sqlite3_busy_timeout(db_, 2000);
    }
    if (rc != SQLITE_OK) {
        const bool exists = !inMemory && FileExists(file);
        if (!exists && !create) {
            why = "does not exist";
        } else {
            why = std::string("cannot be opened (") +
                  (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + ")";
        }
        Disconnect();
        return exists ? Outcome::Damaged : Outcome::Unavailable;
    }
    Outcome outcome = CheckLayout(why);
    if (outcome == Outcome::Ok && !PrepareStatements()) {
        why = std::string("does not hold the settings tables (") + sqlite3_errmsg(db_) + ")";
        outcome = Outcome::Damaged;
    }
    if (outcome == Outcome::Ok) {
        outcome = LoadCache(why);
    }
    if (outcome != Outcome::Ok) {
        Disconnect();
    }
    return outcome;
}

namespace {

// Why a statement failed, in words that follow the file's name.
std::string Failure(sqlite3* db, int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            return "is not a database";
        case SQLITE_CORRUPT:
            return std::string("is damaged (") + sqlite3_errmsg(db) + ")";
        case SQLITE_READONLY:
            return "is read-only";
        default:
            return std::string("cannot be used (") + sqlite3_errmsg(db) + ")";
    }
}

// Runs a statement that yields one value in its first row.
int QueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    SqliteStatement query(db, sql);
    if (!query.ok()) {
        return sqlite3_errcode(db);
    }
    const int rc = query.Step();
    if (rc != SQLITE_ROW) {
        return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    }
    out = query.ColumnInt64(0);
    return SQLITE_OK;
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
    SqliteStatement query(db, sql);
    if (!query.ok()) {
        return sqlite3_errcode(db);
    }
    const int rc = query.Step();
    if (rc != SQLITE_ROW) {
        return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    }
    out = query.ColumnText(0);
    return SQLITE_OK;
}

}  // namespace

SqliteSettingsStore::Outcome SqliteSettingsStore::Configure(std::string& why) {
    const bool inMemory = !persistent_;
    // Only takes effect while the file is still empty; part size is tuned for it.
    int rc = sqlite3_exec(db_, "PRAGMA page_size = 4096", nullptr, nullptr, nullptr);
    std::string mode;
    if (rc == SQLITE_OK) {
        rc = QueryText(db_, "PRAGMA journal_mode = WAL", mode);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db_, kConfigure, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        why = Failure(db_, rc);
        return IsDamageCode(rc) ? Outcome::Damaged : Outcome::Unavailable;
    }
    if (!inMemory && sqlite3_db_readonly(db_, "main") == 1) {
        why = "is read-only";
        return Outcome::Damaged;
    }
    if (!inMemory && mode != "wal") {
        why = "cannot keep a write-ahead journal (journal mode " + mode + ")";
        return Outcome::Unavailable;
    }
    return Outcome::Ok;
}

SqliteSettingsStore::Outcome SqliteSettingsStore::CheckLayout(std::string& why) {
    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    std::int64_t objects = 0;
    std::int64_t ourTables = 0;
    auto readHeader = [&] {
        int rc = QueryInt(db_, "PRAGMA application_id", applicationId);
        if (rc == SQLITE_OK) {
            rc = QueryInt(db_, "PRAGMA user_version", version);
        }
        if (rc == SQLITE_OK) {
            rc = QueryInt(db_, "SELECT count(*) FROM sqlite_schema", objects);
        }
        if (rc == SQLITE_OK) {
            rc = QueryInt(db_,
                          "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                          "name IN ('entries', 'parts')",
                          ourTables);
        }
        return rc;
    };
    auto checkHeader = [&] {
        if (applicationId != kApplicationId) {
            why = "is not a settings database";
            return false;
        }
        if (version != kLayoutVersion) {
            why = "has layout version " + std::to_string(version) + ", not " +
                  std::to_string(kLayoutVersion);
            return false;
        }
        if (ourTables != 2) {
            why = "does not hold the settings tables";
            return false;
        }
        return true;
    };
    // Only reads, so a file that is not ours is left exactly as it was.
    int rc = readHeader();
    if (rc != SQLITE_OK) {
        why = Failure(db_, rc);
        return IsDamageCode(rc) ? Outcome::Damaged : Outcome::Unavailable;
    }
    const bool fresh = applicationId == 0 && version == 0 && objects == 0;
    if (!fresh && !checkHeader()) {
        return Outcome::Damaged;
    }
    if (const Outcome configured = Configure(why); configured != Outcome::Ok) {
        return configured;
    }
    if (fresh) {
        // A new file (or one whose first start was cut short). Another process may be making
        // the tables right now, so look again inside the write lock.
        rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            rc = QueryInt(db_, "SELECT count(*) FROM sqlite_schema", objects);
        }
        if (rc == SQLITE_OK && objects == 0) {
            const std::string create =
                std::string(kCreate) + "PRAGMA application_id = " + std::to_string(kApplicationId) +
                ";PRAGMA user_version = " + std::to_string(kLayoutVersion) + ";";
            rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK) {
            rc = readHeader();
        }
        if (rc != SQLITE_OK) {
            why = Failure(db_, rc);
            if (sqlite3_get_autocommit(db_) == 0) {
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            return IsDamageCode(rc) ? Outcome::Damaged : Outcome::Unavailable;
        }
        if (!checkHeader()) {
            return Outcome::Damaged;
        }
    }
    std::string check;
    rc = QueryText(db_, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) {
        why = Failure(db_, rc);
        return IsDamageCode(rc) ? Outcome::Damaged : Outcome::Unavailable;
    }
    if (check != "ok") {
        why = "fails its quick check (" + check + ")";
        return Outcome::Damaged;
    }
    return Outcome::Ok;
}

bool SqliteSettingsStore::PrepareStatements() {
    Statements& s = statements_;
    s.begin = SqliteStatement(db_, "BEGIN IMMEDIATE");
    s.commit = SqliteStatement(db_, "COMMIT");
    s.rollback = SqliteStatement(db_, "ROLLBACK");
    s.dataVersion = SqliteStatement(db_, "PRAGMA data_version");
    s.upsertEntry = SqliteStatement(db_,
                                    "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
                                    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                                    "value = excluded.value");
    s.deleteEntry = SqliteStatement(db_, "DELETE FROM entries WHERE key = ?1");
    s.upsertPart = SqliteStatement(db_,
                                   "INSERT INTO parts(key, part, data) VALUES(?1, ?2, ?3) "
                                   "ON CONFLICT(key, part) DO UPDATE SET data = excluded.data");
    s.deletePartsFrom = SqliteStatement(db_, "DELETE FROM parts WHERE key = ?1 AND part >= ?2");
    s.deleteAllEntries = SqliteStatement(db_, "DELETE FROM entries");
    s.deleteAllParts = SqliteStatement(db_, "DELETE FROM parts");
    return s.begin.ok() && s.commit.ok() && s.rollback.ok() && s.dataVersion.ok() &&
           s.upsertEntry.ok() && s.deleteEntry.ok() && s.upsertPart.ok() &&
           s.deletePartsFrom.ok() && s.deleteAllEntries.ok() && s.deleteAllParts.ok();
}

bool SqliteSettingsStore::LoadAll(Cache& into, std::vector<std::string>& bad, std::string& why) {
    SqliteStatement entries(db_, "SELECT key, type, value FROM entries");
    SqliteStatement parts(db_, "SELECT key, part, data FROM parts ORDER BY key, part");
    if (!entries.ok() || !parts.ok()) {
        why = std::string("does not hold the settings tables (") + sqlite3_errmsg(db_) + ")";
        return false;
    }
    std::map<std::string, std::size_t, std::less<>> lengths;
    int rc;
    while ((rc = entries.Step()) == SQLITE_ROW) {
        std::string key(entries.ColumnText(0));
        const std::string_view type = entries.ColumnText(1);
        const int column = entries.ColumnType(2);
        const std::int64_t number = entries.ColumnInt64(2);
        if (type == "int" && column == SQLITE_INTEGER &&
            number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            into.insert_or_assign(std::move(key), Value(static_cast<int>(number)));
        } else if (type == "float" && (column == SQLITE_FLOAT || column == SQLITE_INTEGER)) {
            into.insert_or_assign(std::move(key),
                                  Value(static_cast<float>(entries.ColumnDouble(2))));
        } else if (type == "float" && column == SQLITE_NULL) {
            into.insert_or_assign(std::move(key), Value(std::numeric_limits<float>::quiet_NaN()));
        } else if (type == "string" && column == SQLITE_INTEGER && number >= 0) {
            std::string text;
            if (number <= kMaxReserve) {
                text.reserve(static_cast<std::size_t>(number));
            }
            lengths.insert_or_assign(key, static_cast<std::size_t>(number));
            into.insert_or_assign(std::move(key), Value(std::move(text)));
        } else {
            bad.push_back(std::move(key));
        }
    }
    if (rc != SQLITE_DONE) {
        why = Failure(db_, rc);
        return false;
    }
    while ((rc = parts.Step()) == SQLITE_ROW) {
        const std::string_view key = parts.ColumnText(0);
        const std::int64_t part = parts.ColumnInt64(1);
        auto it = into.find(key);
        auto length = lengths.find(key);
        if (it == into.end() || length == lengths.end()) {
            if (std::find(bad.begin(), bad.end(), key) == bad.end()) {
                bad.emplace_back(key);  // parts without a string entry
            }
            continue;
        }
        // Part n must follow n full parts and fit in the stored length.
        std::string& text = std::get<std::string>(it->second);
        const std::string_view data = parts.ColumnBlob(2);
        const bool fits = parts.ColumnType(2) == SQLITE_BLOB && !data.empty() &&
                          data.size() <= kPartSize && part >= 0 &&
                          text.size() == static_cast<std::size_t>(part) * kPartSize &&
                          text.size() + data.size() <= length->second;
        if (!fits) {
            bad.emplace_back(key);
            into.erase(it);
            lengths.erase(length);
            continue;
        }
        text.append(data);
    }
    if (rc != SQLITE_DONE) {
        why = Failure(db_, rc);
        return false;
    }
    for (const auto& [key, expected] : lengths) {
        if (std::get<std::string>(into.find(key)->second).size() != expected) {
            bad.push_back(key);
            into.erase(into.find(key));
        }
    }
    return true;
}

SqliteSettingsStore::Outcome SqliteSettingsStore::LoadCache(std::string& why) {
    Cache loaded;
    std::vector<std::string> bad;
    std::int64_t version = 0;
    // One read transaction, so the copy and the version number describe the same moment.
    int rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    bool ok = rc == SQLITE_OK && LoadAll(loaded, bad, why);
    if (ok) {
        rc = QueryInt(db_, "PRAGMA data_version", version);
        ok = rc == SQLITE_OK;
        if (!ok) {
            why = Failure(db_, rc);
        }
    } else if (rc != SQLITE_OK) {
        why = Failure(db_, rc);
    }
    if (!ok) {
        rc = sqlite3_errcode(db_);
    }
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (!ok) {
        return IsDamageCode(rc) ? Outcome::Damaged : Outcome::Unavailable;
    }
    if (!bad.empty() && options_.onBadFile == BadFile::Fail) {
        why = "holds a damaged value under " + Quoted(bad.front());
        return Outcome::Damaged;
    }
    cache_ = std::move(loaded);
    dataVersion_ = version;
    pending_.clear();
    deleteAllPending_ = false;
    if (!bad.empty()) {
        // Lose the damaged values, keep everything else.
        for (const std::string& key : bad) {
            Log::Error("Settings store: the value stored under " + Quoted(key) + " in " +
                       path_.string() + " is damaged; it is dropped");
            pending_.insert(key);
        }
        if (BeginWrite()) {
            if (FlushPending(std::nullopt) && Commit()) {
                pending_.clear();
            } else {
                LogSqlError("cannot drop damaged values");
                Rollback();
            }
        }
    }
    return Outcome::Ok;
}

void SqliteSettingsStore::Disconnect() {
    statements_ = Statements{};
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void SqliteSettingsStore::LogSqlError(std::string_view what) const {
    Log::Error("Settings store " + path_.string() + ": " + std::string(what) + ": " +
               (db_ != nullptr ? sqlite3_errmsg(db_) : "no database"));
}

bool SqliteSettingsStore::BeginWrite(bool* reread) {
    if (db_ == nullptr) {
        return false;
    }
    if (statements_.begin.Run() != SQLITE_DONE) {
        LogSqlError("cannot start a write");
        return false;
    }
    if (statements_.dataVersion.Step() != SQLITE_ROW) {
        LogSqlError("cannot read the data version");
        statements_.dataVersion.Reset();
        Rollback();
        return false;
    }
    const std::int64_t version = statements_.dataVersion.ColumnInt64(0);
    statements_.dataVersion.Reset();
    if (version != dataVersion_) {
        // Someone else committed since we read the file. Our copy is what the parts are diffed
        // against, so it must be right before anything is written.
        if (!deleteAllPending_) {
            Cache fresh;
            std::vector<std::string> bad;
            std::string why;
            if (!LoadAll(fresh, bad, why)) {
                Log::Error("Settings store: " + path_.string() +
                           " was changed by another program and " + why);
                Rollback();
                return false;
            }
            for (const std::string& key : pending_) {
                if (auto mine = cache_.find(key); mine != cache_.end()) {
                    fresh.insert_or_assign(key, mine->second);
                } else if (auto theirs = fresh.find(key); theirs != fresh.end()) {
                    fresh.erase(theirs);
                }
            }
            for (std::string& key : bad) {
                Log::Error("Settings store: the value stored under " + Quoted(key) +
                           " is damaged; it is dropped");
                pending_.insert(std::move(key));
            }
            cache_ = std::move(fresh);
            if (reread != nullptr) {
                *reread = true;
            }
            Log::Warning("Settings store: " + path_.string() +
                         " was changed by another program; reread it");
        }
        dataVersion_ = version;
    }
    return true;
}

bool SqliteSettingsStore::Commit() {
    return statements_.commit.Run() == SQLITE_DONE;
}

void SqliteSettingsStore::Rollback() {
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
        statements_.rollback.Run();
    }
}

bool SqliteSettingsStore::FlushPending(std::optional<std::string_view> skip) {
    if (deleteAllPending_) {
        if (statements_.deleteAllEntries.Run() != SQLITE_DONE ||
            statements_.deleteAllParts.Run() != SQLITE_DONE) {
            return false;
        }
        for (const auto& [key, value] : cache_) {
            if (key != skip && !WriteValue(key, View(value), 0, 0, std::nullopt)) {
                return false;
            }
        }
        return true;
    }
    for (const std::string& key : pending_) {
        if (key == skip) {
            continue;
        }
        auto it = cache_.find(key);
        const bool ok = it != cache_.end()
                            ? WriteValue(key, View(it->second), 0, std::nullopt, std::nullopt)
                            : RemoveValue(key);
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool SqliteSettingsStore::WriteValue(std::string_view key, const ValueView& value, std::size_t keep,
                                     std::optional<std::size_t> storedParts,
                                     std::optional<std::size_t> storedLength) {
    Statements& s = statements_;
    if (const int* number = std::get_if<int>(&value)) {
        if (s.upsertEntry.BindText(1, key).BindText(2, "int").BindInt64(3, *number).Run() !=
            SQLITE_DONE) {
            return false;
        }
    } else if (const float* real = std::get_if<float>(&value)) {
        s.upsertEntry.BindText(1, key).BindText(2, "float");
        if (std::isnan(*real)) {
            s.upsertEntry.BindNull(3);
        } else {
            s.upsertEntry.BindDouble(3, *real);
        }
        if (s.upsertEntry.Run() != SQLITE_DONE) {
            return false;
        }
    } else {
        const std::string_view text = std::get<std::string_view>(value);
        const std::size_t count = PartsFor(text.size());
        for (std::size_t part = keep / kPartSize; part < count; ++part) {
            const std::string_view data = text.substr(part * kPartSize, kPartSize);
            if (s.upsertPart.BindText(1, key)
                    .BindInt64(2, static_cast<std::int64_t>(part))
                    .BindBlob(3, data)
                    .Run() != SQLITE_DONE) {
                return false;
            }
        }
        if (storedLength != text.size() &&
            s.upsertEntry.BindText(1, key)
                    .BindText(2, "string")
                    .BindInt64(3, static_cast<std::int64_t>(text.size()))
                    .Run() != SQLITE_DONE) {
            return false;
        }
        if (storedParts && *storedParts <= count) {
            return true;  // no parts beyond the new end
        }
        return s.deletePartsFrom.BindText(1, key)
                   .BindInt64(2, static_cast<std::int64_t>(count))
                   .Run() == SQLITE_DONE;
    }
    // A number replaces whatever string parts the key had.
    if (storedParts && *storedParts == 0) {
        return true;
    }
    return s.deletePartsFrom.BindText(1, key).BindInt64(2, 0).Run() == SQLITE_DONE;
}

bool SqliteSettingsStore::RemoveValue(std::string_view key) {
    return statements_.deleteEntry.BindText(1, key).Run() == SQLITE_DONE &&
           statements_.deletePartsFrom.BindText(1, key).BindInt64(2, 0).Run() == SQLITE_DONE;
}

void SqliteSettingsStore::RememberUnsaved(std::string_view key, const ValueView& value) {
    Value copy = std::visit(
        [](const auto& v) -> Value {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>) {
                return std::string(v);
            } else {
                return v;
            }
        },
        value);
    cache_.insert_or_assign(std::string(key), std::move(copy));
    pending_.insert(std::string(key));
}

void SqliteSettingsStore::Write(std::string_view key, const ValueView& value,
                                std::size_t claimedPrefix) {
    const auto* text = std::get_if<std::string_view>(&value);
    // What the file holds under the key as far as the copy knows: the base of the diff.
    struct Base {
        std::string* text = nullptr;
        std::optional<std::size_t> parts;
        std::optional<std::size_t> length;
        std::size_t keep = 0;
        bool same = false;
    };
    auto baseFor = [&] {
        Base base;
        auto it = cache_.find(key);
        if (it == cache_.end() || deleteAllPending_ || pending_.contains(key)) {
            return base;
        }
        base.text = std::get_if<std::string>(&it->second);
        if (base.text == nullptr) {
            base.parts = 0;
            base.same = SameValue(it->second, value);
            return base;
        }
        base.parts = PartsFor(base.text->size());
        base.length = base.text->size();
        if (text != nullptr) {
            // One pass over the value: it tells both whether and where it changed.
            base.keep = KnownCommonPrefix(*base.text, *text, claimedPrefix);
            base.same = base.keep == base.text->size() && base.keep == text->size();
        }
        return base;
    };
    if (inTransaction_) {
        RememberUnsaved(key, value);
        return;
    }
    Base base = baseFor();
    if (base.same) {
        return;  // already stored as it is
    }
    bool reread = false;
    if (!BeginWrite(&reread)) {
        RememberUnsaved(key, value);
        return;
    }
    if (reread) {
        base = baseFor();
    }
    if (!FlushPending(key) || !WriteValue(key, value, base.keep, base.parts, base.length) ||
        !Commit()) {
        LogSqlError("cannot write " + Quoted(key));
        Rollback();
        RememberUnsaved(key, value);
        return;
    }
    pending_.clear();
    deleteAllPending_ = false;
    writtenSinceSave_ = true;
    if (text != nullptr && base.text != nullptr) {
        // Copy only what changed: the saved game's beginning stays where it is.
        base.text->resize(base.keep);
        base.text->append(text->substr(base.keep));
    } else if (text != nullptr) {
        cache_.insert_or_assign(std::string(key), Value(std::string(*text)));
    } else if (const int* number = std::get_if<int>(&value)) {
        cache_.insert_or_assign(std::string(key), Value(*number));
    } else {
        cache_.insert_or_assign(std::string(key), Value(std::get<float>(value)));
    }
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, value);
}

void SqliteSettingsStore::SetStringKeepingPrefix(std::string_view key, std::string_view value,
                                                 std::size_t unchangedPrefix) {
    Write(key, value, unchangedPrefix);
}

std::optional<int> SqliteSettingsStore::GetInt(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end() || !std::holds_alternative<int>(it->second)) {
        return std::nullopt;
    }
    return std::get<int>(it->second);
}

std::optional<float> SqliteSettingsStore::GetFloat(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end() || !std::holds_alternative<float>(it->second)) {
        return std::nullopt;
    }
    return std::get<float>(it->second);
}

std::optional<std::string> SqliteSettingsStore::GetString(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

std::optional<SettingType> SqliteSettingsStore::TypeOf(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        return std::nullopt;
    }
    return static_cast<SettingType>(it->second.index());
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    const bool trusted = !deleteAllPending_ && !pending_.contains(key);
    if (trusted && cache_.find(key) == cache_.end()) {
        return;  // nothing stored under it
    }
    auto forget = [&] {
        if (auto it = cache_.find(key); it != cache_.end()) {
            cache_.erase(it);
        }
    };
    if (inTransaction_) {
        forget();
        pending_.insert(std::string(key));
        return;
    }
    if (!BeginWrite()) {
        forget();
        pending_.insert(std::string(key));
        return;
    }
    if (!FlushPending(key) || !RemoveValue(key) || !Commit()) {
        LogSqlError("cannot delete " + Quoted(key));
        Rollback();
        forget();
        pending_.insert(std::string(key));
        return;
    }
    forget();
    pending_.clear();
    deleteAllPending_ = false;
    writtenSinceSave_ = true;
}

void SqliteSettingsStore::DeleteAll() {
    if (inTransaction_) {
        cache_.clear();
        pending_.clear();
        deleteAllPending_ = true;
        return;
    }
    const bool ok = BeginWrite() && statements_.deleteAllEntries.Run() == SQLITE_DONE &&
                    statements_.deleteAllParts.Run() == SQLITE_DONE && Commit();
    cache_.clear();
    pending_.clear();
    if (!ok) {
        LogSqlError("cannot delete all settings");
        Rollback();
        deleteAllPending_ = true;
        return;
    }
    deleteAllPending_ = false;
    writtenSinceSave_ = true;
}

void SqliteSettingsStore::Save() {
    if (inTransaction_) {
        return;  // the commit writes everything at once
    }
    if (hasUnsavedChanges() && BeginWrite()) {
        if (FlushPending(std::nullopt) && Commit()) {
            pending_.clear();
            deleteAllPending_ = false;
            writtenSinceSave_ = true;
        } else {
            LogSqlError("cannot write pending settings");
            Rollback();
        }
    }
    if (persistent_ && db_ != nullptr && writtenSinceSave_) {
        // With synchronous=NORMAL a checkpoint syncs the journal before it copies it into the
        // database and syncs the database after.
        if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
            SQLITE_OK) {
            writtenSinceSave_ = false;
        } else {
            LogSqlError("cannot checkpoint");
        }
    }
}

void SqliteSettingsStore::BeginTransaction() {
    if (inTransaction_) {
        Log::Error("Settings store: a transaction was begun inside another one");
        return;
    }
    // Whatever an earlier failed write left pending goes first, on its own: the transaction
    // then holds only its own changes.
    if (hasUnsavedChanges()) {
        Save();
    }
    inTransaction_ = true;
}

bool SqliteSettingsStore::CommitTransaction() {
    if (!inTransaction_) {
        return true;
    }
    inTransaction_ = false;
    if (!hasUnsavedChanges()) {
        return true;
    }
    if (!BeginWrite()) {
        return false;
    }
    if (!FlushPending(std::nullopt) || !Commit()) {
        LogSqlError("cannot commit a transaction");
        Rollback();
        return false;
    }
    pending_.clear();
    deleteAllPending_ = false;
    writtenSinceSave_ = true;
    return true;
}

std::vector<std::pair<std::string, SettingType>> SqliteSettingsStore::ListKeys() const {
    std::vector<std::pair<std::string, SettingType>> keys;
    keys.reserve(cache_.size());
    for (const auto& [key, value] : cache_) {
        keys.emplace_back(key, static_cast<SettingType>(value.index()));
    }
    return keys;
}

}  // namespace platform
