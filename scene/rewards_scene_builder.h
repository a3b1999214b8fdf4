#pragma once

struct ScreensScene;
class RewardAnimator;
class SpinnerScreen;
class TimerController;
class WelcomeBackScreen;

namespace platform {
class GameObject;
}

struct RewardsScene {
    TimerController* timerController = nullptr;
    RewardAnimator* rewardAnimator = nullptr;
    SpinnerScreen* spinner = nullptr;
    WelcomeBackScreen* welcomeBack = nullptr;
};

// The reward loop's part of the scene: the lucky spin screen (8) with its lock, the diamonds
// that fly to the balance (drawn over every screen and dialog, on "RewardDiamonds"), and the
// welcome-back dialog (9). Builds on the screens' panels, so it runs after them.
class RewardsSceneBuilder {
public:
    static RewardsScene Build(ScreensScene& screens);

    RewardsSceneBuilder() = delete;
};
