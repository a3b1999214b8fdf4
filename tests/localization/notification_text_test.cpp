// Notification texts by position: the English file holds every named position, the lookup
// follows the stored language and falls back to English.
#include <gtest/gtest.h>

#include "support/process_state.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "localization/language_control_script.h"
#include "localization/notification_text_id.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"

using platform::Log;
using platform::LogLevel;

namespace {

class NotificationTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        Log::Clear();
        scene = std::make_unique<platform::Scene>();
        script = scene->CreateObject("LanguageControl")->AddComponent<LanguageControlScript>();
    }
    std::unique_ptr<platform::Scene> scene;
    LanguageControlScript* script = nullptr;
};

TEST_F(NotificationTextTest, EnglishFileHoldsEveryNamedPositionInOrder) {
    auto content = platform::Resources::LoadText("Localization/Notifications/Engleski");
    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(content->rfind("<", 0), 0u) << "the root must be the first thing in the file";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(content->c_str()));
    int position = 0;
    for (pugi::xml_node child : doc.first_child().children()) {
        EXPECT_EQ(child.attribute("id").as_int(-1), position);
        ++position;
    }
    EXPECT_GT(position, static_cast<int>(kNotificationTextIds.back()));
    for (NotificationTextId id : kNotificationTextIds) {
        EXPECT_FALSE(script->ReturnLocalizedNotificationText(id).empty()) << static_cast<int>(id);
    }
    EXPECT_EQ(script->ReturnLocalizedNotificationText(NotificationTextId::SpinIsReadyTitle),
              "Your free spin is ready!");
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(NotificationTextTest, UnknownLanguageOrPositionFallsBackSafely) {
    PlayerPrefs::SetString("Language", "Klingonski");
    EXPECT_EQ(script->ReturnLocalizedNotificationText(NotificationTextId::GamePausedTitle),
              "Your puzzle is waiting");
    EXPECT_TRUE(Log::Contains("notification text 4 of Klingonski: file missing", LogLevel::Error));
    EXPECT_EQ(script->ReturnLocalizedNotificationText(100000), "");
}

}  // namespace
