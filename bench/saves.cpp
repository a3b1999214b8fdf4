// A scripted game on the real SQLite settings store, played through the board's own
// operations (cell tap, number pad, notes mode, undo) with one save per action, as the cells
// save. Prints the time of one action (tap to end of its save) early and late in the game,
// the time of one undo late in the game and the memory the history holds.
//
//   move_save_median_us_at_10   median over the actions that made saves 1..20
//   move_save_median_us_at_800  median over the actions that made saves 761..800
//   undo_median_us_at_800       median of 40 undo presses starting from 800 saves
//   history_memory_mb_at_800    the saved game's compact history plus its text, in MiB
// Then, for reading the figures: the size of the text (the store keeps its own copy), what a
// full compare of it costs (what each write would cost if the store had to find the change
// itself), the same game on a store that drops the text (board and save layer alone), and
// the time to read the 800-save record back.

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board_layout/fields_holder_controller.h"
#include "gameplay/board_manager.h"
#include "gameplay/field_controller.h"
#include "gameplay/number_selection.h"
#include "persistence/save_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/sqlite_settings_store.h"
#include "prefs/player_prefs.h"
#include "records/board_so.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSaves = 800;
constexpr int kUndos = 40;

BoardSO Puzzle() {
    BoardSO board;
    board.numberOfDiffValues = board.numberOfActiveBlocks = 9;
    board.width = board.height = 9;
    board.boxWidth = board.boxHeight = 3;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            BoardField field;
            field.solvedValue = (3 * r + r / 3 + c) % 9 + 1;
            if ((r + c) % 3 == 0) {
                field.fieldState = FieldState::InitialySolved;
                field.initialValue = field.solvedValue;
            }
            board.listOfFields.push_back(field);
        }
    }
    return board;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double Micros(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Keeps everything but long strings, whose writes it drops.
class TextDroppingStore final : public platform::SettingsStore {
public:
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        if (value.size() < 4096) {
            values_[std::string(key)] = std::string(value);
        }
    }
    std::optional<int> GetInt(std::string_view key) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<int>(it->second)) {
            return std::nullopt;
        }
        return std::get<int>(it->second);
    }
    std::optional<float> GetFloat(std::string_view key) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<float>(it->second)) {
            return std::nullopt;
        }
        return std::get<float>(it->second);
    }
    std::optional<std::string> GetString(std::string_view key) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::string>(it->second);
    }
    std::optional<platform::SettingType> TypeOf(std::string_view key) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end()) {
            return std::nullopt;
        }
        return static_cast<platform::SettingType>(it->second.index());
    }
    void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
    void DeleteAll() override { values_.clear(); }
    void Save() override {}
    std::vector<std::pair<std::string, platform::SettingType>> ListKeys() const override {
        return {};
    }

private:
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

struct Result {
    double at10 = 0;
    double at800 = 0;
    double undo = 0;
    double memoryMb = 0;
    double textMb = 0;
    double compareUs = 0;
    double readMs = 0;
    int refused = 0;
    bool storedMatches = false;
};

// Plays the script on whatever settings store is installed.
Result PlayScriptedGame() {
    Result out;
    Constants::ResetToDefaults();
    SudokuUserSettingsSO settings;
    {
        platform::Scene scene;
        platform::GameObject* root = scene.root();
        SaveManager* saves = scene.CreateObject("SaveManager", root)->AddComponent<SaveManager>();
        platform::GameObject* screen = scene.CreateObject("GameplayScreen", root);
        screen->rect.Stretch();
        FieldsHolderController::CreateBoardHolder(*screen, {0, 200}, 1000.0f);
        platform::GameObject* boardObject = scene.CreateObject("Board", root);
        boardObject->SetActive(false);
        BoardManager* board = boardObject->AddComponent<BoardManager>();
        board->userSettings = &settings;
        for (int i = 0; i < 9; ++i) {
            board->numberSelections.push_back(
                scene.CreateObject("Number_" + std::to_string(i), root)
                    ->AddComponent<NumberSelection>());
        }
        platform::SceneDriver driver(scene);
        driver.Frames(1);
        board->testBoard = Puzzle();
        boardObject->SetActive(true);
        driver.Seconds(3.0f);

        const SaveHistory& history = saves->saveClass.saveListClass;
        std::vector<int> open;
        for (int i = 0; i < 81; ++i) {
            if (!board->fields[i]->initialySolved) {
                open.push_back(i);
            }
        }
        // The script: mostly notes, some entries (right and wrong) and clears, never a full
        // board (the last open cell is left alone).
        std::vector<double> early;
        std::vector<double> late;
        int refused = 0;
        for (int action = 0; history.Count() - 1 < kSaves; ++action) {
            const int cellIndex = open[(action * 7) % (open.size() - 1)];
            FieldController* cell = board->fields[cellIndex];
            const int row = cellIndex / 9;
            const int column = cellIndex % 9;
            const int kind = action % 5;
            const int before = history.Count();
            const auto start = Clock::now();
            board->FieldClicked(row, column, cell->fieldFinished);
            if (cell->fieldFinished) {
                board->notesEnabled = false;
                board->NumberEntered(cell->enteredValue - 1);  // the same number clears it
            } else if (kind == 3) {
                board->notesEnabled = false;
                board->NumberEntered(cell->solvedValue - 1);
            } else if (kind == 4) {
                board->notesEnabled = false;
                board->NumberEntered(cell->solvedValue % 9);  // a wrong digit
            } else {
                board->notesEnabled = true;
                board->NumberEntered((action / 5 + kind) % 9);
            }
            const double took = Micros(start);
            board->notesEnabled = false;
            const int saved = history.Count() - 1;
            if (history.Count() != before + 1) {
                ++refused;  // e.g. a digit whose copies are all placed: nothing to save
                continue;
            }
            if (saved <= 20) {
                early.push_back(took);
            } else if (saved > kSaves - 40) {
                late.push_back(took);
            }
        }
        const double memoryMb = static_cast<double>(history.MemoryBytes()) / (1024.0 * 1024.0);
        const double textMb = static_cast<double>(history.text().size()) / (1024.0 * 1024.0);

        // What the store does with each write of a long record: it compares the new text
        // with the stored one from the start to find where they differ.
        std::string copy = history.text();
        copy.back() = ' ';
        std::vector<double> compares;
        for (int i = 0; i < 21; ++i) {
            const auto start = Clock::now();
            volatile int differs = std::memcmp(copy.data(), history.text().data(), copy.size());
            (void)differs;
            compares.push_back(Micros(start));
        }
        const auto readStart = Clock::now();
        const bool reread = SaveHistory::Read(history.text(), {81, 9}).has_value();
        const double readMs = Micros(readStart) / 1000.0;

        std::vector<double> undos;
        for (int i = 0; i < kUndos && history.Count() > 1; ++i) {
            const auto start = Clock::now();
            saves->saveClass.MakeUndo();
            undos.push_back(Micros(start));
        }

        out.at10 = Median(early);
        out.at800 = Median(late);
        out.undo = Median(undos);
        out.memoryMb = memoryMb;
        out.textMb = textMb;
        out.compareUs = Median(compares);
        out.readMs = reread ? readMs : -1.0;
        out.refused = refused;
        out.storedMatches = PlayerPrefs::GetString(SimpleSaveClass::kSaveKey) == history.text();
    }
    return out;
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/bench_saves_XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path dir = pattern;
    platform::Log::SetEchoLevel(platform::LogLevel::Error);

    platform::Services::SetSettings(platform::SqliteSettingsStore::Open(dir / "settings.db"));
    const Result real = PlayScriptedGame();
    // The same game with a store that drops the saved game's text: what the board and the
    // save layer cost by themselves.
    platform::Services::SetSettings(std::make_unique<TextDroppingStore>());
    const Result alone = PlayScriptedGame();

    std::printf("move_save_median_us_at_10: %.1f us\n", real.at10);
    std::printf("move_save_median_us_at_800: %.1f us\n", real.at800);
    std::printf("move_save_ratio_800_to_10: %.2f ratio\n",
                real.at10 > 0 ? real.at800 / real.at10 : 0.0);
    std::printf("undo_median_us_at_800: %.1f us\n", real.undo);
    std::printf("history_memory_mb_at_800: %.2f MiB\n", real.memoryMb);
    std::printf("saved_text_mb_at_800: %.2f MiB\n", real.textMb);
    std::printf("full_text_compare_us_at_800: %.1f us\n", real.compareUs);
    std::printf("move_median_us_at_800_without_store_write: %.1f us\n", alone.at800);
    std::printf("undo_median_us_at_800_without_store_write: %.1f us\n", alone.undo);
    std::printf("record_read_ms_at_800: %.1f ms\n", real.readMs);
    std::printf("refused_actions: %d count\n", real.refused);
    const int result = real.storedMatches ? 0 : 1;
    if (!real.storedMatches) {
        std::fprintf(stderr, "the stored record differs from the history's text\n");
    }
    platform::Services::ResetToDefaults();
    fs::remove_all(dir);
    return result;
}
