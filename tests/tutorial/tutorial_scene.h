#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/board_manager.h"
#include "gameplay/field_controller.h"
#include "gameplay/gameplay_hud.h"
#include "gameplay/number_selection.h"
#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "persistence/simple_save_class.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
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
#include "scene/game_scene_builder.h"
#include "tutorial/tutorial_controller.h"

namespace tutorial_test {

// A published puzzle with its only solution; its first free cell is row 0, column 0.
inline constexpr const char* kPuzzle =
    ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
inline constexpr const char* kSolution =
    "652483917978162435314975628825736149791824563436519872269348751547291386183657294";

inline int SolutionAt(int index) {
    return kSolution[index] - '0';
}
inline bool GivenAt(int index) {
    return kPuzzle[index] != '.';
}

// The whole game scene as the game builds it, on a fresh install: the in-memory store, a
// clock at a fixed day, silent audio, and random numbers that deal board 0 unrelabelled.
// `Relaunch` builds the scene again over the same store, as a restart of the app does.
class TutorialScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Services::ResetToDefaults();
        Constants::ResetToDefaults();
        PlayerPrefs::ResetRegistrationList();
        platform::Log::Clear();
        platform::Input::Reset();
        BoardLibrary::ClearRegistered();
        BoardLibrary::Register("9x9/Easy/board_0",
                               *BoardLibrary::FromPuzzleText(kPuzzle, kSolution));
        platform::Services::SetClock(std::make_unique<platform::ManualClock>(
            platform::DateTime::FromCalendar(2026, 3, 10, 12, 0, 0)));
        platform::Services::SetAudio(std::make_unique<platform::NullAudioOutput>());
        platform::Services::SetRandom(
            std::make_unique<platform::ScriptedRandom>(std::vector<int>{0}));
        Launch();
    }

    void TearDown() override {
        driver_.reset();
        scene_.reset();
    }

    void Launch() {
        driver_.reset();
        scene_.reset();
        scene_ = std::make_unique<platform::Scene>();
        GameSceneBuilder::Build(*scene_);
        driver_ = std::make_unique<platform::SceneDriver>(*scene_);
        // Past the splash to the main menu.
        driver_->Seconds(6.0f);
    }

    // The app killed and started again: only the store survives.
    void Relaunch() {
        driver_.reset();
        scene_.reset();
        Constants::ResetToDefaults();
        platform::Input::Reset();
        Launch();
    }

    UIScreenFlow& flow() { return *UIScreenFlow::Find(); }
    TutorialController& tutorial() { return *TutorialController::_instance; }
    BoardManager& board() { return *BoardManager::instance; }
    platform::SceneDriver& driver() { return *driver_; }
    LoadBoardManager& loader() {
        return *scene_->root()->FindDeep("BoardLoader")->GetComponent<LoadBoardManager>();
    }
    platform::GameObject* Object(const std::string& name) { return scene_->root()->FindDeep(name); }
    bool Shown(const std::string& name) {
        platform::GameObject* object = Object(name);
        return object != nullptr && object->activeInHierarchy();
    }

    // The menu's new easy game, as its dialog starts it.
    void NewGame() {
        loader().NewGame(0);
        flow().ActivateGameplay(false);
        driver_->Seconds(3.0f);
    }
    void ContinueGame() {
        flow().ActivateGameplay(true);
        driver_->Seconds(3.0f);
    }

    // A press through the real hit test; the frames after let followers settle.
    platform::GameObject* Tap(const std::string& name) {
        platform::GameObject* hit = driver_->Tap(name);
        driver_->Frames(2);
        return hit;
    }
    // A click on a row further down a scrolled list, as if scrolled to it.
    bool Click(const std::string& name) {
        platform::GameObject* object = Object(name);
        if (object == nullptr || !object->activeInHierarchy() || !object->pointer) {
            return false;
        }
        object->pointer->onClick.Invoke(platform::PointerEventData{{}, 0, object});
        driver_->Frames(2);
        return true;
    }
    void Key(platform::KeyCode key) {
        driver_->Key(key);
        driver_->Frames(1);
    }

    FieldController* Cell(int index) { return board().fields[static_cast<size_t>(index)]; }
    bool Masked(int index) { return Cell(index)->tutorialMaskOBJ->activeSelf(); }
    int FirstFree() const {
        for (int i = 0; i < 81; ++i) {
            if (!GivenAt(i)) {
                return i;
            }
        }
        return -1;
    }
    std::string Shade(int value) {
        return std::to_string(
            board().numberSelections[static_cast<size_t>(value - 1)]->gameObject()->image->color.a);
    }
    bool Pressable(int value) {
        return board()
            .numberSelections[static_cast<size_t>(value - 1)]
            ->gameObject()
            ->pointer->interactable;
    }
    float PadAlpha() {
        platform::GameObject* pad = Object("NumberPad");
        return pad->canvasGroup ? pad->canvasGroup->alpha : 1.0f;
    }

    // Explanation screens tapped through to the interactive step.
    void ThroughExplanations() {
        for (int i = 0; i < 3; ++i) {
            Tap("Tutorial_Main_Tap");
        }
    }
    // The interactive step done the way a player does it.
    void ThroughInteractiveStep() {
        Tap("Tutorial_Interactive_Tap");
        Tap("Tutorial_Hand_" + std::to_string(SolutionAt(FirstFree())) + "_Press");
    }
    void ThroughFeatures() {
        for (int i = 0; i < 4; ++i) {
            Tap("Tutorial_Features_Tap");
        }
    }

    // Nothing of the tutorial is left over the board, and the board plays normally.
    void ExpectOrdinaryGame() {
        EXPECT_FALSE(Constants::tutorial_active);
        EXPECT_FALSE(Constants::interactive_tutorial);
        EXPECT_FALSE(tutorial().HoldsBoardKeys());
        EXPECT_FALSE(Shown("Tutorial_Main"));
        EXPECT_FALSE(Shown("Tutorial_Interactive"));
        EXPECT_FALSE(Shown("Tutorial_Features"));
        for (int i = 0; i < 81; ++i) {
            EXPECT_FALSE(Masked(i)) << i;
            if (i != board().selectedFieldPosition) {
                EXPECT_NE(Cell(i)->GetFieldColorState(), FieldColorState::Selected) << i;
            }
        }
        for (int v = 1; v <= 9; ++v) {
            EXPECT_TRUE(Pressable(v)) << v;
            EXPECT_EQ(Shade(v), std::to_string(0.0f)) << v;
        }
        EXPECT_FLOAT_EQ(PadAlpha(), 1.0f);
        EXPECT_TRUE(Shown("HUD_Pause"));
        EXPECT_FALSE(Shown("HUD_SkipTutorial"));
    }

    std::unique_ptr<platform::Scene> scene_;
    std::unique_ptr<platform::SceneDriver> driver_;
};

}  // namespace tutorial_test
