#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/settings_store.h"

namespace platform {

// In-memory store for tests; counts saves so tests can see that Save() was asked for. Tests
// use it in place of the disk store, so it claims to keep progress unless told otherwise (the
// front end's fallback when no data folder can be used).
class MemorySettingsStore final : public SettingsStore {
public:
    explicit MemorySettingsStore(bool keepsProgress = true) : keepsProgress_(keepsProgress) {}

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<SettingType> TypeOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override { ++saveCount_; }
    std::vector<std::pair<std::string, SettingType>> ListKeys() const override;
    bool keepsProgress() const override { return keepsProgress_; }

    int saveCount() const { return saveCount_; }
    int writeCount() const { return writeCount_; }

private:
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value, std::less<>> values_;
    int saveCount_ = 0;
    int writeCount_ = 0;
    bool keepsProgress_ = true;
};

}  // namespace platform
