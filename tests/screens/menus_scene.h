#pragma once

#include <gtest/gtest.h>

#include "support/scene_fixture.h"

#include <memory>
#include <string>

#include "audio/audio_scene_builder.h"
#include "audio/music_controller.h"
#include "audio/sound_controller.h"
#include "gameplay/board_manager.h"
#include "host/android_communication.h"
#include "host/host_links.h"
#include "localization/language_control_script.h"
#include "navigation/dialog_number.h"
#include "navigation/full_screen_controller.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "persistence/save_manager.h"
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
#include "prefs/player_prefs.h"
#include "prefs/stored_moment.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/menus_scene_builder.h"
#include "scene/screens_scene_builder.h"
#include "stats/statistics_controller.h"
#include "themes/theme_controller.h"
#include "widgets/screen_metrics.h"

// The game scene's menus as the game builds them: the game-wide parts, the screens with the
// flow, and the menus' content. No board is loaded; a test that needs a board controller
// makes a bare one. The clock is the test's; the network is up.
class MenusScene_ : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        platform::Services::SetAudio(std::make_unique<platform::NullAudioOutput>());
    }
    void TearDown() override {
        SceneFixture::TearDown();
        BoardManager::instance = nullptr;
    }

    void Build() {
        driver.reset();
        scene.reset();
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* services = scene->CreateObject("GameServices");
        themes = services->AddComponent<ThemeController>();
        services->AddComponent<LanguageControlScript>();
        saves = services->AddComponent<SaveManager>();
        stats = services->AddComponent<StatisticsController>();
        AudioSceneBuilder::Build(*services);
        screens = ScreensSceneBuilder::Build(*scene, settings);
        menus = MenusSceneBuilder::Build(screens, settings, stats);
        driver = std::make_unique<platform::SceneDriver>(*scene);
    }

    // A board controller without a game, published as the one instance.
    BoardManager* BareBoard() {
        platform::GameObject* o = scene->CreateObject("BareBoard");
        o->SetActive(false);
        BoardManager* b = o->AddComponent<BoardManager>();
        b->userSettings = &settings;
        BoardManager::instance = b;
        return b;
    }

    void PastSplash() {
        driver->Seconds(5.2f);
        driver->Seconds(1.0f);
        ASSERT_EQ(Shown(), ScreenNumber::MainMenu);
    }

    UIScreenFlow& flow() { return *screens.screenFlow; }
    int Shown() const { return screens.fullScreenController->ActiveScreen(); }
    SudokuUserSettingsSO settings;
    ScreensScene screens;
    MenusScene menus;
    ThemeController* themes = nullptr;
    SaveManager* saves = nullptr;
    StatisticsController* stats = nullptr;
};
