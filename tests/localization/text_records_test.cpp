// Text records and the labels that show them: listeners, activation, language switches, the
// one number table against the English file, and the built game scene's labels.
#include <gtest/gtest.h>

#include "support/process_state.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "gameplay/gameplay_hud.h"
#include "localization/interface_text_id.h"
#include "localization/interface_texts.h"
#include "localization/language_control_script.h"
#include "localization/localized_text_file.h"
#include "localization/scriptable_text.h"
#include "localization/text_to_localize.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/null_audio_output.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "platform/text_shaper.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "scene/game_scene_builder.h"
#include "screens/localization_and_language_controller.h"

using platform::GameObject;
using platform::Log;
using platform::LogLevel;
using platform::Resources;

namespace {

class MarkingShaper final : public platform::TextShaper {
public:
    std::string ShapeRightToLeft(const std::string& logical) const override {
        return "<" + logical + ">";
    }
};

// A scene with the language owner and a few labels; a resources folder of its own for the
// languages a test writes. The shared records are put back to English afterwards.
class TextRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        Log::Clear();
        originalRoot = Resources::Root();
        InterfaceTexts::All();  // authored from the real English file
        tempRoot = std::filesystem::temp_directory_path() /
                   ("l10n_records_" + std::to_string(::getpid()) + "_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(tempRoot);
        std::filesystem::create_directories(tempRoot / "Localization/Interface");
        std::filesystem::copy_file(originalRoot / "Localization/Interface/Engleski.xml",
                                   tempRoot / "Localization/Interface/Engleski.xml");
        Resources::SetRoot(tempRoot);
        scene = std::make_unique<platform::Scene>();
        script = scene->CreateObject("LanguageControl")->AddComponent<LanguageControlScript>();
    }
    void TearDown() override {
        // Back to English for the next test, with the real file.
        Resources::SetRoot(originalRoot);
        if (LanguageControlScript::_instance != nullptr) {
            LanguageControlScript::_instance->LocalizeAllTexts("Engleski");
        }
        scene.reset();
        std::filesystem::remove_all(tempRoot);
    }

    void WriteInterfaceFile(const std::string& language, const std::string& content) {
        std::ofstream(tempRoot / "Localization/Interface" / (language + ".xml")) << content;
        LocalizedTextFile::ClearCache();
    }
    GameObject* MakeLabel(const std::string& name, InterfaceTextId id,
                          const std::string& font = "regular") {
        GameObject* label = scene->CreateObject(name);
        label->AddText().font = font;
        TextToLocalize::Attach(label, InterfaceTexts::Record(id));
        return label;
    }
    static int Listening(const ScriptableText& record, const TextToLocalize* loc) {
        return static_cast<int>(std::count(record.listeners.begin(), record.listeners.end(), loc));
    }

    std::filesystem::path originalRoot;
    std::filesystem::path tempRoot;
    std::unique_ptr<platform::Scene> scene;
    LanguageControlScript* script = nullptr;
};

TEST(ScriptableText, RefreshResetAndListenerList) {
    platform::Scene scene;
    ScriptableText record(42, "first");
    GameObject* a = scene.CreateObject("A");
    a->AddText();
    GameObject* b = scene.CreateObject("B");
    b->AddText();
    auto* la = a->AddComponent<TextToLocalize>(&record);
    auto* lb = b->AddComponent<TextToLocalize>(&record);
    ASSERT_EQ(record.listeners.size(), 2u);
    EXPECT_EQ(a->text->text, "first") << "shown at once on activation";

    record.SaveOriginal();
    record.SetData(43, "second");
    EXPECT_EQ(record.numberInXml, 43);
    EXPECT_EQ(a->text->text, "first") << "SetData alone refreshes nothing";
    record.Refresh();
    EXPECT_EQ(a->text->text, "second");
    EXPECT_EQ(b->text->text, "second");
    record.Reset();
    EXPECT_EQ(record.textData, "first");
    EXPECT_EQ(b->text->text, "first");

    // No duplicate check on registering; deleting takes only the first occurrence.
    record.RegisterNewListener(la);
    record.DeleteListener(la);
    EXPECT_EQ(record.listeners, (std::vector<TextToLocalize*>{lb, la}));
    record.DeleteListener(la);
    record.DeleteListener(la);  // not there: nothing happens
    EXPECT_EQ(record.listeners, (std::vector<TextToLocalize*>{lb}));
    record.Unload();
    EXPECT_TRUE(record.listeners.empty());
}

TEST_F(TextRecordsTest, LabelsListenOnlyWhileActiveAndLeaveWhenDestroyed) {
    ScriptableText& record = InterfaceTexts::Record(InterfaceTextId::Resume);
    GameObject* parent = scene->CreateObject("Panel");
    GameObject* label = parent->AddChild("Label");
    label->AddText();
    auto* loc = TextToLocalize::Attach(label, record);
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(label->text->text, "Resume");
    EXPECT_EQ(Listening(record, loc), 1);

    // A change while active shows at once.
    record.SetData(record.numberInXml, "Go on");
    record.Refresh();
    EXPECT_EQ(label->text->text, "Go on");

    // Hidden through its parent: it leaves, and a change does not reach it.
    parent->SetActive(false);
    EXPECT_EQ(Listening(record, loc), 0);
    record.SetData(record.numberInXml, "Carry on");
    record.Refresh();
    EXPECT_EQ(label->text->text, "Go on");
    // Shown again: back in the list once, with the current text.
    parent->SetActive(true);
    EXPECT_EQ(Listening(record, loc), 1);
    EXPECT_EQ(label->text->text, "Carry on");

    // A second attach re-points the same component instead of adding one.
    ScriptableText& other = InterfaceTexts::Record(InterfaceTextId::Restart);
    EXPECT_EQ(TextToLocalize::Attach(label, other), loc);
    EXPECT_EQ(Listening(record, loc), 0);
    EXPECT_EQ(Listening(other, loc), 1);
    EXPECT_EQ(label->text->text, "Restart");

    // Destroyed while active: no pointer to it stays behind.
    const size_t before = other.listeners.size();
    scene.reset();
    EXPECT_EQ(other.listeners.size(), before - 1);
    record.SetData(record.numberInXml, "Resume");
}

TEST_F(TextRecordsTest, ALanguageSwitchRefreshesEveryShownLabelAndKeepsLineBreaks) {
    WriteInterfaceFile("Francuski",
                       "<texts><t>Sudoku</t><t>Facile</t><t>Moyen</t><t>Difficile</t>"
                       "<t>Extr\xc3\xaa"
                       "me</t><t>Score</t><t>Temps</t><t>Erreurs</t><t>Annuler</t>"
                       "<t>Effacer</t><t>Notes</t><t>Indice</t><t>Solution</t><t>D\xc3\xa9"
                       "fi du jour</t><t>Oui</t><t>Non</t><t>Pas tout\njuste</t></texts>");
    GameObject* easy = MakeLabel("EasyLabel", InterfaceTextId::Easy, "bold");
    GameObject* undo = MakeLabel("UndoLabel", InterfaceTextId::Undo, "semibold");
    GameObject* wrong = MakeLabel("WrongLabel", InterfaceTextId::NotAllFieldsAreGood);
    GameObject* hidden = MakeLabel("HiddenLabel", InterfaceTextId::Hard);
    hidden->SetActive(false);

    script->LocalizeAllTexts("Francuski");
    EXPECT_EQ(script->GetCurrentLanguage(), "Francuski");
    EXPECT_EQ(easy->text->text, "Facile");
    EXPECT_EQ(undo->text->text, "Annuler");
    EXPECT_EQ(wrong->text->text, "Pas tout\njuste") << "records keep line breaks";
    EXPECT_EQ(hidden->text->text, "Hard") << "a hidden label is refreshed when shown";
    hidden->SetActive(true);
    EXPECT_EQ(hidden->text->text, "Difficile");
    // The standard family keeps its faces.
    EXPECT_EQ(easy->text->font, "bold");
    EXPECT_EQ(undo->text->font, "semibold");
    EXPECT_EQ(wrong->text->font, "regular");

    // Past the end of the French file: English, and the gap is logged.
    EXPECT_EQ(InterfaceTexts::Text(InterfaceTextId::Resume), "Resume");
    EXPECT_TRUE(Log::Contains("interface file of Francuski lacks", LogLevel::Error));

    script->LocalizeAllTexts("Engleski");
    EXPECT_EQ(easy->text->text, "Easy");
    EXPECT_EQ(hidden->text->text, "Hard");
}

TEST_F(TextRecordsTest, FontFamiliesFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* regular;
        const char* bold;
        const char* semiBold;
    };
    const Case cases[] = {
        {"Tajlandski", "thai", "thai", "thai"},        {"Ruski", "special", "special", "special"},
        {"Japanski", "special", "special", "special"}, {"Francuski", "regular", "bold", "semibold"},
        {"Engleski", "regular", "bold", "semibold"},
    };
    GameObject* regular = MakeLabel("R", InterfaceTextId::Medium);
    GameObject* bold = MakeLabel("B", InterfaceTextId::Medium, "bold");
    GameObject* semi = MakeLabel("S", InterfaceTextId::Medium, "semibold");
    for (const Case& c : cases) {
        script->LocalizeAllTexts(c.language);
        EXPECT_EQ(regular->text->font, c.regular) << c.language;
        EXPECT_EQ(bold->text->font, c.bold) << c.language;
        EXPECT_EQ(semi->text->font, c.semiBold) << c.language;
        // None of these has a file here: English is shown, and the missing file is logged.
        EXPECT_EQ(regular->text->text, "Medium") << c.language;
    }
    EXPECT_TRUE(Log::Contains("interface file of Tajlandski: file missing", LogLevel::Error));
    EXPECT_TRUE(LanguageControlScript::CheckLanguageForFont("Tajlandski"));
    EXPECT_TRUE(LanguageControlScript::CheckLanguageForFont("anything"));
    EXPECT_FALSE(LanguageControlScript::CheckLanguageForFont("Ukrainski"));
}

TEST_F(TextRecordsTest, BoldWinsOverSemiBoldAndAnObjectWithoutTextIsLeftAlone) {
    GameObject* both = scene->CreateObject("Both");
    both->AddText().font = "regular";
    auto* loc = both->AddComponent<TextToLocalize>(&InterfaceTexts::Record(InterfaceTextId::Hard),
                                                   true, true);
    GameObject* bare = scene->CreateObject("Bare");
    bare->AddComponent<TextToLocalize>(&InterfaceTexts::Record(InterfaceTextId::Hard));
    for (const auto& [language, face] :
         {std::pair{"Francuski", "bold"}, std::pair{"Ruski", "special"}}) {
        script->LocalizeAllTexts(language);
        EXPECT_EQ(both->text->font, face) << language;
        loc->RefreshMe();
        EXPECT_EQ(both->text->font, face) << language;
        EXPECT_FALSE(bare->text) << "no label is made for it";
    }
}

// The originals kept by SaveTheOriginal are what Reset brings back.
TEST_F(TextRecordsTest, SaveTheOriginalKeepsTheShownTexts) {
    WriteInterfaceFile("Francuski", "<texts><t>Sudoku</t><t>Facile</t></texts>");
    GameObject* easy = MakeLabel("EasyLabel", InterfaceTextId::Easy);
    script->LocalizeAllTexts("Francuski");
    script->SaveTheOriginal();
    script->LocalizeAllTexts("Engleski");
    EXPECT_EQ(easy->text->text, "Easy");
    InterfaceTexts::Record(InterfaceTextId::Easy).Reset();
    EXPECT_EQ(easy->text->text, "Facile");
    // Back to the English originals for the other tests.
    script->LocalizeAllTexts("Engleski");
    script->SaveTheOriginal();
}

TEST_F(TextRecordsTest, ArabicIsShapedExceptTheNamedTexts) {
    platform::Services::SetTextShaper(std::make_unique<MarkingShaper>());
    WriteInterfaceFile("Arapski", "<r><t>a</t><t>sahl</t><t>mutawassit</t></r>");
    GameObject* easy = MakeLabel("EasyLabel", InterfaceTextId::Easy);
    GameObject* kept = MakeLabel("NotAllFieldsAreGoodTXT", InterfaceTextId::Medium);
    script->LocalizeAllTexts("Arapski");
    EXPECT_EQ(easy->text->text, "<sahl>");
    EXPECT_EQ(kept->text->text, "mutawassit");
    // Shaped text is in display order, so its wrapped lines are laid out from the end.
    EXPECT_TRUE(easy->text->rightToLeft);
    EXPECT_FALSE(kept->text->rightToLeft);
    script->LocalizeAllTexts("Engleski");
    EXPECT_FALSE(easy->text->rightToLeft);
}

TEST_F(TextRecordsTest, MissingOrBrokenFilesLeaveEnglishAndLog) {
    GameObject* label = MakeLabel("L", InterfaceTextId::Continue);
    WriteInterfaceFile("Svedski", "not < xml at all");
    script->LocalizeAllTexts("Svedski");
    EXPECT_EQ(label->text->text, "Continue");
    EXPECT_TRUE(Log::Contains("interface file of Svedski: not a text file", LogLevel::Error));

    // No English file either: every record keeps what it shows, nothing crashes.
    std::filesystem::remove(tempRoot / "Localization/Interface/Engleski.xml");
    LocalizedTextFile::ClearCache();
    Log::Clear();
    script->LocalizeAllTexts("Danski");
    EXPECT_EQ(label->text->text, "Continue");
    EXPECT_TRUE(Log::Contains("interface file of Danski: file missing", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("interface file of Engleski: file missing", LogLevel::Error));
    script->LocalizeAllTexts("Engleski");
    EXPECT_EQ(label->text->text, "Continue");
}

TEST_F(TextRecordsTest, StartShowsTheStoredLanguage) {
    WriteInterfaceFile("Spanski",
                       "<r><t>Sudoku</t><t>F\xc3\xa1"
                       "cil</t></r>");
    PlayerPrefs::SetString("Language", "Spanski");
    GameObject* label = MakeLabel("L", InterfaceTextId::Easy);
    platform::SceneDriver(*scene).Frames(1);
    EXPECT_EQ(script->GetCurrentLanguage(), "Spanski");
    EXPECT_EQ(label->text->text,
              "F\xc3\xa1"
              "cil");
    // Every record of the game is in the list the switch walks.
    EXPECT_EQ(script->allUITexts.size(), kInterfaceTextIds.size());
}

// The one number table against the English file: increasing, every position holds a text, the
// fixed positions hold what the code reads there.
TEST(InterfaceTextTable, EveryNumberHasAnEnglishText) {
    for (size_t i = 1; i < kInterfaceTextIds.size(); ++i) {
        EXPECT_LT(kInterfaceTextIds[i - 1], kInterfaceTextIds[i])
            << "the table must grow: " << static_cast<int>(kInterfaceTextIds[i]);
    }
    LocalizedTextFile::Contents english = LocalizedTextFile::All("Localization/Interface/Engleski");
    ASSERT_EQ(english.status, LocalizedTextFile::Status::Ok);
    for (InterfaceTextId id : kInterfaceTextIds) {
        const auto n = static_cast<size_t>(id);
        ASSERT_LT(n, english.texts.size()) << n;
        EXPECT_FALSE(english.texts[n].empty()) << "no English text at " << n;
        EXPECT_EQ(InterfaceTexts::Record(id).numberInXml, static_cast<int>(n));
        EXPECT_EQ(InterfaceTexts::Record(id).originalTextData, english.texts[n]) << n;
    }
    EXPECT_EQ(english.texts[1], "Easy");
    EXPECT_EQ(english.texts[4], "Extreme");
    EXPECT_EQ(english.texts[164], "Loading...");
    EXPECT_EQ(static_cast<int>(InterfaceTextId::PrivacyNotice), 149);
    EXPECT_EQ(static_cast<int>(InterfaceTextId::Loading), 164);
}

// The game scene as the game builds it: every label with a record shows it, none shows a
// record's English text without listening to it, and a switch reaches every shown label.
class GameSceneTexts : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        Log::Clear();
        platform::Services::SetClock(std::make_unique<platform::ManualClock>(
            platform::DateTime::FromCalendar(2026, 3, 10, 12, 0, 0)));
        platform::Services::SetAudio(std::make_unique<platform::NullAudioOutput>());
        originalRoot = Resources::Root();
        scene = std::make_unique<platform::Scene>();
        GameSceneBuilder::Build(*scene);
        driver = std::make_unique<platform::SceneDriver>(*scene);
        driver->Frames(2);
    }
    void TearDown() override {
        Resources::SetRoot(originalRoot);
        if (LanguageControlScript::_instance != nullptr) {
            LanguageControlScript::_instance->LocalizeAllTexts("Engleski");
        }
        driver.reset();
        scene.reset();
        if (!tempRoot.empty()) {
            std::filesystem::remove_all(tempRoot);
        }
    }
    void Walk(GameObject* object, const std::function<void(GameObject*)>& visit) {
        visit(object);
        for (const auto& child : object->children()) {
            Walk(child.get(), visit);
        }
    }

    std::filesystem::path originalRoot;
    std::filesystem::path tempRoot;
    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<platform::SceneDriver> driver;
};

// Labels that show no record on purpose: the splash sets the privacy notice from its number
// (its links' brackets taken out), and the social networks' names are names, not texts.
bool ShownByNumber(const std::string& name) {
    return name == "FullScreen_12_Splash_Content_PrivacyText" ||
           name == "Dialog_8_SocialFollow_Content_OK_Label";
}

TEST_F(GameSceneTexts, LabelsShowTheirRecordsAndNoEnglishIsLeftInCode) {
    std::set<std::string> recordTexts;
    for (const ScriptableText& record : InterfaceTexts::All()) {
        recordTexts.insert(record.textData);
    }
    int localized = 0;
    std::vector<std::string> leftovers;
    std::vector<std::string> wrong;
    Walk(scene->root(), [&](GameObject* o) {
        if (!o->text || o->text->font == "icons") {
            return;
        }
        if (auto* loc = o->GetComponent<TextToLocalize>()) {
            ++localized;
            if (loc->textContainer == nullptr || o->text->text != loc->textContainer->textData) {
                wrong.push_back(o->name + ": " + o->text->text);
            }
        } else if (recordTexts.count(o->text->text) != 0 && !o->text->text.empty() &&
                   !ShownByNumber(o->name)) {
            leftovers.push_back(o->name + ": " + o->text->text);
        }
    });
    EXPECT_GT(localized, 150) << "the screens' labels come through records";
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    // A label showing a record's English text without listening to it would stay English
    // after a language switch.
    EXPECT_TRUE(leftovers.empty()) << ::testing::PrintToString(leftovers);
}

TEST_F(GameSceneTexts, ASwitchReachesEveryShownLabelAndHiddenOnesWhenShown) {
    tempRoot = std::filesystem::temp_directory_path() /
               ("l10n_game_scene_switch_" + std::to_string(::getpid()));
    std::filesystem::remove_all(tempRoot);
    std::filesystem::create_directories(tempRoot / "Localization/Interface");
    std::string xml = "<texts>";
    for (int n = 0; n <= static_cast<int>(kInterfaceTextIds.back()); ++n) {
        xml += "<t>#" + std::to_string(n) + "</t>";
    }
    std::ofstream(tempRoot / "Localization/Interface/Francuski.xml") << xml + "</texts>";
    LocalizedTextFile::ClearCache();
    Resources::SetRoot(tempRoot);
    LanguageControlScript::_instance->LocalizeAllTexts("Francuski");

    auto expected = [](const TextToLocalize& loc) {
        return "#" + std::to_string(loc.textContainer->numberInXml);
    };
    int shown = 0;
    std::vector<std::string> stale;
    Walk(scene->root(), [&](GameObject* o) {
        auto* loc = o->GetComponent<TextToLocalize>();
        if (loc == nullptr || !o->text) {
            return;
        }
        if (o->activeInHierarchy()) {
            ++shown;
            if (o->text->text != expected(*loc)) {
                stale.push_back(o->name + ": " + o->text->text);
            }
        }
    });
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(stale.empty()) << ::testing::PrintToString(stale);
    // The new-game dialog's labels were hidden during the switch and read right when shown.
    GameObject* easy = scene->root()->FindDeep("Dialog_5_NewGame_Content_EasyButton_Label");
    ASSERT_NE(easy, nullptr);
    ASSERT_FALSE(easy->activeInHierarchy());
    for (GameObject* o = easy; o != nullptr && o != scene->root(); o = o->parent()) {
        o->SetActive(true);
    }
    EXPECT_EQ(easy->text->text, "#1");
}

// The HUD's difficulty name is put together in code, not shown through a record: a switch
// retexts it only once a game has started in this launch.
TEST_F(GameSceneTexts, TheDifficultyLabelFollowsASwitchInAStartedGame) {
    LocalizationAndLanguageController* languages = LocalizationAndLanguageController::_instance;
    ASSERT_NE(languages, nullptr);
    ASSERT_NE(languages->gamePlayHUD, nullptr);
    GameObject* label = languages->gamePlayHUD->difficultyText;
    ASSERT_TRUE(label != nullptr && label->text);
    Constants::selectedDifficulty = "Hard";
    label->text->text = "Hard";
    Constants::gameStarted = false;
    languages->SetActiveLanguage(5);  // German
    EXPECT_EQ(label->text->text, "Hard") << "no game yet";
    Constants::gameStarted = true;
    languages->SetActiveLanguage(5);
    EXPECT_EQ(label->text->text, "Schwer");
    languages->SetActiveLanguage(24);  // Japanese
    EXPECT_EQ(label->text->text, "むずかしい");
    languages->SetActiveLanguage(0);
    EXPECT_EQ(label->text->text, "Hard");
}

}  // namespace
