#pragma once

#include <gtest/gtest.h>

#include "support/process_state.h"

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
class EconomyScene : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        auto owned = std::make_unique<platform::ManualClock>(
            platform::DateTime::FromCalendar(2026, 3, 10, 12, 0, 0));
        clock = owned.get();
        platform::Services::SetClock(std::move(owned));
        platform::Services::SetNetwork(std::make_unique<platform::FixedNetworkStatus>(true));
    }
    void TearDown() override {
        driver.reset();
        scene.reset();
        AndroidCommunication::ClearHandlers();
    }

    void Build(bool withSaves = true) {
        scene = std::make_unique<platform::Scene>();
        if (withSaves) {
            saves = scene->CreateObject("SaveManager")->AddComponent<SaveManager>();
        }
        screens = ScreensSceneBuilder::Build(*scene, settings);
        driver = std::make_unique<platform::SceneDriver>(*scene);
    }
    platform::GameObject* Find(const char* name) const { return scene->root()->FindDeep(name); }
    std::string TextOf(const char* name) const {
        platform::GameObject* o = Find(name);
        return o != nullptr && o->text ? o->text->text : std::string("<none>");
    }
    UIScreenFlow& flow() { return *screens.screenFlow; }
    BallanceController& balance() { return *screens.ballanceController; }
    int Shown() const { return screens.fullScreenController->ActiveScreen(); }

    platform::ManualClock* clock = nullptr;
    SudokuUserSettingsSO settings;
    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<platform::SceneDriver> driver;
    ScreensScene screens;
    SaveManager* saves = nullptr;
};
