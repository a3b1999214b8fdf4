#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "localization/language_control_script.h"
#include "localization/localized_text_file.h"
#include "notifications/notifications_controller.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/null_audio_output.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "prefs/stored_moment.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/game_scene_builder.h"
#include "scene/notifications_scene_builder.h"
#include "screens/sudoku_settings_controller.h"

namespace {

using platform::DateTime;

// The reminders as the game builds them: the real text files, the whole scene.
class GameSceneReminders : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Services::ResetToDefaults();
        Constants::ResetToDefaults();
        PlayerPrefs::ResetRegistrationList();
        platform::Log::Clear();
        auto clock =
            std::make_unique<platform::ManualClock>(DateTime::FromCalendar(2026, 3, 10, 12));
        clock_ = clock.get();
        platform::Services::SetClock(std::move(clock));
        platform::Services::SetAudio(std::make_unique<platform::NullAudioOutput>());
        auto service = std::make_unique<platform::MemoryNotificationService>();
        service_ = service.get();
        platform::Services::SetNotifications(std::move(service));
    }
    void TearDown() override { scene_.reset(); }

    void Build() {
        scene_ = std::make_unique<platform::Scene>();
        GameSceneBuilder::Build(*scene_);
        driver_ = std::make_unique<platform::SceneDriver>(*scene_);
        driver_->Frames(2);
    }

    platform::ManualClock* clock_ = nullptr;
    platform::MemoryNotificationService* service_ = nullptr;
    std::unique_ptr<platform::Scene> scene_;
    std::unique_ptr<platform::SceneDriver> driver_;
};

TEST_F(GameSceneReminders, LeavingSchedulesTheRetentionRemindersInEnglishAndStoresTheExitTime) {
    Build();
    EXPECT_EQ(service_->cancelCount, 1);
    clock_->SetLocalNow(DateTime::FromCalendar(2026, 3, 10, 13, 30));
    scene_->SetApplicationPause(true);
    EXPECT_EQ(StoredMoment::Load(NotificationsController::kExitTimeKey),
              DateTime::FromCalendar(2026, 3, 10, 13, 30));
    // Nothing saved, no spin, no daily done: only the three that always hold.
    ASSERT_EQ(service_->scheduled.size(), 3u);
    EXPECT_EQ(service_->scheduled[0].title, "\U0001F55B Time for a Sudoku break");
    EXPECT_EQ(service_->scheduled[0].text,
              "A quick puzzle keeps your mind sharp. Play one now! \U0001F4AA");
    EXPECT_EQ(service_->scheduled[0].intentData, "notification_retention_1_day");
    EXPECT_EQ(service_->scheduled[0].fireAtLocal, DateTime::FromCalendar(2026, 3, 11, 12));
    EXPECT_EQ(service_->scheduled[2].fireAtLocal, DateTime::FromCalendar(2026, 3, 17, 12));
    scene_->SetApplicationPause(false);
    EXPECT_TRUE(service_->scheduled.empty());
}

// The settings screen's switch: off, leaving schedules nothing; on again, it does.
TEST_F(GameSceneReminders, TheSettingsSwitchTurnsSchedulingOffAndOn) {
    Build();
    auto controllers = scene_->root()->GetComponentsInChildren<SudokuSettingsController>(true);
    ASSERT_EQ(controllers.size(), 1u);
    SudokuSettingsController& settings = *controllers[0];
    settings.ToggleNotifications();
    EXPECT_FALSE(settings.userSettings->notificationsOn);
    scene_->SetApplicationPause(true);
    EXPECT_TRUE(service_->scheduled.empty());
    EXPECT_TRUE(PlayerPrefs::HasKey(NotificationsController::kExitTimeKey));
    scene_->SetApplicationPause(false);
    settings.ToggleNotifications();
    scene_->SetApplicationPause(true);
    EXPECT_EQ(service_->scheduled.size(), 3u);
}

// Every configured reminder has both its texts in every language the game ships.
TEST(ConfiguredReminders, EveryLanguageHasEveryTitleAndBody) {
    const std::filesystem::path folder = platform::Resources::Root() / "Localization/Notifications";
    int languages = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string key = file.path().stem().string();
        SCOPED_TRACE(key);
        ++languages;
        LocalizedTextFile::Contents texts =
            LocalizedTextFile::All("Localization/Notifications/" + key);
        ASSERT_EQ(texts.status, LocalizedTextFile::Status::Ok);
        for (const Notifications& n : NotificationsSceneBuilder::ConfiguredNotifications()) {
            SCOPED_TRACE(n.notificationName);
            const auto at = [&](int i) {
                return i < static_cast<int>(texts.texts.size()) ? texts.texts[i] : std::string();
            };
            if (n.localizationIndex == NotificationsController::kOwnTitleIndex) {
                EXPECT_FALSE(n.title.empty());
                EXPECT_FALSE(at(n.localizationIndex).empty());
            } else {
                EXPECT_FALSE(at(n.localizationIndex).empty());
                EXPECT_FALSE(at(n.localizationIndex + 1).empty());
            }
        }
    }
    EXPECT_GE(languages, 1);
}

}  // namespace
