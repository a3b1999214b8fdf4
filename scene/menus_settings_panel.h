#pragma once

class SettingsScreen;
class SudokuSettingsController;

namespace platform {
class GameObject;
}

// The settings screen: sound, game and assist switches, then links to the rest.
class MenusSettingsPanel {
public:
    static SettingsScreen* Build(platform::GameObject* content, SudokuSettingsController& settings);

    MenusSettingsPanel() = delete;
};
