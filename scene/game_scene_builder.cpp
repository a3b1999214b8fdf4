#include "scene/game_scene_builder.h"

#include "audio/audio_scene_builder.h"
#include "localization/language_control_script.h"
#include "localization/xml_parser.h"
#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "persistence/save_load_controller.h"
#include "persistence/save_manager.h"
#include "platform/application.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "prefs/player_prefs.h"
#include "puzzles/load_board_manager.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/gameplay_screen_builder.h"
#include "scene/language_list_builder.h"
#include "scene/loader_scene_builder.h"
#include "scene/menus_scene_builder.h"
#include "scene/notifications_scene_builder.h"
#include "scene/rewards_scene_builder.h"
#include "scene/screens_scene_builder.h"
#include "scene/tutorial_overlay_builder.h"
#include "scene/ui_kit.h"
#include "scene/wide_layout.h"
#include "screens/progress_notice.h"
#include "stats/statistics_controller.h"
#include "themes/theme_controller.h"

using platform::GameObject;

namespace {

// Owns the one settings record for the scene's life: loaded when the scene is built, stored
// when it ends.
class SceneStart : public platform::Component {
public:
    SudokuUserSettingsSO settings;

    void Awake() override { settings.LoadFromPlayerPrefs(); }
    void OnDestroy() override { settings.SaveUserSettings(); }
};

// A window wider than tall: the board beside the column of controls during play.
void BuildWideLayout(const ScreensScene& screens, const GameplayScreen& gameplay) {
    GameObject* backdrop = UiKit::Object(screens.root, "WideBackdrop");
    backdrop->SetAsFirstSibling();
    platform::Image& image = backdrop->AddImage();
    image.raycastTarget = false;
    UiKit::Theme(backdrop, ThemeColorType::GameplayBackgroundColor);
    backdrop->SetActive(false);
    auto* wide = screens.root->AddComponent<WideLayout>();
    wide->flow = screens.screenFlow;
    wide->column = screens.root;
    wide->board = screens.boardLayer;
    wide->boardCentre = GameplayScreenBuilder::kBoardCentre - platform::Vec2{540.0f, 960.0f};
    wide->boardSide = GameplayScreenBuilder::kBoardSize + 10.0f;
    for (const char* name : {"BoosterRow", "NumberPad", "HintDialog"}) {
        wide->raised.push_back(gameplay.controls->FindChild(name));
    }
    wide->backdrop = backdrop;
}

}  // namespace

void GameSceneBuilder::StartOver(platform::Scene& scene) {
    // The old scene is gone; what it shared is reset so the new one reads everything from the
    // store, as at launch.
    Constants::ResetToDefaults();
    LoadBoardManager::dailyIndex = 0;
    PlayerPrefs::ResetRegistrationList();
    PlayerPrefs::ReleaseWrites();
    // The loader again, which hands over to the game scene as it does at launch.
    LoaderSceneBuilder::Build(scene);
}

void GameSceneBuilder::Build(platform::Scene& scene) {
    platform::Application::RegisterScene(std::string(kStartOverScene),
                                         &GameSceneBuilder::StartOver);
    GameObject* root = scene.root();

    GameObject* starter = root->AddChild("SceneStart");
    auto* start = starter->AddComponent<SceneStart>();

    GameObject* services = root->AddChild("GameServices");
    services->AddComponent<ThemeController>();
    // Started from the loader, the language owner is already there (it survives the change).
    if (LanguageControlScript::_instance == nullptr) {
        services->AddComponent<LanguageControlScript>();
    }
    services->AddComponent<XmlParser>();
    services->AddComponent<SaveManager>();
    auto* statistics = services->AddComponent<StatisticsController>();
    auto* saveLoad = services->AddComponent<SaveLoadController>();
    saveLoad->onRestored = [] { platform::Application::ReloadScene(std::string(kStartOverScene)); };
    AudioSceneBuilder::Build(*services);
    NotificationsSceneBuilder::Build(*root, start->settings);

    // The screens and dialogs with their flow; the board lives on the gameplay screen (17)
    // and the splash (12) is shown first.
    ScreensScene screens = ScreensSceneBuilder::Build(scene, start->settings);
    GameplayScreen gameplay = GameplayScreenBuilder::Build(
        *screens.boardLayer, *screens.screenContent[ScreenNumber::Gameplay], start->settings);
    GameplayScreenBuilder::BuildUseSolutionDialog(*screens.dialogContent[DialogNumber::UseSolution],
                                                  *gameplay.boosters);
    ScreensSceneBuilder::ConnectGameplay(screens, gameplay.board, gameplay.mainBoard,
                                         gameplay.loader);
    MenusSceneBuilder::Build(screens, start->settings, statistics);
    BuildWideLayout(screens, gameplay);
    LanguageListBuilder::Build(*root, screens, gameplay.hud);
    TutorialOverlayBuilder::Build(*root, gameplay);
    TutorialOverlayBuilder::BuildReplayDialog(*screens.dialogContent[DialogNumber::ReplayTutorial]);
    RewardsSceneBuilder::Build(screens);
    BuildProgressNotice(*root);
}

void GameSceneBuilder::BuildProgressNotice(GameObject& root) {
    // Last child of the root, so it is drawn over every screen and takes taps first.
    GameObject* banner = UiKit::Box(&root, "ProgressNotice", {0.5f, 1.0f}, {1000.0f, 170.0f},
                                    {0.0f, -300.0f}, UiKit::kDanger, 32.0f);
    GameObject* label =
        UiKit::Label(banner, "ProgressNotice_Label", InterfaceTextId::ProgressNotKept, 40.0f,
                     platform::Color::White(), "semibold");
    label->rect.Stretch(40.0f, 40.0f, 16.0f, 16.0f);
    auto* notice = banner->AddComponent<ProgressNotice>();
    banner->AddPointerHandlers().onClick.Subscribe(
        [notice](const platform::PointerEventData&) { notice->Dismiss(); });
}
