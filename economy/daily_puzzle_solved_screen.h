#pragma once

#include <vector>

#include "platform/component.h"

namespace platform {
class GameObject;
}

// The daily solved screen (screen 2): counts down to the next daily puzzle and offers the
// bonus puzzle while it is unsolved.
class DailyPuzzleSolvedScreen : public platform::Component {
public:
    platform::GameObject* timerTXT = nullptr;
    platform::GameObject* comingSoonTimerTXT = nullptr;
    std::vector<platform::GameObject*> screens;  // panel 1 shows the countdown
    int dailyTimeCounter = 0;
    platform::GameObject* bonusButton = nullptr;     // layout: shown while the bonus is open
    platform::GameObject* bonusDoneLabel = nullptr;  // layout: shown once the bonus is solved

    // The bonus button: plays today's bonus puzzle.
    void PlayBonusButtonClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
};
