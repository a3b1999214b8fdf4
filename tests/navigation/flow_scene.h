#pragma once

#include <gtest/gtest.h>

#include "support/scene_fixture.h"

#include <memory>
#include <string>

#include "audio/audio_scene_builder.h"
#include "audio/music_controller.h"
#include "audio/sound_controller.h"
#include "economy/ballance_controller.h"
#include "gameplay/board_manager.h"
#include "gameplay/field_controller.h"
#include "host/android_communication.h"
#include "host/host_links.h"
#include "localization/language_control_script.h"
#include "navigation/dialog_controller.h"
#include "navigation/dialog_number.h"
#include "navigation/full_screen_controller.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "persistence/save_manager.h"
#include "persistence/simple_save_class.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/null_audio_output.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "platform/time.h"
#include "prefs/helper_class.h"
#include "prefs/player_prefs.h"
#include "puzzles/load_board_manager.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/gameplay_screen_builder.h"
#include "scene/screens_scene_builder.h"
#include "stats/statistics_controller.h"
#include "themes/theme_controller.h"

// The game scene as the game builds it: the game-wide parts, the screens with the flow and
// the real gameplay screen on the board layer. The clock is the test's; the network is up.
class FlowScene : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto audio = std::make_unique<platform::NullAudioOutput>();
        this->audio = audio.get();
        platform::Services::SetAudio(std::move(audio));
    }
    void Build() {
        driver.reset();
        scene.reset();
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* services = scene->CreateObject("GameServices");
        services->AddComponent<ThemeController>();
        services->AddComponent<LanguageControlScript>();
        saves = services->AddComponent<SaveManager>();
        stats = services->AddComponent<StatisticsController>();
        AudioSceneBuilder::Build(*services);
        screens = ScreensSceneBuilder::Build(*scene, settings);
        gameplay = GameplayScreenBuilder::Build(
            *screens.boardLayer, *screens.screenContent[ScreenNumber::Gameplay], settings);
        GameplayScreenBuilder::BuildUseSolutionDialog(
            *screens.dialogContent[DialogNumber::UseSolution], *gameplay.boosters);
        ScreensSceneBuilder::ConnectGameplay(screens, gameplay.board, gameplay.mainBoard,
                                             gameplay.loader);
        driver = std::make_unique<platform::SceneDriver>(*scene);
    }

    // The splash's hand-over after its loading time, and the balance loaded.
    void PastSplash() {
        driver->Seconds(5.0f);
        flow().ActivateScreen(ScreenNumber::MainMenu);
        Settle();
        ASSERT_EQ(Shown(), ScreenNumber::MainMenu);
    }
    void Settle(float seconds = 1.0f) { driver->Seconds(seconds); }

    // Starts a new ordinary game of `mode` through the new-game dialog's button.
    void StartNewGame(const char* difficultyButton = "Easy") {
        flow().ActivateDialog(DialogNumber::NewGame);
        Settle();
        std::string name = std::string("Dialog_5_NewGame_Content_") + difficultyButton + "Button";
        ASSERT_NE(driver->Tap(name), nullptr) << name;
        Settle(3.0f);  // the dialog slides out, the board loads, the slide and the reveal run
        ASSERT_EQ(Shown(), ScreenNumber::Gameplay);
        ASSERT_TRUE(Constants::gameStarted);
    }

    BoardManager& board() { return *gameplay.boardManager; }

    // Taps the cell and the number for every open cell, the right number or the given one.
    void FillCell(int index, int value) {
        ASSERT_NE(driver->Tap(GameplayScreenBuilder::CellName(index)), nullptr) << index;
        ASSERT_NE(driver->Tap(GameplayScreenBuilder::NumberButtonName(value) + "_Button"), nullptr)
            << value;
    }
    int FirstOpenCell() {
        for (size_t i = 0; i < board().fields.size(); ++i) {
            if (!board().fields[i]->fieldFinished) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    int WrongValueFor(int index) {
        return board().fields[static_cast<size_t>(index)]->solvedValue % 9 + 1;
    }
    void SolveBoard() {
        for (size_t i = 0; i < board().fields.size(); ++i) {
            FieldController* f = board().fields[i];
            if (!f->fieldFinished) {
                FillCell(static_cast<int>(i), f->solvedValue);
            }
        }
    }
    void MakeMistake() {
        int cell = FirstOpenCell();
        ASSERT_GE(cell, 0);
        FillCell(cell, WrongValueFor(cell));
    }

    UIScreenFlow& flow() { return *screens.screenFlow; }
    FullScreenController& fullScreens() { return *screens.fullScreenController; }
    DialogController& dialogs() { return *screens.dialogController; }
    int Shown() const { return screens.fullScreenController->ActiveScreen(); }
    bool SoundPlayed(int number) const {
        const Sounds& s = SoundController::_instance->sounds.at(static_cast<size_t>(number));
        if (s.clip == nullptr || !s.clip->clip) {
            return false;
        }
        for (const std::string& name : audio->playedClipNames()) {
            if (name == s.clip->clip->name) {
                return true;
            }
        }
        return false;
    }

    platform::NullAudioOutput* audio = nullptr;
    SudokuUserSettingsSO settings;
    ScreensScene screens;
    GameplayScreen gameplay;
    SaveManager* saves = nullptr;
    StatisticsController* stats = nullptr;
};
