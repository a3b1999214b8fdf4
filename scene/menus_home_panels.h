/*
 * Declares static builders that fill a content object supplied by the caller and return the screen
 * component attached to it; the class holds no state, and what the panels share travels through
 * the reference parameters.
 */
#pragma once

class MainMenuScreen;
class PauseScreen;
class SpineAnimationController;
class SplashScreen;
class SudokuSettingsController;
class SudokuUserSettingsSO;
struct MenusScene;

namespace platform {
class GameObject;
}

// The splash, the main menu and the pause screen.
class MenusHomePanels {
public:
    static SplashScreen* Splash(platform::GameObject* content, SpineAnimationController& avatars);
    static MainMenuScreen* MainMenu(platform::GameObject* content,
                                    SpineAnimationController& avatars, MenusScene& out);
    static PauseScreen* Pause(platform::GameObject* content, SudokuUserSettingsSO& userSettings,
                              SudokuSettingsController& settings);

    MenusHomePanels() = delete;
};
