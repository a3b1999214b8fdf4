// Committed writes to the SQLite settings store in a temp folder. The saved game is one string
// that grows at its end and is written after every move; its rewrite must cost what changed.

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sqlite_settings_store.h"

namespace {

using platform::SqliteSettingsStore;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLarge = 8 * 1024 * 1024;
constexpr std::size_t kTail = 20 * 1024;

double MedianSeconds(int warmup, int runs, const std::function<void(int)>& step) {
    for (int i = 0; i < warmup; ++i) {
        step(i);
    }
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        step(warmup + i);
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

// Something like the saved game's JSON: varied, not one repeated byte.
std::string SaveLike(std::size_t size) {
    std::string text;
    text.reserve(size);
    for (int move = 0; text.size() < size; ++move) {
        text += "{\"board\":\"" + std::to_string(move * 7919 % 1000003) +
                "\",\"score\":" + std::to_string(move * 31 % 977) +
                ",\"time\":" + std::to_string(move) + "},";
    }
    text.resize(size);
    return text;
}

void Fill(std::string& text, std::size_t from, int round) {
    for (std::size_t i = from; i < text.size(); ++i) {
        text[i] = static_cast<char>('a' + (i + static_cast<std::size_t>(round)) % 26);
    }
}

}  // namespace

int main() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sudoku-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir = pattern;
    const std::filesystem::path db = dir / "settings.db";
    {
        std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(db);
        if (!store->isPersistent()) {
            std::fprintf(stderr, "bench_store: cannot open %s\n", db.c_str());
            return 1;
        }

        std::string small(100, 's');
        const double smallWrite = MedianSeconds(200, 5000, [&](int i) {
            const std::string digits = std::to_string(i);
            std::copy(digits.begin(), digits.end(), small.begin());
            store->SetString("LocalUserSettings", small);
        });
        std::printf("store_set_small_median_us: %.2f us\n", smallWrite * 1e6);

        const double intWrite =
            MedianSeconds(200, 5000, [&](int i) { store->SetInt("Ballance", i); });
        std::printf("store_set_int_median_us: %.2f us\n", intWrite * 1e6);

        std::string large = SaveLike(kLarge);
        store->SetString("allSavedStates", large);
        const double tail = MedianSeconds(10, 200, [&](int i) {
            Fill(large, kLarge - kTail, i);
            store->SetString("allSavedStates", large);
        });
        std::printf("store_set_large_tail_median_ms: %.3f ms\n", tail * 1e3);

        // The same rewrite when the writer says how much of the beginning it left alone, as
        // the saved game does.
        const double hinted = MedianSeconds(10, 200, [&](int i) {
            Fill(large, kLarge - kTail, i);
            store->SetStringKeepingPrefix("allSavedStates", large, kLarge - kTail);
        });
        std::printf("store_set_large_tail_known_prefix_median_ms: %.3f ms\n", hinted * 1e3);

        // The floor under any rewrite of the value: finding where it changed means reading all
        // of it and of the copy it is compared with.
        const std::string copy = large;
        volatile int sink = 0;
        const double compare = MedianSeconds(10, 200, [&](int i) {
            Fill(large, kLarge - kTail, i);
            sink = sink + std::memcmp(copy.data(), large.data(), kLarge);
        });
        std::printf("store_compare_8mb_median_ms: %.3f ms\n", compare * 1e3);

        // A move appended: what the game does after every move.
        const double append = MedianSeconds(10, 200, [&](int i) {
            large += "{\"move\":" + std::to_string(i) + ",\"cell\":40,\"value\":7},";
            store->SetString("allSavedStates", large);
        });
        std::printf("store_set_large_append_median_ms: %.3f ms\n", append * 1e3);

        const double full = MedianSeconds(2, 15, [&](int i) {
            large[0] = static_cast<char>('A' + i % 26);
            store->SetString("allSavedStates", large);
        });
        std::printf("store_set_large_full_median_ms: %.3f ms\n", full * 1e3);
    }
    const double open = MedianSeconds(1, 5, [&](int) {
        std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(db);
        if (!store->HasKey("allSavedStates")) {
            std::fprintf(stderr, "bench_store: the saved game was lost\n");
            std::exit(1);
        }
    });
    std::printf("store_open_8mb_ms: %.3f ms\n", open * 1e3);

    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
