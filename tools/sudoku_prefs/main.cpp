// sudoku-prefs: looks into and edits the settings the game keeps (its saved game included).
//
// Reading (get, list, export) works while the game runs: the database keeps a write-ahead
// journal, so a reader sees the last completed write. Changing (set, delete, import) is refused
// while the game holds its instance lock: the game keeps every value in memory and would write
// its own over ours.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "persistence/player_prefs_data_codec.h"
#include "persistence/save_load_controller.h"
#include "persistence/snapshot_file.h"
#include "platform/data_folder.h"
#include "platform/instance_lock.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/services.h"
#include "platform/sqlite_settings_store.h"
#include "prefs/player_prefs.h"

namespace {

using platform::SettingType;
using platform::SqliteSettingsStore;

constexpr int kDone = 0;
constexpr int kCannotUse = 1;
constexpr int kBadArguments = 2;
constexpr int kNoSuchKey = 3;
constexpr int kNotABackup = 4;

void PrintUsage(std::FILE* to) {
    std::fputs(
        "usage: sudoku-prefs [--db PATH] COMMAND\n"
        "\n"
        "commands:\n"
        "  get KEY                          print the value stored under KEY\n"
        "  set KEY int|float|string VALUE   store VALUE under KEY\n"
        "  delete KEY                       remove KEY\n"
        "  list                             print every key and its type, one per line\n"
        "  export FILE                      write the whole progress to the backup FILE\n"
        "  import FILE                      replace the whole progress with the backup FILE\n"
        "                                   (what it replaces is kept beside the database in\n"
        "                                   playerInfo-before-restore.dat)\n"
        "\n"
        "options:\n"
        "  --db PATH   use the settings database PATH instead of the player's\n"
        "              ($XDG_DATA_HOME/sudoku/settings.db or ~/.local/share/sudoku/settings.db)\n"
        "  -h, --help  show this text\n"
        "\n"
        "get, list and export work while the game runs; set, delete and import are refused\n"
        "until it is closed.\n"
        "exit status: 0 done, 1 the database or a file cannot be used, 2 bad arguments,\n"
        "             3 no such key (get, delete), 4 FILE is not a usable backup (import)\n",
        to);
}

int BadArguments(const std::string& why) {
    std::fprintf(stderr, "sudoku-prefs: %s\n\n", why.c_str());
    PrintUsage(stderr);
    return kBadArguments;
}

int CannotUse(const std::string& why) {
    std::fprintf(stderr, "sudoku-prefs: %s\n", why.c_str());
    return kCannotUse;
}

const char* TypeName(SettingType type) {
    switch (type) {
        case SettingType::Int:
            return "int";
        case SettingType::Float:
            return "float";
        case SettingType::String:
            return "string";
    }
    return "?";
}

std::optional<int> ParseInt(std::string_view text) {
    if (text.size() > 1 && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    if (text.size() > 1 && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

struct Command {
    std::filesystem::path db;
    bool defaultDb = true;
    std::vector<std::string_view> words;  // the command and its arguments
};

std::string Quoted(std::string_view key) {
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted += '"';
    quoted += key;
    quoted += '"';
    return quoted;
}

// A change while the game runs would be overwritten by the game's own copy.
std::optional<std::string> GameHolds(const std::filesystem::path& db) {
    const std::optional<long> holder =
        platform::InstanceLock::Probe(platform::InstanceLock::PathFor(db));
    if (!holder) {
        return std::nullopt;
    }
    std::string who = "the game is running";
    if (*holder > 0) {
        who += " (process " + std::to_string(*holder) + ")";
    }
    return who + " and keeps its settings in memory, so it would overwrite this change; " +
           "close the game and try again";
}

std::unique_ptr<SqliteSettingsStore> OpenStore(const Command& command, bool create,
                                               std::string& error) {
    SqliteSettingsStore::Options options;
    options.onBadFile = SqliteSettingsStore::BadFile::Fail;
    options.createIfMissing = create;
    if (create && command.defaultDb && !platform::DataFolder::Ensure()) {
        error = "cannot create the player's data folder " + platform::DataFolder::Path().string();
        return nullptr;
    }
    std::string why;
    std::unique_ptr<SqliteSettingsStore> store =
        SqliteSettingsStore::Open(command.db, options, &why);
    if (!store) {
        error = "cannot open the settings database: " + why;
    }
    return store;
}

int Get(const Command& command) {
    std::string error;
    auto store = OpenStore(command, false, error);
    if (!store) {
        return CannotUse(error);
    }
    const std::string_view key = command.words[1];
    const std::optional<SettingType> type = store->TypeOf(key);
    if (!type) {
        std::fprintf(stderr, "sudoku-prefs: no key %s in %s\n", Quoted(key).c_str(),
                     command.db.c_str());
        return kNoSuchKey;
    }
    switch (*type) {
        case SettingType::Int:
            std::printf("%d\n", *store->GetInt(key));
            break;
        case SettingType::Float: {
            char buffer[64];
            const auto result =
                std::to_chars(buffer, buffer + sizeof buffer, *store->GetFloat(key));
            std::fwrite(buffer, 1, static_cast<std::size_t>(result.ptr - buffer), stdout);
            std::fputc('\n', stdout);
            break;
        }
        case SettingType::String: {
            const std::string text = *store->GetString(key);
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fputc('\n', stdout);
            break;
        }
    }
    return std::fflush(stdout) == 0 ? kDone : CannotUse("cannot write the output");
}

int Set(const Command& command) {
    const std::string_view key = command.words[1];
    const std::string_view type = command.words[2];
    const std::string_view text = command.words[3];
    std::optional<int> number;
    std::optional<float> real;
    if (type == "int") {
        number = ParseInt(text);
        if (!number) {
            return BadArguments("not an int (or out of range): " + std::string(text));
        }
    } else if (type == "float") {
        real = ParseFloat(text);
        if (!real) {
            return BadArguments("not a float (or out of range): " + std::string(text));
        }
    } else if (type != "string") {
        return BadArguments("the type is int, float or string, not " + std::string(type));
    }
    if (std::optional<std::string> refusal = GameHolds(command.db)) {
        return CannotUse(*refusal);
    }
    std::string error;
    auto store = OpenStore(command, true, error);
    if (!store) {
        return CannotUse(error);
    }
    if (number) {
        store->SetInt(key, *number);
    } else if (real) {
        store->SetFloat(key, *real);
    } else {
        store->SetString(key, text);
    }
    if (store->hasUnsavedChanges()) {
        return CannotUse("could not write " + Quoted(key) + " to " + command.db.string());
    }
    return kDone;
}

int Delete(const Command& command) {
    if (std::optional<std::string> refusal = GameHolds(command.db)) {
        return CannotUse(*refusal);
    }
    std::string error;
    auto store = OpenStore(command, false, error);
    if (!store) {
        return CannotUse(error);
    }
    const std::string_view key = command.words[1];
    if (!store->HasKey(key)) {
        std::fprintf(stderr, "sudoku-prefs: no key %s in %s\n", Quoted(key).c_str(),
                     command.db.c_str());
        return kNoSuchKey;
    }
    store->DeleteKey(key);
    if (store->hasUnsavedChanges()) {
        return CannotUse("could not delete " + Quoted(key) + " from " + command.db.string());
    }
    return kDone;
}

int List(const Command& command) {
    std::string error;
    auto store = OpenStore(command, false, error);
    if (!store) {
        return CannotUse(error);
    }
    for (const auto& [key, type] : store->ListKeys()) {
        std::fwrite(key.data(), 1, key.size(), stdout);
        std::printf("\t%s\n", TypeName(type));
    }
    return std::fflush(stdout) == 0 ? kDone : CannotUse("cannot write the output");
}

// The snapshot is taken from a copy in memory: taking one writes the key index, and a reader
// must not write to the game's database.
int Export(const Command& command) {
    std::string error;
    auto store = OpenStore(command, false, error);
    if (!store) {
        return CannotUse(error);
    }
    auto copy = std::make_unique<platform::MemorySettingsStore>();
    for (const auto& [key, type] : store->ListKeys()) {
        switch (type) {
            case SettingType::Int:
                copy->SetInt(key, *store->GetInt(key));
                break;
            case SettingType::Float:
                copy->SetFloat(key, *store->GetFloat(key));
                break;
            case SettingType::String:
                copy->SetString(key, *store->GetString(key));
                break;
        }
    }
    platform::Services::SetSettings(std::move(copy));
    const PlayerPrefsData data = SaveLoadController::MakeSnapshot();
    const std::vector<std::uint8_t> bytes = PlayerPrefsDataCodec::Encode(data);
    const std::filesystem::path file(command.words[1]);
    if (!SnapshotFile::Write(file, bytes, &error)) {
        return CannotUse(error);
    }
    std::printf("%d keys (%d ints, %d floats, %d strings) written to %s\n",
                data.brojIntova + data.brojFloatova + data.brojStringova, data.brojIntova,
                data.brojFloatova, data.brojStringova, file.c_str());
    return std::fflush(stdout) == 0 ? kDone : CannotUse("cannot write the output");
}

int Import(const Command& command) {
    const std::filesystem::path file(command.words[1]);
    // Checked before anything else, so a bad file never touches the database.
    const PlayerPrefsDataCodec::Result decoded = SnapshotFile::Load(file);
    if (!decoded.data) {
        const bool unreadable = decoded.problem == PlayerPrefsDataCodec::Problem::Unreadable;
        std::fprintf(stderr, "sudoku-prefs: %s is %s%s; nothing was changed\n", file.c_str(),
                     PlayerPrefsDataCodec::Describe(decoded.problem).c_str(),
                     decoded.detail.empty() ? "" : (" (" + decoded.detail + ")").c_str());
        return unreadable ? kCannotUse : kNotABackup;
    }
    if (std::optional<std::string> refusal = GameHolds(command.db)) {
        return CannotUse(*refusal);
    }
    std::string error;
    auto opened = OpenStore(command, true, error);
    if (!opened) {
        return CannotUse(error);
    }
    SqliteSettingsStore* store = opened.get();
    platform::Services::SetSettings(std::move(opened));
    const std::filesystem::path safetyCopy = std::filesystem::absolute(command.db).parent_path() /
                                             SaveLoadController::kBeforeRestoreFile;
    if (!SaveLoadController::ApplySnapshot(*decoded.data, safetyCopy, &error)) {
        return CannotUse("the current progress could not be kept (" + error +
                         "); nothing was changed");
    }
    if (store->hasUnsavedChanges()) {
        return CannotUse("could not write the backup to " + command.db.string());
    }
    store->Save();
    const PlayerPrefsData& d = *decoded.data;
    std::printf("%d keys restored from %s; the progress it replaced is in %s\n",
                d.brojIntova + d.brojFloatova + d.brojStringova, file.c_str(), safetyCopy.c_str());
    return std::fflush(stdout) == 0 ? kDone : CannotUse("cannot write the output");
}

}  // namespace

int main(int argc, char** argv) {
    Command command;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            PrintUsage(stdout);
            return kDone;
        }
        if (arg == "--db" || arg.starts_with("--db=")) {
            std::string_view path;
            if (arg == "--db") {
                if (i + 1 >= argc) {
                    return BadArguments("--db needs a path");
                }
                path = argv[++i];
            } else {
                path = arg.substr(5);
            }
            if (path.empty()) {
                return BadArguments("--db needs a path");
            }
            command.db = std::filesystem::path(path);
            command.defaultDb = false;
            continue;
        }
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.size() > 1 && arg.front() == '-') {
            return BadArguments("unknown option " + std::string(arg));
        }
        break;
    }
    for (; i < argc; ++i) {
        command.words.emplace_back(argv[i]);
    }
    if (command.words.empty()) {
        return BadArguments("no command given");
    }
    struct Form {
        std::string_view name;
        std::size_t arguments;
        int (*run)(const Command&);
    };
    static constexpr Form kForms[] = {{"get", 1, Get},       {"set", 3, Set},
                                      {"delete", 1, Delete}, {"list", 0, List},
                                      {"export", 1, Export}, {"import", 1, Import}};
    const Form* form = nullptr;
    for (const Form& f : kForms) {
        if (f.name == command.words.front()) {
            form = &f;
        }
    }
    if (form == nullptr) {
        return BadArguments("unknown command " + std::string(command.words.front()));
    }
    if (command.words.size() != form->arguments + 1) {
        return BadArguments(std::string(form->name) + " takes " + std::to_string(form->arguments) +
                            " argument" + (form->arguments == 1 ? "" : "s"));
    }
    if (command.defaultDb) {
        command.db = SqliteSettingsStore::DefaultPath();
        if (command.db.empty()) {
            return CannotUse(
                "cannot find the player's data folder (neither XDG_DATA_HOME nor HOME is set); "
                "name a database with --db");
        }
    }
    return form->run(command);
}
