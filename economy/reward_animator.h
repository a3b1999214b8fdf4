#pragma once

#include <array>

#include "platform/component.h"

class DailyWonScreen;
class LevelWonScreen;
class SpinnerScreen;
class WelcomeBackScreen;

namespace platform {
class GameObject;
}

// The diamonds that fly from a screen's reward box to the balance when the player collects:
// one diamond every 0.1 s, each on an eased 1 s flight, navigation blocked until the last has
// landed. Then the screen that asked is told, and 3 s later another animation may start.
// The caller adds the diamonds to the balance itself; this only shows them.
class RewardAnimator : public platform::Component {
public:
    enum class Screens {
        Spinner = 0,
        WinScreen = 1,
        DailyRanking = 2,
        DailyWon = 3,
        WelcomeBack = 4
    };

    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kLaunchInterval = 0.1f;
    static constexpr float kCoolDownSeconds = 3.0f;

    static inline RewardAnimator* _instance = nullptr;

    SpinnerScreen* spinnerScreen = nullptr;
    platform::GameObject* spinnerPosition = nullptr;
    std::array<LevelWonScreen*, 3> levelWonScreens{};  // versions 0, 1, 2
    std::array<platform::GameObject*, 3> levelWonPositions{};
    DailyWonScreen* dailyWonScreen = nullptr;
    platform::GameObject* dailyWonPosition = nullptr;
    platform::GameObject* rankingPosition = nullptr;
    platform::GameObject* diamondsHolder = nullptr;  // its children are the diamonds, in order
    platform::GameObject* ballanceObj = nullptr;     // where every diamond lands
    WelcomeBackScreen* welcomeBackScreen = nullptr;
    platform::GameObject* welcomePosition = nullptr;
    Screens currentScreen = Screens::Spinner;
    bool allowAnoterAnim = true;
    bool animationsDone = false;

    // Starts the flight for `screen` (`screenVersion` 0..2 matters only for WinScreen).
    // False, and nothing happens, while an animation runs or cools down.
    bool AnimateReward(Screens screen, int screenVersion);
    // Re-opens the animator; a timed call runs it 3 s after an animation ends.
    void AllowNextAnim();

    // u = 3t^2 - 2t^3 with t clamped to 0..1.
    static float Ease(float t);

    void Awake() override;
    void OnDestroy() override;

private:
    platform::GameObject* StartPoint(Screens screen, int screenVersion) const;
    platform::Task LaunchSequence();
    platform::Task Flight(platform::GameObject* diamond);
    void Finished();

    int screenVersion_ = 0;
};
