// Notification texts by position: the English file holds every named position, the lookups
// follow the stored language and fall back to English; XmlParser gives the texts as written.
#include <gtest/gtest.h>

#include "support/process_state.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "localization/language_control_script.h"
#include "localization/localized_text_file.h"
#include "localization/notification_text_id.h"
#include "localization/xml_parser.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/text_shaper.h"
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

class MarkingShaper final : public platform::TextShaper {
public:
    std::string ShapeRightToLeft(const std::string& logical) const override {
        return "<" + logical + ">";
    }
};

TEST_F(NotificationTextTest, XmlParserGivesTheStoredLanguagesTextsAsWritten) {
    namespace fs = std::filesystem;
    const fs::path original = platform::Resources::Root();
    const fs::path root = fs::temp_directory_path() / ("xml_parser_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Localization/Notifications");
    fs::create_directories(root / "Bodies");
    for (const char* key : {"Engleski", "Arapski"}) {
        fs::copy_file(original / "Localization/Notifications" / (std::string(key) + ".xml"),
                      root / "Localization/Notifications" / (std::string(key) + ".xml"));
    }
    std::ofstream(root / "Localization/Notifications/Francuski.xml")
        << "<r><t>Tour\ngratuit</t></r>";
    std::ofstream(root / "Bodies/Francuski.xml") << "<r><t>Corps</t></r>";
    platform::Resources::SetRoot(root);
    LocalizedTextFile::ClearCache();
    platform::Services::SetTextShaper(std::make_unique<MarkingShaper>());
    auto* parser = scene->CreateObject("Parser")->AddComponent<XmlParser>();
    EXPECT_EQ(XmlParser::_instance, parser);

    PlayerPrefs::SetString("Language", "Francuski");
    EXPECT_EQ(parser->LocalizedNotificationTitle(0), "Tour\ngratuit") << "line feed kept";
    EXPECT_EQ(script->ReturnLocalizedNotificationText(0), "Tour gratuit");
    parser->localizationPath_notificationBodyTexts = "Bodies/";
    EXPECT_EQ(parser->LocalizedNotificationBody(0), "Corps") << "each prefix its own";
    // A position the translation lacks: English, logged once; one found nowhere: empty.
    EXPECT_EQ(parser->LocalizedNotificationTitle(4), "Your puzzle is waiting");
    EXPECT_EQ(parser->LocalizedNotificationTitle(100000), "");
    EXPECT_EQ(parser->LocalizedNotificationTitle(100000), "");
    EXPECT_EQ(Log::Count(LogLevel::Error), 3u) << "French 4, French and English 100000";

    PlayerPrefs::SetString("Language", "Arapski");
    const std::string arabic = parser->LocalizedNotificationTitle(0);
    EXPECT_FALSE(arabic.empty());
    EXPECT_NE(arabic.front(), '<') << "not shaped";
    EXPECT_EQ(script->ReturnLocalizedNotificationText(0), "<" + arabic + ">");

    platform::Resources::SetRoot(original);
    LocalizedTextFile::ClearCache();
    fs::remove_all(root);
}

}  // namespace
