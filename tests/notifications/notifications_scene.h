#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "localization/language_control_script.h"
#include "localization/localized_text_file.h"
#include "notifications/notification_manager.h"
#include "notifications/notifications_controller.h"
#include "platform/date_time.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

// A scene holding only the reminders' object, on a clock the test sets, a recording
// notification service and notification texts the test writes.
class NotificationsScene : public ::testing::Test {
protected:
    static platform::DateTime At(int hour, int minute = 0, int second = 0, int ms = 0) {
        return platform::DateTime::FromCalendar(2026, 3, 10, hour, minute, second, ms);
    }

    void SetUp() override {
        platform::Services::ResetToDefaults();
        Constants::ResetToDefaults();
        PlayerPrefs::ResetRegistrationList();
        platform::Log::Clear();
        LocalizedTextFile::ClearCache();  // the texts below stand in for the real files
        auto clock = std::make_unique<platform::ManualClock>(At(12));
        clock_ = clock.get();
        platform::Services::SetClock(std::move(clock));
        auto service = std::make_unique<platform::MemoryNotificationService>();
        service_ = service.get();
        platform::Services::SetNotifications(std::move(service));
        platform::Resources::AddProvider(
            "Localization/Notifications/",
            [this](std::string_view path) -> std::optional<std::string> {
                auto it = files.find(std::string(path.substr(path.rfind('/') + 1)));
                if (it == files.end()) {
                    return std::nullopt;
                }
                return it->second;
            });
    }

    void TearDown() override {
        scene_.reset();
        platform::Resources::ClearProviders();
        LocalizedTextFile::ClearCache();
    }

    // Builds the object with `list` and runs its start.
    void Build(NotificationsFinal list) {
        scene_ = std::make_unique<platform::Scene>();
        scene_->root()->AddChild("Languages")->AddComponent<LanguageControlScript>();
        platform::GameObject* object = scene_->root()->AddChild("Notifications");
        manager = object->AddComponent<NotificationManager>();
        controller = object->AddComponent<NotificationsController>();
        controller->userSettings = &settings;
        controller->notifications = std::move(list);
        driver_ = std::make_unique<platform::SceneDriver>(*scene_);
        driver_->Frames(1);
    }

    void Pause() { scene_->SetApplicationPause(true); }
    void Resume() { scene_->SetApplicationPause(false); }
    void SetNow(platform::DateTime local) { clock_->SetLocalNow(local); }
    platform::DateTime Now() const { return clock_->Now(); }

    static Notifications Of(NotificationType type, int index = 0) {
        Notifications n;
        n.notificationType = type;
        n.localizationIndex = index;
        n.eventLog = "event_" + std::to_string(static_cast<int>(type));
        return n;
    }

    // Texts by language key: each file's texts, in order.
    std::map<std::string, std::string> files;
    SudokuUserSettingsSO settings;
    NotificationManager* manager = nullptr;
    NotificationsController* controller = nullptr;
    platform::MemoryNotificationService* service_ = nullptr;

private:
    platform::ManualClock* clock_ = nullptr;
    std::unique_ptr<platform::Scene> scene_;
    std::unique_ptr<platform::SceneDriver> driver_;
};
