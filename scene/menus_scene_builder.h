#pragma once

#include "scene/menus_scene.h"
#include "widgets/character_locations.h"

class StatisticsController;
class SudokuUserSettingsSO;
struct ScreensScene;

namespace platform {
class GameObject;
}

// Fills the screens' content holders that belong to the menus: splash, main menu, pause,
// settings, statistics, shop, leaderboards, progress sync, and the theme, social follow and
// rate dialogs. Adds the object "Menus" (always active) with the settings switches'
// controller and the avatar pose controller.
class MenusSceneBuilder {
public:
    // After ScreensSceneBuilder::Build. `statistics` (may be null) receives the statistics
    // screen's figure labels; it must not have started yet.
    static MenusScene Build(ScreensScene& screens, SudokuUserSettingsSO& userSettings,
                            StatisticsController* statistics = nullptr);

    // A mascot at `location` on another screen (an end screen, the daily screens), placed at
    // the top centre of `parent`, with the poses of that location.
    static platform::GameObject* AddAvatar(MenusScene& menus, platform::GameObject* parent,
                                           CharacterLocations location);

    MenusSceneBuilder() = delete;
};
