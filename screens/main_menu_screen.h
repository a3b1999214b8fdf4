#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace platform {
class Animator;
class GameObject;
struct Text;
}  // namespace platform

// The home screen: continue or new game, the daily puzzle button with its "new" marker, and,
// after three days or more away, the welcome-back gift.
class MainMenuScreen : public platform::Component {
public:
    static constexpr std::string_view kExitTimeKey = "ExitTime";
    static constexpr std::string_view kSavedGameKey = "allSavedStates";
    static constexpr std::string_view kDailyAvailableTrigger = "DailyPuzzleAvailable";
    static constexpr float kDailyMarkerDelay = 1.0f;

    platform::GameObject* continueGameButton = nullptr;
    platform::Text* continueTimerTXT = nullptr;
    platform::GameObject* newGamePasiveButton = nullptr;
    platform::GameObject* newGameActiveButton = nullptr;
    platform::Animator* dailyButtonAnim = nullptr;
    platform::GameObject* dailyNotifIco = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    // Shows continue or new game by whether a saved game can be continued.
    void DelaySetupFirstTime();

    // Whole days from the stored exit time to now (0 when none is stored).
    static long long DaysAway();

private:
    void SetupContinueButton();
    void CheckDailyPuzzle();
    void CheckWelcomeBack();

    std::string loggedWhy_;  // why Continue was last not offered, logged once
};
