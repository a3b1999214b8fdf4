#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/android_communication.h"
#include "platform/date_time.h"
#include "platform/game_object.h"
#include "platform/manual_clock.h"
#include "platform/network_status.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "support/process_state.h"

// A test of a built scene: a fresh launch, a clock the test sets (Tuesday 10 March 2026, noon)
// and a network that is up. The fixture builds `scene` and `driver`; they are dropped before
// the host's handlers are cleared.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        auto owned = std::make_unique<platform::ManualClock>(
            platform::DateTime::FromCalendar(2026, 3, 10, 12, 0, 0));
        clock = owned.get();
        platform::Services::SetClock(std::move(owned));
        auto up = std::make_unique<platform::FixedNetworkStatus>(true);
        network = up.get();
        platform::Services::SetNetwork(std::move(up));
    }
    void TearDown() override {
        driver.reset();
        scene.reset();
        AndroidCommunication::ClearHandlers();
    }

    platform::GameObject* Find(const std::string& name) const {
        return scene->root()->FindDeep(name);
    }
    // Whether an object of this name is active, its parents included.
    bool Visible(const std::string& name) const { return scene->Find(name) != nullptr; }
    std::string TextOf(const std::string& name) const {
        platform::GameObject* o = Find(name);
        return o != nullptr && o->text ? o->text->text : std::string("<none>");
    }

    platform::ManualClock* clock = nullptr;
    platform::FixedNetworkStatus* network = nullptr;
    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<platform::SceneDriver> driver;
};
