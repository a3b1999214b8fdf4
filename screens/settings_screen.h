#pragma once

#include "platform/component.h"

#include <vector>

namespace platform {
class GameObject;
}

// The settings screen; its switches are SudokuSettingsController's. Opened over a paused game
// it leaves out the rows that lead to another full screen (how to play, leaderboards, saving
// progress, about): from there a screen request goes back to the board, so they would only
// seem to do nothing. Dialog rows (theme, language, follow, rate, privacy) stay.
class SettingsScreen : public platform::Component {
public:
    std::vector<platform::GameObject*> menuOnlyRows;

    void OnEnable() override;
};
