#pragma once

class SudokuUserSettingsSO;

namespace platform {
class GameObject;
}

// The end-of-game panels: level won (three versions), level lost and daily won. Each panel
// also gets an empty "<panel>_AvatarHolder" where the mascot stands.
class ScreensEndPanels {
public:
    static void LevelWon(platform::GameObject* panel, platform::GameObject* content, int version,
                         SudokuUserSettingsSO& userSettings);
    static void LevelLost(platform::GameObject* panel, platform::GameObject* content,
                          SudokuUserSettingsSO& userSettings);
    static void DailyWon(platform::GameObject* panel, platform::GameObject* content);

    ScreensEndPanels() = delete;
};
