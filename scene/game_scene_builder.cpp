#include "scene/game_scene_builder.h"

#include <memory>

#include "audio/audio_scene_builder.h"
#include "audio/music_controller.h"
#include "audio/sound_number.h"
#include "gameplay/board_theme.h"
#include "localization/language_control_script.h"
#include "persistence/player_prefs.h"
#include "persistence/save_manager.h"
#include "persistence/simple_save_class.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "puzzles/load_board_manager.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/gameplay_screen_builder.h"
#include "stats/statistics_controller.h"
#include "themes/theme_color_object.h"
#include "themes/theme_controller.h"
#include "themes/themes_so.h"

using platform::GameObject;

namespace {

constexpr float kMusicFade = 0.5f;

// Owns the one settings record for the scene's life (loaded when the scene is built, stored
// when it ends) and, once everything is awake, puts the first game on the board.
class SceneStart : public platform::Component {
public:
    SudokuUserSettingsSO settings;
    LoadBoardManager* loader = nullptr;

    void Awake() override { settings.LoadFromPlayerPrefs(); }
    void OnDestroy() override { settings.SaveUserSettings(); }

    void Start() override {
        if (MusicController::_instance != nullptr) {
            MusicController::_instance->PlayMusic_FadeOut(static_cast<int>(MusicTrack::Menu),
                                                          kMusicFade, 1.0f);
            MusicController::_instance->PlayMusic_FadeIn(static_cast<int>(MusicTrack::Game),
                                                         kMusicFade, true);
        }
        if (loader == nullptr) {
            return;
        }
        if (PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey)) {
            loader->ContinueGame();
        } else {
            loader->NewGame(static_cast<int>(DifficultySelected::Easy));
            loader->LoadNewBoard();
        }
    }
};

void Paint(GameObject* object, ThemeColorType role) {
    platform::Color c = BoardTheme::Active().GetColor(role);
    c.a = 1.0f;
    if (object->image) {
        object->image->color = c;
    }
    if (object->text) {
        object->text->color = c;
    }
    object->AddComponent<ThemeColorObject>()->colorType = role;
}

}  // namespace

void GameSceneBuilder::Build(platform::Scene& scene) {
    GameObject* root = scene.root();

    // Started last: the saved games' figures are back (the save layer's start) before the
    // first game is put on the board.
    GameObject* starter = root->AddChild("SceneStart");
    auto* start = starter->AddComponent<SceneStart>();

    GameObject* services = root->AddChild("GameServices");
    services->AddComponent<ThemeController>();
    services->AddComponent<LanguageControlScript>();
    services->AddComponent<SaveManager>();
    services->AddComponent<StatisticsController>();
    AudioSceneBuilder::Build(*services);

    GameObject* screen = root->AddChild("GameplayScreen");
    screen->rect.Stretch();
    screen->AddImage();
    Paint(screen, ThemeColorType::GameplayBackgroundColor);

    GameObject* header = screen->AddChild("AppHeader");
    header->rect.Place({0.5f, 1.0f}, {1080.0f, 1920.0f - GameplayScreenBuilder::kControlsTop}, {},
                       {0.5f, 1.0f});
    header->AddImage().raycastTarget = false;
    Paint(header, ThemeColorType::HeaderColor);
    GameObject* title = header->AddChild("AppTitle");
    title->rect.Stretch();
    platform::Text& titleText = title->AddText();
    titleText.text = "Sudoku";
    titleText.font = "bold";
    titleText.fontSize = 60.0f;
    Paint(title, ThemeColorType::GameplayAppTitle);

    GameObject* boardLayer = screen->AddChild("BoardLayer");
    boardLayer->rect.Stretch();
    GameObject* content = screen->AddChild("GameplayContent");
    content->rect.Place({0.5f, 0.0f}, {1080.0f, GameplayScreenBuilder::kControlsTop}, {},
                        {0.5f, 0.0f});

    GameplayScreen gameplay = GameplayScreenBuilder::Build(*boardLayer, *content, start->settings);
    start->loader = gameplay.loader;
    starter->SetAsLastSibling();
}
