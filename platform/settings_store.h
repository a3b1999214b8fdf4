#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SettingType { Int, Float, String };

// The engine's persistent key-value store of ints, floats and strings. A key holds one value
// of one type; writing another type under the same key replaces it. Reading a key as another
// type yields the caller's default, never a converted value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // As SetString, when the caller knows the first `unchangedPrefix` bytes equal the value it
    // last wrote under the key (a saved game that only changes at its end). A store may then
    // skip comparing that part; it checks only the block just before the claim (a claim past
    // the end, or one whose last block differs, falls back to the full compare), so the caller
    // must really know.
    virtual void SetStringKeepingPrefix(std::string_view key, std::string_view value,
                                        std::size_t unchangedPrefix) {
        (void)unchangedPrefix;
        SetString(key, value);
    }
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<SettingType> TypeOf(std::string_view key) const = 0;
    bool HasKey(std::string_view key) const { return TypeOf(key).has_value(); }
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every completed write is already durable; Save() flushes anything still pending.
    virtual void Save() = 0;
    // False when what is written lasts only as long as this session (no file could be used);
    // the game then tells the player that progress will not be kept.
    virtual bool keepsProgress() const { return true; }
    // Writes and deletes between BeginTransaction() and CommitTransaction() reach storage
    // together or not at all (a restore's delete-all and every value it writes): a process
    // killed in between leaves what was stored before. Reads see the changes at once.
    // Transactions do not nest. CommitTransaction() returns false when storage refused it;
    // the changes then stay pending like any failed write and go with the next one.
    virtual void BeginTransaction() {}
    virtual bool CommitTransaction() { return true; }
    // For tools and diagnostics; the game itself never lists keys.
    virtual std::vector<std::pair<std::string, SettingType>> ListKeys() const = 0;
};

}  // namespace platform
