#pragma once

struct ScreensScene;
class RewardAnimator;
class ShopController;
class ShopControllerVer2;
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
    ShopController* shop = nullptr;
    ShopControllerVer2* shopVer2 = nullptr;
};

// The reward loop's part of the scene: the lucky spin screen (8) with its lock, the diamonds
// that fly to the balance (drawn over every screen and dialog, on "RewardDiamonds"), and the
// welcome-back dialog (9), the shop (screen 9) with its in-game dialog (14). Builds on the
// screens' panels and the board's connection, so it runs after them.
class RewardsSceneBuilder {
public:
    static RewardsScene Build(ScreensScene& screens);

    RewardsSceneBuilder() = delete;
};
