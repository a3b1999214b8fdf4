#pragma once

#include <gtest/gtest.h>

#include "support/scene_fixture.h"

#include <memory>

#include "economy/ballance_controller.h"
#include "host/android_communication.h"
#include "host/host_links.h"
#include "navigation/full_screen_controller.h"
#include "navigation/ui_screen_flow.h"
#include "persistence/save_manager.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "platform/time.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/screens_scene_builder.h"

// The screens scene on its own (no board), with a save layer, a clock the test sets and a
// network that is up.
class EconomyScene : public SceneFixture {
protected:
    void Build(bool withSaves = true) {
        scene = std::make_unique<platform::Scene>();
        if (withSaves) {
            saves = scene->CreateObject("SaveManager")->AddComponent<SaveManager>();
        }
        screens = ScreensSceneBuilder::Build(*scene, settings);
        driver = std::make_unique<platform::SceneDriver>(*scene);
    }
    UIScreenFlow& flow() { return *screens.screenFlow; }
    BallanceController& balance() { return *screens.ballanceController; }
    int Shown() const { return screens.fullScreenController->ActiveScreen(); }

    SudokuUserSettingsSO settings;
    ScreensScene screens;
    SaveManager* saves = nullptr;
};
