#pragma once

#include <gtest/gtest.h>

#include "support/process_state.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_scene_builder.h"
#include "audio/sound_catalog.h"
#include "audio/sound_number.h"
#include "gameplay/board_manager.h"
#include "gameplay/booster_controller.h"
#include "gameplay/field_controller.h"
#include "gameplay/gameplay_hud.h"
#include "gameplay/number_selection.h"
#include "persistence/save_manager.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/null_audio_output.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/scripted_random.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "puzzles/board_library.h"
#include "puzzles/load_board_manager.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/gameplay_screen_builder.h"
#include "stats/statistics_controller.h"

namespace gameplay_test {

// A published puzzle with its only solution (the first of the shared test table).
inline constexpr const char* kPuzzle =
    ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
inline constexpr const char* kSolution =
    "652483917978162435314975628825736149791824563436519872269348751547291386183657294";

inline int SolutionAt(int r, int c) {
    return kSolution[r * 9 + c] - '0';
}
inline bool GivenAt(int r, int c) {
    return kPuzzle[r * 9 + c] != '.';
}

inline BoardSO Puzzle() {
    return *BoardLibrary::FromPuzzleText(kPuzzle, kSolution);
}

// The gameplay screen built as the game builds it, with the saved-game layer, statistics and
// sound beside it, in a fresh launch state. The relabelling is the identity unless a test
// scripts the random numbers, so shown digits equal the puzzle's.
class GameplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        auto audio = std::make_unique<platform::NullAudioOutput>();
        audio_ = audio.get();
        platform::Services::SetAudio(std::move(audio));
        ScriptRandom({0});
    }

    void TearDown() override {
        scene_.reset();
        platform::Log::SetEchoLevel(platform::LogLevel::Warning);
    }

    void ScriptRandom(std::vector<int> values) {
        platform::Services::SetRandom(
            std::make_unique<platform::ScriptedRandom>(std::move(values)));
    }

    // Builds (or rebuilds, as after a restart) the scene.
    void BuildScene() {
        scene_.reset();
        scene_ = std::make_unique<platform::Scene>();
        driver_.emplace(*scene_);
        platform::GameObject* root = scene_->root();
        platform::GameObject* services = root->AddChild("GameServices");
        saves_ = services->AddComponent<SaveManager>();
        stats_ = services->AddComponent<StatisticsController>();
        AudioSceneBuilder::Build(*services);
        platform::GameObject* boardLayer = root->AddChild("BoardLayer");
        boardLayer->rect.Stretch();
        platform::GameObject* controls = root->AddChild("GameplayContent");
        controls->rect.Place({0.5f, 0.0f}, {1080.0f, GameplayScreenBuilder::kControlsTop}, {},
                             {0.5f, 0.0f});
        screen_ = GameplayScreenBuilder::Build(*boardLayer, *controls, settings_);
        driver_->Frames(1);
    }

    // Shows the board on `record` and lets the opening animation finish.
    void StartGame(const BoardSO& record = Puzzle(), float settle = 3.0f) {
        if (!scene_) {
            BuildScene();
        }
        board().testBoard = record;
        screen_.board->SetActive(true);
        driver_->Seconds(settle);
    }

    BoardManager& board() { return *screen_.boardManager; }
    GameplayHUD& hud() { return *screen_.hud; }
    BoosterController& boosters() { return *screen_.boosters; }
    platform::SceneDriver& driver() { return *driver_; }
    FieldController* Cell(int r, int c) { return board().FieldAt(r, c); }
    NumberSelection* Button(int value) { return screen_.numberPad[static_cast<size_t>(value - 1)]; }

    // Cell-first play through the board's own operations: select, then a pad number.
    void Select(int r, int c) { board().FieldClicked(r, c, Cell(r, c)->fieldFinished); }
    void Enter(int r, int c, int value) {
        Select(r, c);
        board().NumberEntered(value - 1);
    }
    void EnterRight(int r, int c) { Enter(r, c, SolutionAt(r, c)); }

    // The empty cells in reading order.
    std::vector<std::pair<int, int>> EmptyCells() const {
        std::vector<std::pair<int, int>> cells;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (!GivenAt(r, c)) {
                    cells.emplace_back(r, c);
                }
            }
        }
        return cells;
    }

    // How many times sound `n` has played.
    int Played(SoundNumber n) const {
        const std::string base(SoundCatalog::Entries()[static_cast<size_t>(n)].name);
        int count = 0;
        for (const std::string& name : audio_->playedClipNames()) {
            if (name == base || name.rfind(base + "_", 0) == 0) {
                ++count;
            }
        }
        return count;
    }

    int SavedSnapshots() const { return saves_->saveClass.saveListClass.Count(); }

    SudokuUserSettingsSO settings_;
    std::unique_ptr<platform::Scene> scene_;
    std::optional<platform::SceneDriver> driver_;
    GameplayScreen screen_;
    SaveManager* saves_ = nullptr;
    StatisticsController* stats_ = nullptr;
    platform::NullAudioOutput* audio_ = nullptr;
};

}  // namespace gameplay_test
