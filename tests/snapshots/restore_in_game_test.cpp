// The whole game on the real store: a played game's progress is backed up from the
// progress-sync screen, a different progress is made, and the backup is restored while a game
// runs. The scene starts over in place and shows the restored balance, language, theme,
// statistics and saved game at once.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "economy/ballance_controller.h"
#include "gameplay/board_manager.h"
#include "gameplay/field_controller.h"
#include "localization/language_control_script.h"
#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "persistence/save_load_controller.h"
#include "persistence/snapshot_file.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/null_audio_output.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "platform/sqlite_settings_store.h"
#include "platform/time.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "scene/game_scene_builder.h"
#include "scene/gameplay_screen_builder.h"
#include "screens/desktop_save_connector.h"
#include "support/process_state.h"
#include "themes/theme_controller.h"
#include "tutorial/tutorial_controller.h"

using platform::GameObject;

namespace {

const std::string kSync =
    "FullScreen_" + std::to_string(ScreenNumber::ProgressSync) + "_ProgressSync_Content";

class RestoreInGame : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sudoku-restore-game-XXXXXX").string();
        home = mkdtemp(pattern.data());
        const char* old = getenv("XDG_DATA_HOME");
        oldDataHome = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        folder = home / "sudoku";
        std::filesystem::create_directories(folder);

        ProcessState::Reset();
        platform::Services::SetClock(std::make_unique<platform::ManualClock>(
            platform::DateTime::FromCalendar(2026, 3, 10, 12, 0, 0)));
        platform::Services::SetNetwork(std::make_unique<platform::FixedNetworkStatus>(true));
        platform::Services::SetAudio(std::make_unique<platform::NullAudioOutput>());
        platform::Services::SetSettings(
            platform::SqliteSettingsStore::Open(folder / "settings.db"));
        // A player past the first-time tutorial, whose games are saved.
        PlayerPrefs::SetString(TutorialController::kFinishedKey,
                               TutorialController::kFinishedValue);
        scene = std::make_unique<platform::Scene>();
        GameSceneBuilder::Build(*scene);
        driver = std::make_unique<platform::SceneDriver>(*scene);
    }
    void TearDown() override {
        driver.reset();
        scene.reset();
        platform::Services::ResetToDefaults();
        PlayerPrefs::ReleaseWrites();
        if (oldDataHome) {
            setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }

    // Frames as the front end runs them: requests to the host loop are carried out after each.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            driver->Frames(1);
            platform::Application::ProcessRequests(*scene);
        }
    }
    UIScreenFlow& Flow() {
        GameObject* flow = scene->Find("ScreenFlow");
        EXPECT_NE(flow, nullptr);
        return *flow->GetComponent<UIScreenFlow>();
    }
    void PastSplash() {
        Seconds(5.5f);
        Flow().ActivateScreen(ScreenNumber::MainMenu);
        Seconds(1.0f);
    }
    void NewGame(const char* difficulty) {
        Flow().ActivateDialog(DialogNumber::NewGame);
        Seconds(1.0f);
        const std::string name = std::string("Dialog_5_NewGame_Content_") + difficulty + "Button";
        ASSERT_NE(driver->Tap(name), nullptr) << name;
        Seconds(3.0f);
        ASSERT_TRUE(Constants::gameStarted);
    }
    // Enters the right number in the first `count` open cells.
    void Play(int count) {
        BoardManager& board = *BoardManager::instance;
        for (std::size_t i = 0; i < board.fields.size() && count > 0; ++i) {
            FieldController* f = board.fields[i];
            if (!f->fieldFinished) {
                ASSERT_NE(driver->Tap(GameplayScreenBuilder::CellName(static_cast<int>(i))),
                          nullptr);
                ASSERT_NE(driver->Tap(GameplayScreenBuilder::NumberButtonName(f->solvedValue) +
                                      "_Button"),
                          nullptr);
                --count;
            }
        }
        Seconds(0.5f);
    }
    // Every cell's shown value (0 for empty).
    static std::vector<int> Board() {
        std::vector<int> values;
        for (FieldController* f : BoardManager::instance->fields) {
            values.push_back(f->fieldFinished ? f->enteredValue : 0);
        }
        return values;
    }
    void Tap(const std::string& name) { ASSERT_NE(driver->Tap(name), nullptr) << name; }
    bool Shown(const std::string& name) const {
        GameObject* o = scene->Find(name);
        return o != nullptr && o->activeInHierarchy();
    }

    std::filesystem::path home;
    std::filesystem::path folder;
    std::optional<std::string> oldDataHome;
    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<platform::SceneDriver> driver;
};

}  // namespace

TEST_F(RestoreInGame, ABackupOfAPlayedGameRestoresWhileAnotherGameRuns) {
    PastSplash();
    // Progress A: more diamonds, the third theme, an Easy game three moves in.
    BallanceController::_instance->IncreaseBallance(650);
    ThemeController::instance->SwitchTheme(2);
    NewGame("Easy");
    Play(3);
    const std::vector<int> boardA = Board();
    const int ballanceA = Constants::ballance;
    Flow().ActivateScreen(ScreenNumber::ProgressSync);
    Seconds(1.0f);
    Tap(kSync + "_BackUpButton");
    Seconds(0.2f);

    // Every key the store holds is in the backup, with its type and value.
    const PlayerPrefsDataCodec::Result backup =
        SnapshotFile::Load(SaveLoadController::SnapshotPath(folder, 1));
    ASSERT_TRUE(backup.data) << backup.detail;
    platform::SettingsStore& store = platform::Services::settings();
    std::size_t gameKeys = 0;
    for (const auto& [key, type] : store.ListKeys()) {
        if (PlayerPrefs::IsIndexKey(key)) {
            continue;
        }
        ++gameKeys;
        if (key == SaveLoadController::kSavedProgressNumberKey) {
            continue;  // counted again after the file was written
        }
        const PlayerPrefsData& d = *backup.data;
        auto at = [&](const std::vector<std::string>& keys) {
            return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) -
                                            keys.begin());
        };
        switch (type) {
            case platform::SettingType::Int:
                ASSERT_LT(at(d.kljuceviInt), d.kljuceviInt.size()) << key;
                EXPECT_EQ(d.vrednostiInt[at(d.kljuceviInt)], *store.GetInt(key)) << key;
                break;
            case platform::SettingType::Float:
                ASSERT_LT(at(d.kljuceviFloat), d.kljuceviFloat.size()) << key;
                EXPECT_EQ(d.vrednostiFloat[at(d.kljuceviFloat)], *store.GetFloat(key)) << key;
                break;
            case platform::SettingType::String:
                ASSERT_LT(at(d.kljuceviString), d.kljuceviString.size()) << key;
                EXPECT_EQ(d.vrednostiString[at(d.kljuceviString)], *store.GetString(key)) << key;
                break;
        }
    }
    EXPECT_EQ(gameKeys,
              static_cast<std::size_t>(backup.data->brojIntova + backup.data->brojFloatova +
                                       backup.data->brojStringova));
    EXPECT_TRUE(store.HasKey("allSavedStates"));
    EXPECT_EQ(store.GetInt("SavedProgressNumber"), 1);

    // Progress B: another language and theme, fewer diamonds, a Medium game under way.
    Flow().ActivateScreen(ScreenNumber::MainMenu);
    Seconds(1.0f);
    BallanceController::_instance->DecreaseBallance(300);
    ThemeController::instance->SwitchTheme(0);
    PlayerPrefs::SetString(LanguageControlScript::kLanguageKey, "Srpski");
    LanguageControlScript::_instance->LocalizeAllTexts("Srpski");
    NewGame("Medium");
    Play(1);
    ASSERT_NE(Board(), boardA);
    const BoardManager* oldBoard = BoardManager::instance;

    // Restore A from the progress-sync screen while game B runs.
    Flow().ActivateScreen(ScreenNumber::ProgressSync);
    Seconds(1.0f);
    Tap(kSync + "_RestoreButton");
    Seconds(0.2f);
    ASSERT_NE(scene->Find(kSync + "_Confirm"), nullptr);
    EXPECT_TRUE(Shown(kSync + "_ConfirmRestore"));
    EXPECT_FALSE(Shown(kSync + "_ConfirmUndo"));
    Tap(kSync + "_ConfirmRestore");
    EXPECT_TRUE(SaveLoadController::restoreInProgress());
    Flow().ActivateScreen(ScreenNumber::Shop);  // refused while the restore runs
    Seconds(0.1f);
    EXPECT_EQ(Flow().currentScreen, ScreenNumber::ProgressSync);
    Seconds(0.5f);
    EXPECT_FALSE(SaveLoadController::restoreInProgress());

    // A new scene, from the restored store, without a new process.
    EXPECT_NE(BoardManager::instance, oldBoard);
    EXPECT_EQ(ThemeController::instance->GetActiveThemeIndex(), 2);
    EXPECT_EQ(LanguageControlScript::_instance->GetCurrentLanguage(), "Engleski");
    EXPECT_FALSE(PlayerPrefs::writesHeld());
    PastSplash();
    EXPECT_EQ(Constants::ballance, ballanceA);
    GameObject* cont = scene->Find("FullScreen_0_MainMenu_Content_ContinueButton");
    ASSERT_NE(cont, nullptr);
    Tap(cont->name);
    Seconds(3.0f);
    ASSERT_TRUE(Constants::gameStarted);
    EXPECT_EQ(Constants::selectedDifficulty, "Easy");
    EXPECT_EQ(Board(), boardA);

    // What the restore replaced can be brought back.
    EXPECT_TRUE(std::filesystem::exists(folder / SaveLoadController::kBeforeRestoreFile));
    EXPECT_FALSE(std::filesystem::exists(SaveLoadController::SnapshotPath(folder, 2)));
    Flow().ActivateScreen(ScreenNumber::ProgressSync);
    Seconds(1.0f);
    ASSERT_TRUE(Shown(kSync + "_UndoRestoreButton"));
    // Its question is answered by a button that says "Undo restore", not "Restore".
    Tap(kSync + "_UndoRestoreButton");
    Seconds(0.2f);
    EXPECT_TRUE(Shown(kSync + "_ConfirmUndo"));
    EXPECT_FALSE(Shown(kSync + "_ConfirmRestore"));
    GameObject* label = scene->Find(kSync + "_ConfirmUndo_Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text->text, "Undo restore");
    Tap(kSync + "_ConfirmCancel");
}

// The screen's buttons stand one under another: a button that is not offered (restore with
// no backup yet) leaves no gap between the ones that are.
TEST_F(RestoreInGame, TheOfferedButtonsStandWithoutGaps) {
    PastSplash();
    auto y = [&](const std::string& button) {
        GameObject* o = scene->Find(kSync + button);
        EXPECT_NE(o, nullptr) << button;
        return o != nullptr ? o->rect.anchoredPosition.y : 0.0f;
    };
    auto shown = [&](const std::string& button) {
        GameObject* o = scene->Find(kSync + button);
        return o != nullptr && o->activeInHierarchy();
    };
    Flow().ActivateScreen(ScreenNumber::ProgressSync);
    Seconds(1.0f);
    ASSERT_FALSE(shown("_RestoreButton"));
    const float step = y("_BackUpButton") - y("_ShowBackupsButton");
    EXPECT_GT(step, 140.0f) << "buttons do not overlap";
    EXPECT_LT(step, 200.0f) << "nothing between back up and show backups";

    Tap(kSync + "_BackUpButton");
    Seconds(0.2f);
    ASSERT_TRUE(shown("_RestoreButton"));
    EXPECT_FLOAT_EQ(y("_BackUpButton") - y("_RestoreButton"), step);
    EXPECT_FLOAT_EQ(y("_RestoreButton") - y("_ShowBackupsButton"), step);
}

// The restore question shades the header with its back arrow as every dialog does (it is drawn
// after the header and covers it), and it goes away with its page.
TEST_F(RestoreInGame, TheRestoreQuestionDimsTheHeaderAndLeavesWithItsPage) {
    PastSplash();
    Flow().ActivateScreen(ScreenNumber::ProgressSync);
    Seconds(1.0f);
    Tap(kSync + "_BackUpButton");
    Seconds(0.2f);
    Tap(kSync + "_RestoreButton");
    Seconds(0.2f);
    GameObject* shade = scene->Find(kSync + "_Confirm");
    GameObject* header = scene->Find("StaticHeader");
    ASSERT_NE(shade, nullptr);
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(shade->activeInHierarchy());
    ASSERT_TRUE(header->activeInHierarchy());
    // Objects are drawn in the order a depth-first walk meets them.
    std::vector<const GameObject*> order;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        order.push_back(&o);
        for (const auto& child : o.children()) {
            walk(*child);
        }
    };
    GameObject* screens = scene->Find("ScreensRoot");
    ASSERT_NE(screens, nullptr);
    walk(*screens);
    auto at = [&](const GameObject* o) {
        return std::distance(order.begin(), std::find(order.begin(), order.end(), o));
    };
    EXPECT_GT(at(shade), at(header)) << "the header is drawn over the question's shade";
    const platform::RectF s = shade->WorldBounds();
    const platform::RectF h = header->WorldBounds();
    EXPECT_LE(s.x, h.x);
    EXPECT_LE(s.y, h.y);
    EXPECT_GE(s.x + s.width, h.x + h.width);
    EXPECT_GE(s.y + s.height, h.y + h.height) << "the shade stops under the header";

    GameObject* page = scene->Find(kSync);
    ASSERT_NE(page, nullptr);
    auto* connector = page->GetComponent<DesktopSaveConnector>();
    ASSERT_NE(connector, nullptr);
    Flow().ActivateScreen(ScreenNumber::Settings);
    Seconds(1.0f);
    EXPECT_FALSE(shade->activeInHierarchy());
    EXPECT_FALSE(connector->confirming());
}

TEST_F(RestoreInGame, ADamagedNewestBackupIsRefusedOnTheScreenAndChangesNothing) {
    PastSplash();
    BallanceController::_instance->IncreaseBallance(50);
    const std::vector<std::uint8_t> junk = {'S', 'D', 'K', 'P', 'D', 'A', 'T', 'A', 1, 0, 9};
    std::string error;
    ASSERT_TRUE(SnapshotFile::Write(SaveLoadController::SnapshotPath(folder, 1), junk, &error));
    Flow().ActivateScreen(ScreenNumber::ProgressSync);
    Seconds(1.0f);
    Tap(kSync + "_RestoreButton");
    Tap(kSync + "_ConfirmRestore");
    Seconds(1.0f);
    EXPECT_FALSE(SaveLoadController::restoreInProgress());
    GameObject* status = scene->Find(kSync + "_BackupStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_NE(status->text->text.find("playerInfo1.dat cannot be used"), std::string::npos)
        << status->text->text;
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance"), Constants::ballance);
    EXPECT_EQ(Constants::ballance, 150);
    EXPECT_FALSE(std::filesystem::exists(folder / SaveLoadController::kBeforeRestoreFile));
}
