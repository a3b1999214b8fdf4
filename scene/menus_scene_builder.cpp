#include "scene/menus_scene_builder.h"

#include <string>
#include <utility>
#include <vector>

#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/menus_dialog_panels.h"
#include "scene/menus_home_panels.h"
#include "scene/menus_settings_panel.h"
#include "scene/menus_statistics_panel.h"
#include "scene/menus_store_panels.h"
#include "scene/screens_scene_builder.h"
#include "scene/ui_kit.h"
#include "screens/sudoku_settings_controller.h"
#include "widgets/mascot_builder.h"
#include "widgets/skeleton_graphic.h"
#include "widgets/spine_animation_controller.h"

using platform::GameObject;
using K = UiKit;

namespace {

GameObject* Holder(GameObject* content, const char* what) {
    if (content == nullptr) {
        platform::Log::Error(std::string("MenusSceneBuilder: no content holder for ") + what);
    }
    return content;
}

}  // namespace

MenusScene MenusSceneBuilder::Build(ScreensScene& s, SudokuUserSettingsSO& userSettings,
                                    StatisticsController* statistics) {
    MenusScene out;
    GameObject* parent = s.root != nullptr ? s.root : s.screenFlowObject;
    if (parent == nullptr) {
        platform::Log::Error("MenusSceneBuilder: the screens are not built");
        return out;
    }
    // Always active, so the switches take their stored state when the scene starts.
    out.menusObject = K::Object(parent, "Menus", true);
    out.settingsController = out.menusObject->AddComponent<SudokuSettingsController>();
    out.settingsController->userSettings = &userSettings;
    out.avatars = out.menusObject->AddComponent<SpineAnimationController>();

    auto screen = [&s](int n) { return s.screenContent[static_cast<size_t>(n)]; };
    auto dialog = [&s](int n) { return s.dialogContent[static_cast<size_t>(n)]; };

    if (GameObject* c = Holder(screen(ScreenNumber::Splash), "the splash")) {
        out.splash = MenusHomePanels::Splash(c, *out.avatars);
    }
    if (GameObject* c = Holder(screen(ScreenNumber::MainMenu), "the main menu")) {
        out.mainMenu = MenusHomePanels::MainMenu(c, *out.avatars, out);
    }
    if (GameObject* c = Holder(screen(ScreenNumber::Pause), "the pause screen")) {
        out.pause = MenusHomePanels::Pause(c, userSettings, *out.settingsController);
    }
    if (GameObject* c = Holder(screen(ScreenNumber::Settings), "the settings")) {
        out.settings = MenusSettingsPanel::Build(c, *out.settingsController);
    }
    if (GameObject* c = Holder(screen(ScreenNumber::Statistics), "the statistics")) {
        out.statistics = MenusStatisticsPanel::Build(c, statistics);
    }
    if (GameObject* c = Holder(screen(ScreenNumber::Leaderboards), "the leaderboards")) {
        out.leaderboards = MenusStorePanels::Leaderboards(c);
    }
    if (GameObject* c = Holder(screen(ScreenNumber::ProgressSync), "progress sync")) {
        out.progressSync = MenusStorePanels::ProgressSync(c, s.dialogsLayer);
    }
    if (GameObject* c = Holder(dialog(DialogNumber::ThemeChoice), "the theme choice")) {
        out.theme = MenusDialogPanels::Theme(c);
    }
    if (GameObject* c = Holder(dialog(DialogNumber::SocialFollow), "social follow")) {
        out.social = MenusDialogPanels::SocialFollow(c);
    }
    const int rateDialogs[3] = {DialogNumber::Rate1, DialogNumber::Rate2, DialogNumber::Rate3};
    for (int step = 0; step < 3; ++step) {
        if (GameObject* c = Holder(dialog(rateDialogs[step]), "a rate dialog")) {
            out.rate[static_cast<size_t>(step)] = MenusDialogPanels::Rate(c, step);
        }
    }
    // The mascot on the end screens, in the places the screens keep for it.
    const std::pair<const char*, CharacterLocations> holders[] = {
        {"FullScreen_4_LevelWon1_AvatarHolder", CharacterLocations::LevelWon1},
        {"FullScreen_5_LevelWon_AvatarHolder", CharacterLocations::LevelWon2},
        {"FullScreen_6_LevelWon3_AvatarHolder", CharacterLocations::LevelWon3},
        {"FullScreen_7_LevelLost_AvatarHolder", CharacterLocations::LevelLost},
        {"FullScreen_18_DailyWon_AvatarHolder", CharacterLocations::DailyCompleted},
    };
    for (const auto& [holder, location] : holders) {
        if (GameObject* place = parent->FindDeep(holder)) {
            GameObject* avatar = AddAvatar(out, place, location);
            avatar->rect.Place({0.5f, 0.5f}, {360.0f, 440.0f}, {0.0f, 0.0f});
        } else {
            platform::Log::Warning(std::string("MenusSceneBuilder: no avatar place ") + holder);
        }
    }
    // The splash is on screen from the first frame: its avatar starts at once.
    out.avatars->DelayAnimationWhileScreenLoads(CharacterLocations::SplashScreen);
    return out;
}

GameObject* MenusSceneBuilder::AddAvatar(MenusScene& menus, GameObject* parent,
                                         CharacterLocations location) {
    if (menus.avatars == nullptr || parent == nullptr) {
        platform::Log::Error("MenusSceneBuilder: no avatar controller or parent for an avatar");
        return nullptr;
    }
    std::vector<std::string> poses;
    float idleAfter = 2.0f;
    switch (location) {
        case CharacterLocations::LevelLost:
            poses = {"sad", "idle"};
            idleAfter = 2.5f;
            break;
        case CharacterLocations::LevelWon2:
        case CharacterLocations::LevelWon3:
        case CharacterLocations::DailyCompleted:
            poses = {"cheer", "idle"};
            idleAfter = 2.4f;
            break;
        case CharacterLocations::LevelWon1:
            poses = {"cheer", "jump", "dance"};
            break;
        case CharacterLocations::DailyReady:
            poses = {"think", "wave"};
            break;
        case CharacterLocations::MainMenu:
            poses = {"wave", "think", "dance"};
            break;
        case CharacterLocations::SplashScreen:
            poses = {"wave", "jump", "dance"};
            break;
    }
    SkeletonGraphic* mascot = MascotBuilder::Build(parent, parent->name + "_Avatar");
    GameObject* object = mascot->gameObject();
    object->rect.Place({0.5f, 1.0f}, {360.0f, 440.0f}, {0.0f, -300.0f});
    menus.avatars->AddAvatar(object, location, std::move(poses), idleAfter);
    return object;
}
