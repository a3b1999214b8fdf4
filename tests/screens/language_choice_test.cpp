// The language choice: the first start follows the system language, later starts the stored
// entry; the list ticks the chosen entry; the whole game follows a switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "localization/interface_texts.h"
#include "localization/language_control_script.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/system_language.h"
#include "platform/text_shaper.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "screens/localization_and_language_controller.h"

using platform::GameObject;
using platform::Log;
using platform::LogLevel;

namespace {

class MarkingShaper final : public platform::TextShaper {
public:
    std::string ShapeRightToLeft(const std::string& logical) const override {
        return "<" + logical + ">";
    }
};

class LanguageChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Services::ResetToDefaults();
        platform::Services::SetTextShaper(std::make_unique<MarkingShaper>());
        Constants::ResetToDefaults();
        PlayerPrefs::ResetRegistrationList();
        Log::Clear();
    }
    void TearDown() override {
        scene.reset();
        // Later suites expect the records in English.
        for (ScriptableText& record : InterfaceTexts::All()) {
            record.Reset();
        }
    }

    // A new launch: the language owner and the controller with a row per language.
    void Launch(const std::string& systemLanguage) {
        scene.reset();
        platform::Services::SetSystemLanguage(
            std::make_unique<platform::FixedSystemLanguage>(systemLanguage));
        scene = std::make_unique<platform::Scene>();
        script = scene->CreateObject("LanguageControl")->AddComponent<LanguageControlScript>();
        script->localiseOnStart = false;
        GameObject* owner = scene->CreateObject("Languages");
        controller = owner->AddComponent<LocalizationAndLanguageController>();
        for (size_t i = 0; i < controller->languages.size(); ++i) {
            Languages& e = controller->languages[i];
            GameObject* row = owner->AddChild("Row" + std::to_string(i));
            e.checkmark = row->AddChild("Tick");
            e.activeLanguageText = row->AddChild("Active");
            e.activeLanguageText->AddText();
            e.pasiveLanguageText = row->AddChild("Pasive");
            e.pasiveLanguageText->AddText();
        }
        label = owner->AddChild("LanguageTXT");
        label->AddText();
        controller->languageTXT = label;
        controller->DetectAndSetLanguage();
    }

    int Ticked() const {
        int ticked = -1;
        for (size_t i = 0; i < controller->languages.size(); ++i) {
            const Languages& e = controller->languages[i];
            EXPECT_TRUE(e.pasiveLanguageText->activeSelf()) << "the passive label never hides";
            EXPECT_EQ(e.checkmark->activeSelf(), e.activeLanguageText->activeSelf());
            if (e.checkmark->activeSelf()) {
                EXPECT_EQ(ticked, -1) << "one entry ticked";
                ticked = static_cast<int>(i);
            }
        }
        return ticked;
    }

    std::unique_ptr<platform::Scene> scene;
    LanguageControlScript* script = nullptr;
    LocalizationAndLanguageController* controller = nullptr;
    GameObject* label = nullptr;
};

TEST_F(LanguageChoiceTest, FirstStartFollowsAMatchingSystemLanguageAndLaterStartsTheStoredEntry) {
    Launch("German");
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "Nemacki");
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage"), 5);
    EXPECT_EQ(Ticked(), 5);
    EXPECT_EQ(script->GetCurrentLanguage(), "Nemacki");
    EXPECT_EQ(InterfaceTexts::Text(InterfaceTextId::Hard), "Schwer");
    EXPECT_EQ(label->text->text, "Deutsch");
    EXPECT_TRUE(Log::Contains("LANGUAGE - system language ---> German"));
    // The next start keeps the stored entry whatever the system says.
    Launch("Japanese");
    EXPECT_EQ(Ticked(), 5);
    EXPECT_EQ(script->GetCurrentLanguage(), "Nemacki");
}

TEST_F(LanguageChoiceTest, FirstStartWithAnUnknownSystemLanguageIsEnglish) {
    Launch("Klingon");
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "Engleski");
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage", -1), 0);
    EXPECT_EQ(Ticked(), 0);
    EXPECT_TRUE(Log::Contains("LANGUAGE - default language - reading system language -> Klingon"));
}

TEST_F(LanguageChoiceTest, StoredKeysDecideAndDamagedIndexesFallBack) {
    struct Case {
        const char* language;
        int activeLanguage;  // -100: no key
        int ticked;
    };
    const Case cases[] = {
        {"Francuski", -100, 0},  // "Language" present, "ActiveLanguage" missing: entry 0
        {"Ruski", 6, 6},
        {"Ruski", 99, 6},       // outside the list: the stored key names the language
        {"Klingonski", -3, 0},  // neither is usable: English
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("Language", c.language);
        if (c.activeLanguage != -100) {
            PlayerPrefs::SetInt("ActiveLanguage", c.activeLanguage);
        }
        Launch("German");
        EXPECT_EQ(Ticked(), c.ticked) << c.language << " " << c.activeLanguage;
        EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage"), c.ticked);
    }
}

TEST_F(LanguageChoiceTest, SwitchingRetextsTheGameAndTheArabicEntryIsAlwaysShaped) {
    Launch("English");
    const int arabic = 9;
    EXPECT_EQ(controller->languages[arabic].languageName, "Arapski");
    EXPECT_EQ(controller->languages[arabic].pasiveLanguageText->text->text, "<العربية>");
    EXPECT_EQ(controller->languages[0].pasiveLanguageText->text->text, "English");
    controller->ToggleActiveLanguage(24);  // Japanese
    EXPECT_EQ(Ticked(), 24);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "Japanski");
    EXPECT_EQ(script->GetActiveFont(), script->specialFont);
    EXPECT_EQ(InterfaceTexts::Text(InterfaceTextId::Settings), "設定");
    EXPECT_EQ(label->text->text, "日本語");
    controller->ToggleActiveLanguage(arabic);
    EXPECT_EQ(label->text->text, "<العربية>");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(InterfaceTextId::Settings), "<الإعدادات>");
    controller->ToggleActiveLanguage(11);  // Thai
    EXPECT_EQ(script->GetActiveFont(), script->thaiFont);
    EXPECT_EQ(script->GetBoldStandardFont(), script->thaiFont);
}

}  // namespace
