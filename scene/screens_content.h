#pragma once

struct ScreensScene;
class SudokuUserSettingsSO;

// Fills the panels whose content belongs to the screens: the end screens, the daily screens,
// how to play, about and the flow's own dialogs.
class ScreensContent {
public:
    static void Build(ScreensScene& screens, SudokuUserSettingsSO& userSettings);

    ScreensContent() = delete;
};
