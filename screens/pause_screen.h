#pragma once

#include "platform/component.h"

class SudokuUserSettingsSO;

namespace platform {
struct Text;
}

// The pause screen shows the time of the paused game (the daily one's during a daily game).
class PauseScreen : public platform::Component {
public:
    SudokuUserSettingsSO* userSettings = nullptr;
    platform::Text* pauseTimerTXT = nullptr;

    void OnEnable() override;
};
