#include "platform/memory_settings_store.h"

namespace platform {

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
    ++writeCount_;
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), Value(value));
    ++writeCount_;
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    ++writeCount_;
}

std::optional<int> MemorySettingsStore::GetInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) {
        return std::nullopt;
    }
    return std::get<int>(it->second);
}

std::optional<float> MemorySettingsStore::GetFloat(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) {
        return std::nullopt;
    }
    return std::get<float>(it->second);
}

std::optional<std::string> MemorySettingsStore::GetString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

std::optional<SettingType> MemorySettingsStore::TypeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return static_cast<SettingType>(it->second.index());
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
}

void MemorySettingsStore::DeleteAll() {
    values_.clear();
}

std::vector<std::pair<std::string, SettingType>> MemorySettingsStore::ListKeys() const {
    std::vector<std::pair<std::string, SettingType>> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) {
        out.emplace_back(k, static_cast<SettingType>(v.index()));
    }
    return out;
}

}  // namespace platform
