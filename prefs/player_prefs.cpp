#include "prefs/player_prefs.h"

#include <algorithm>
#include <charconv>

#include "platform/log.h"
#include "platform/services.h"
#include "prefs/base64.h"

using platform::Log;
using platform::Services;

namespace {

constexpr std::uint8_t kInt32ArrayTag = 1;

std::string IndexKey(std::size_t n) {
    std::string key(PlayerPrefs::kIndexPrefix);
    key += std::to_string(n);
    return key;
}

}  // namespace

void PlayerPrefs::Register(std::string_view key, std::int32_t tip) {
    if (!ProveriKljuc(key)) {
        listaItemaPrefs.push_back(PrefsPodatak{std::string(key), tip});
    }
}

bool PlayerPrefs::Held() {
    if (writesHeld_) {
        ++heldWrites_;
    }
    return writesHeld_;
}

void PlayerPrefs::HoldWrites() {
    writesHeld_ = true;
    heldWrites_ = 0;
}

void PlayerPrefs::ReleaseWrites() {
    if (writesHeld_ && heldWrites_ > 0) {
        Log::Debug("PlayerPrefs: " + std::to_string(heldWrites_) +
                   " writes made while the store was held were dropped");
    }
    writesHeld_ = false;
    heldWrites_ = 0;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (Held()) {
        return;
    }
    Register(key, kTipInt);
    Services::settings().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (Held()) {
        return;
    }
    Register(key, kTipFloat);
    Services::settings().SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (Held()) {
        return;
    }
    Register(key, kTipString);
    Services::settings().SetString(key, value);
}

void PlayerPrefs::SetStringKeepingPrefix(std::string_view key, std::string_view value,
                                         std::size_t unchangedPrefix) {
    if (Held()) {
        return;
    }
    Register(key, kTipString);
    Services::settings().SetStringKeepingPrefix(key, value, unchangedPrefix);
}

int PlayerPrefs::GetInt(std::string_view key) {
    return GetInt(key, 0);
}
int PlayerPrefs::GetInt(std::string_view key, int value) {
    return Services::settings().GetInt(key).value_or(value);
}

float PlayerPrefs::GetFloat(std::string_view key) {
    return GetFloat(key, 0.0f);
}
float PlayerPrefs::GetFloat(std::string_view key, float value) {
    return Services::settings().GetFloat(key).value_or(value);
}

std::string PlayerPrefs::GetString(std::string_view key) {
    return GetString(key, {});
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view value) {
    std::optional<std::string> stored = Services::settings().GetString(key);
    return stored ? std::move(*stored) : std::string(value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Services::settings().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    if (Held()) {
        return;
    }
    Services::settings().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    if (Held()) {
        return;
    }
    Services::settings().DeleteAll();
}
void PlayerPrefs::Save() {
    Services::settings().Save();
}

void PlayerPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}
bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefs::SetIntArray(std::string_view key, std::span<const int> values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(1 + values.size() * 4);
    bytes.push_back(kInt32ArrayTag);
    for (int v : values) {
        auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(u >> shift));
        }
    }
    SetString(key, Base64::Encode(bytes));
}

std::vector<int> PlayerPrefs::GetIntArray(std::string_view key) {
    std::optional<std::string> text = Services::settings().GetString(key);
    if (!text) {
        return {};
    }
    std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(*text);
    if (!bytes) {
        Log::Error("PlayerPrefs: \"" + std::string(key) +
                   "\" is not Base64 text; reading an "
                   "empty array");
        return {};
    }
    if (bytes->size() % 4 != 1 || (*bytes)[0] != kInt32ArrayTag) {
        Log::Error("PlayerPrefs: \"" + std::string(key) +
                   "\" does not hold a tagged int array "
                   "(" +
                   std::to_string(bytes->size()) + " bytes); reading an empty array");
        return {};
    }
    std::vector<int> values;
    values.reserve(bytes->size() / 4);
    for (std::size_t i = 1; i < bytes->size(); i += 4) {
        std::uint32_t u = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            u |= static_cast<std::uint32_t>((*bytes)[i + b]) << (8 * b);
        }
        values.push_back(static_cast<int>(u));
    }
    return values;
}

bool PlayerPrefs::ProveriKljuc(std::string_view kljuc) {
    for (const PrefsPodatak& p : listaItemaPrefs) {
        if (p.key == kljuc) {
            return true;
        }
    }
    return false;
}

std::optional<PrefsPodatak> PlayerPrefs::ParseIndexEntry(std::string_view entry) {
    const std::size_t sep = entry.find(kIndexSeparator);
    if (sep == std::string_view::npos) {
        return std::nullopt;
    }
    // The type code is the second piece: up to the next separator, if any.
    const std::size_t codeStart = sep + kIndexSeparator.size();
    const std::size_t codeEnd = entry.find(kIndexSeparator, codeStart);
    const std::string_view code =
        entry.substr(codeStart, codeEnd == std::string_view::npos ? std::string_view::npos
                                                                  : codeEnd - codeStart);
    std::int32_t tip = 0;
    auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), tip);
    if (code.empty() || ec != std::errc() || end != code.data() + code.size()) {
        return std::nullopt;
    }
    return PrefsPodatak{std::string(entry.substr(0, sep)), tip};
}

bool PlayerPrefs::IsIndexKey(std::string_view key) {
    if (!key.starts_with(kIndexPrefix) || key.size() == kIndexPrefix.size()) {
        return false;
    }
    const std::string_view digits = key.substr(kIndexPrefix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void PlayerPrefs::UcitajListu() {
    listaItemaPrefs.clear();
    platform::SettingsStore& store = Services::settings();
    for (std::size_t n = 0;; ++n) {
        const std::string indexKey = IndexKey(n);
        if (!store.HasKey(indexKey)) {
            return;
        }
        const std::string entry = store.GetString(indexKey).value_or(std::string());
        std::optional<PrefsPodatak> parsed = ParseIndexEntry(entry);
        if (!parsed) {
            Log::Error("PlayerPrefs: index entry " + indexKey +
                       (entry.find(kIndexSeparator) == std::string::npos
                            ? " has no \"###\" separator: \""
                            : " has no decimal type code: \"") +
                       entry + "\"; the list stops here");
            return;
        }
        listaItemaPrefs.push_back(std::move(*parsed));
    }
}

void PlayerPrefs::RegisterStoredKeys() {
    platform::SettingsStore& store = Services::settings();
    for (std::size_t n = 0;; ++n) {
        const std::optional<std::string> entry = store.GetString(IndexKey(n));
        if (!entry) {
            break;
        }
        std::optional<PrefsPodatak> parsed = ParseIndexEntry(*entry);
        if (parsed && store.HasKey(parsed->key) && !ProveriKljuc(parsed->key)) {
            listaItemaPrefs.push_back(std::move(*parsed));
        }
    }
    for (const auto& [key, type] : store.ListKeys()) {
        if (IsIndexKey(key) || ProveriKljuc(key)) {
            continue;
        }
        const std::int32_t tip = type == platform::SettingType::Int     ? kTipInt
                                 : type == platform::SettingType::Float ? kTipFloat
                                                                        : kTipString;
        listaItemaPrefs.push_back(PrefsPodatak{key, tip});
    }
}

void PlayerPrefs::SacuvajCeluListu() {
    if (Held()) {
        return;
    }
    platform::SettingsStore& store = Services::settings();
    for (std::size_t n = 0; n < listaItemaPrefs.size(); ++n) {
        const PrefsPodatak& p = listaItemaPrefs[n];
        // Written straight to the store so the index never lists itself.
        store.SetString(IndexKey(n), p.key + std::string(kIndexSeparator) + std::to_string(p.tip));
    }
}

void PlayerPrefs::StampajListu() {
    Log::Warning("PocetakListe");
    for (const PrefsPodatak& p : listaItemaPrefs) {
        Log::Warning("Lista: " + p.key + " ---- " + std::to_string(p.tip));
    }
    Log::Warning("KrajListe");
}
