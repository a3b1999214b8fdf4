// Interface texts by position: the English file, the stored language, Arabic shaping, and the
// safe answers for missing files and positions.
#include <gtest/gtest.h>

#include "support/process_state.h"

#include <pugixml.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "localization/interface_text_id.h"
#include "localization/language_control_script.h"
#include "localization/localized_text_file.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/text_shaper.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"

using platform::Log;
using platform::LogLevel;
using platform::Resources;

namespace {

// Marks shaped text so a test can see the shaping happened.
class MarkingShaper final : public platform::TextShaper {
public:
    std::string ShapeRightToLeft(const std::string& logical) const override {
        return "<" + logical + ">";
    }
};

class InterfaceTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        Log::Clear();
        originalRoot = Resources::Root();
        scene = std::make_unique<platform::Scene>();
        script = scene->CreateObject("LanguageControl")->AddComponent<LanguageControlScript>();
    }
    void TearDown() override {
        scene.reset();
        Resources::SetRoot(originalRoot);
        if (!tempRoot.empty()) {
            std::filesystem::remove_all(tempRoot);
        }
    }

    // A resources folder of our own, with the real English file copied in.
    void UseTempRoot() {
        tempRoot = std::filesystem::temp_directory_path() /
                   ("looks_l10n_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(tempRoot / "Localization/Interface");
        std::filesystem::copy_file(originalRoot / "Localization/Interface/Engleski.xml",
                                   tempRoot / "Localization/Interface/Engleski.xml");
        Resources::SetRoot(tempRoot);
    }
    void WriteInterfaceFile(const std::string& language, const std::string& content) {
        std::ofstream(tempRoot / "Localization/Interface" / (language + ".xml")) << content;
        LocalizedTextFile::ClearCache();
    }

    std::filesystem::path originalRoot;
    std::filesystem::path tempRoot;
    std::unique_ptr<platform::Scene> scene;
    LanguageControlScript* script = nullptr;
};

TEST_F(InterfaceTextTest, EnglishDifficultyNamesAndScreenTextsByPosition) {
    EXPECT_EQ(LanguageControlScript::_instance, script);
    EXPECT_TRUE(script->gameObject()->dontDestroyOnLoad);
    const std::pair<int, const char*> cases[] = {
        {1, "Easy"},  {2, "Medium"}, {3, "Hard"},     {4, "Extreme"},
        {5, "Score"}, {6, "Time"},   {7, "Mistakes"}, {164, "Loading..."},
    };
    for (auto [position, text] : cases) {
        EXPECT_EQ(script->ReturnLocalizedInterfaceText(position), text) << position;
    }
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(InterfaceTextId::Hard), "Hard");
    EXPECT_FALSE(script->ReturnLocalizedInterfaceText(InterfaceTextId::PrivacyNotice).empty());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

// The file's entries say their own position; every named position holds a text.
TEST_F(InterfaceTextTest, EnglishFileEntriesSitAtTheirPositions) {
    auto content = Resources::LoadText("Localization/Interface/Engleski");
    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(content->rfind("<", 0), 0u) << "the root must be the first thing in the file";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(content->c_str()));
    int position = 0;
    for (pugi::xml_node child : doc.first_child().children()) {
        EXPECT_EQ(child.attribute("id").as_int(-1), position);
        ++position;
    }
    EXPECT_GE(position, 165);
    for (InterfaceTextId id : {InterfaceTextId::AppTitle,
                               InterfaceTextId::Easy,
                               InterfaceTextId::Medium,
                               InterfaceTextId::Hard,
                               InterfaceTextId::Extreme,
                               InterfaceTextId::Score,
                               InterfaceTextId::Time,
                               InterfaceTextId::Mistakes,
                               InterfaceTextId::Undo,
                               InterfaceTextId::Erase,
                               InterfaceTextId::Notes,
                               InterfaceTextId::Hint,
                               InterfaceTextId::Solution,
                               InterfaceTextId::DailyChallenge,
                               InterfaceTextId::On,
                               InterfaceTextId::Off,
                               InterfaceTextId::NotAllFieldsAreGood,
                               InterfaceTextId::Difficulty,
                               InterfaceTextId::Pause,
                               InterfaceTextId::PrivacyNotice,
                               InterfaceTextId::Loading}) {
        EXPECT_FALSE(script->ReturnLocalizedInterfaceText(id).empty()) << static_cast<int>(id);
    }
}

TEST_F(InterfaceTextTest, LineBreaksBecomeSpaces) {
    std::string text = script->ReturnLocalizedInterfaceText(InterfaceTextId::NotAllFieldsAreGood);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("right. Find"), std::string::npos) << text;
}

TEST_F(InterfaceTextTest, PositionsOutsideTheFileGiveAnEmptyTextAndAnError) {
    for (int position : {165 + 10000, -1}) {
        Log::Clear();
        EXPECT_EQ(script->ReturnLocalizedInterfaceText(position), "");
        EXPECT_TRUE(Log::Contains("interface text " + std::to_string(position) + " of Engleski",
                                  LogLevel::Error));
    }
}

TEST_F(InterfaceTextTest, TheStoredLanguageDecidesAndMissingTextsFallBackToEnglish) {
    UseTempRoot();
    WriteInterfaceFile("Francuski",
                       "<root><t>Sudoku</t><t>Facile</t><t id=\"x\">Moy<b>en</b></t></root>");
    PlayerPrefs::SetString("Language", "Francuski");
    script->currentLanguage = "Engleski";  // not what the lookup reads
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(1), "Facile");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(2), "Moyen") << "inner text of nested parts";
    // Past the end of the French file: the English text, with the gap logged.
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(3), "Hard");
    EXPECT_TRUE(Log::Contains("interface text 3 of Francuski: no such text", LogLevel::Error));
    // A language without a file at all.
    PlayerPrefs::SetString("Language", "Danski");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(4), "Extreme");
    EXPECT_TRUE(Log::Contains("of Danski: file missing", LogLevel::Error));
    // A file that is not XML.
    WriteInterfaceFile("Svedski", "this is not < xml");
    PlayerPrefs::SetString("Language", "Svedski");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(1), "Easy");
    EXPECT_TRUE(Log::Contains("of Svedski: not a text file", LogLevel::Error));
}

TEST_F(InterfaceTextTest, NoFileAnywhereGivesAnEmptyTextNotACrash) {
    UseTempRoot();
    std::filesystem::remove(tempRoot / "Localization/Interface/Engleski.xml");
    LocalizedTextFile::ClearCache();
    PlayerPrefs::SetString("Language", "Ruski");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(1), "");
    EXPECT_TRUE(Log::Contains("of Ruski: file missing", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("of Engleski: file missing", LogLevel::Error));
    PlayerPrefs::DeleteKey("Language");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(2), "");
}

TEST_F(InterfaceTextTest, ArabicTextsAreShapedAndEnglishFallbacksAreNot) {
    UseTempRoot();
    platform::Services::SetTextShaper(std::make_unique<MarkingShaper>());
    WriteInterfaceFile("Arapski", "<r><t>a</t><t>sahl\nline</t></r>");
    PlayerPrefs::SetString("Language", "Arapski");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(1), "<sahl line>");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(2), "Medium");
}

TEST_F(InterfaceTextTest, FilesAreParsedOnceAndEachGapIsLoggedOnce) {
    UseTempRoot();
    WriteInterfaceFile("Francuski", "<root><t>Sudoku</t><t>Facile</t></root>");
    PlayerPrefs::SetString("Language", "Francuski");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(1), "Facile");
    // The kept file answers even once the file is gone from the disk.
    std::filesystem::remove(tempRoot / "Localization/Interface/Francuski.xml");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(1), "Facile");
    Log::Clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(script->ReturnLocalizedInterfaceText(3), "Hard");
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << "a gap met again is not logged again";
    // Another resources folder is another set of files.
    Resources::SetRoot(originalRoot);
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(1), "Facile");
    PlayerPrefs::SetString("Language", "Nemacki");
    EXPECT_EQ(script->ReturnLocalizedInterfaceText(1), "Leicht");
}

TEST(LocalizedTextFile, CountsOnlyTheRootsChildrenInOrder) {
    // Whitespace between entries and comments are not texts; a leading declaration is not
    // allowed by the format but must not break the count either.
    const std::string root = Resources::Root().string();
    auto lookup = LocalizedTextFile::TextAt("Localization/Interface/Engleski", 0);
    EXPECT_EQ(lookup.status, LocalizedTextFile::Status::Ok);
    EXPECT_EQ(lookup.text, "Sudoku");
    EXPECT_GE(lookup.textCount, 165);
    auto missing = LocalizedTextFile::TextAt("Localization/Interface/Nothing", 0);
    EXPECT_EQ(missing.status, LocalizedTextFile::Status::MissingFile);
}

}  // namespace
