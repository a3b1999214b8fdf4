#pragma once

#include <array>

class LeaderboardsScreen;
class LightsAnimator;
class MainMenuScreen;
class PauseScreen;
class ProgressSyncScreen;
class RateScreen;
class SelectThemeScreen;
class SettingsScreen;
class SocialNetworksScreen;
class SpineAnimationController;
class SplashScreen;
class SudokuSettingsController;
class VanityScreen;

namespace platform {
class GameObject;
}

// What the menus builder made: the screens' components and the two always-present
// controllers on the object "Menus".
struct MenusScene {
    platform::GameObject* menusObject = nullptr;
    SudokuSettingsController* settingsController = nullptr;
    SpineAnimationController* avatars = nullptr;
    SplashScreen* splash = nullptr;
    MainMenuScreen* mainMenu = nullptr;
    LightsAnimator* mainMenuLights = nullptr;
    PauseScreen* pause = nullptr;
    SettingsScreen* settings = nullptr;
    VanityScreen* statistics = nullptr;
    LeaderboardsScreen* leaderboards = nullptr;
    ProgressSyncScreen* progressSync = nullptr;
    SelectThemeScreen* theme = nullptr;
    SocialNetworksScreen* social = nullptr;
    std::array<RateScreen*, 3> rate{};  // dialogs 0, 1 and 3
};
