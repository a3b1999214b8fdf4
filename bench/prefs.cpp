// PlayerPrefs::SetInt on the real SQLite store with 200 registered keys: each call is one
// registration check (a linear scan of the list) plus one committed write.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/memory_settings_store.h"
#include "platform/services.h"
#include "platform/sqlite_settings_store.h"
#include "prefs/player_prefs.h"

namespace {

constexpr int kKeys = 200;
constexpr int kWarmup = 200;
constexpr int kSamples = 4000;

std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("GamesWon_Key" + std::to_string(i));
    }
    return keys;
}

// Median microseconds of one SetInt, cycling through every registered key.
double MedianSetIntMicros(const std::vector<std::string>& keys) {
    for (int i = 0; i < kKeys; ++i) {
        PlayerPrefs::SetInt(keys[i], i);
    }
    for (int i = 0; i < kWarmup; ++i) {
        PlayerPrefs::SetInt(keys[i % kKeys], i);
    }
    std::vector<double> samples;
    samples.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const std::string& key = keys[(i * 7) % kKeys];
        auto start = std::chrono::steady_clock::now();
        PlayerPrefs::SetInt(key, i);
        auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
    return samples[kSamples / 2];
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/bench_prefs_XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path dir = pattern;
    const std::vector<std::string> keys = MakeKeys();

    int rc = 0;
    {
        auto store = platform::SqliteSettingsStore::Open(dir / "settings.db");
        if (!store || !store->isPersistent()) {
            std::fprintf(stderr, "cannot open a SQLite store in %s\n", dir.c_str());
            rc = 1;
        } else {
            platform::Services::SetSettings(std::move(store));
            PlayerPrefs::ResetRegistrationList();
            std::printf("prefs_setint_median_us: %.2f us\n", MedianSetIntMicros(keys));
        }
        platform::Services::ResetToDefaults();  // closes the database before it is removed
    }

    // The same calls on the in-memory store: what PlayerPrefs itself adds to a write.
    platform::Services::SetSettings(std::make_unique<platform::MemorySettingsStore>());
    PlayerPrefs::ResetRegistrationList();
    std::printf("prefs_setint_memory_median_us: %.3f us\n", MedianSetIntMicros(keys));

    std::error_code ec;
    fs::remove_all(dir, ec);
    return rc;
}
