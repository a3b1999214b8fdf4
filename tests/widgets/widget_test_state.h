#pragma once

#include <gtest/gtest.h>

#include "support/process_state.h"

#include "gameplay/board_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "platform/time.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "widgets/screen_metrics.h"

// A fresh launch with an empty scene and a headless driver at 60 frames a second.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override { ProcessState::Reset(); }
    void TearDown() override { BoardManager::instance = nullptr; }

    // A tappable box under the root.
    platform::GameObject* Box(const std::string& name, platform::GameObject* parent = nullptr) {
        platform::GameObject* o = scene.CreateObject(name, parent);
        o->rect.Place({0.5f, 0.5f}, {200.0f, 200.0f});
        o->AddImage();
        return o;
    }

    platform::Scene scene;
    // Built from scene, so it must be declared after it: members are initialised in declaration
    // order.
    platform::SceneDriver driver{scene};
};
