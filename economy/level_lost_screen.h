#pragma once

#include "platform/component.h"

class SudokuUserSettingsSO;

namespace platform {
class GameObject;
}

// The level-lost screen (screen 7): continue for diamonds or after a video, or start anew.
class LevelLostScreen : public platform::Component {
public:
    static constexpr int kLostSound = 50;

    SudokuUserSettingsSO* userSettings = nullptr;
    int continuePriceInDiamonds = 200;
    platform::GameObject* priceTXT = nullptr;  // layout: shows the price on the button

    void OnNewGameButtonClick();
    void PayWithDiamondsToContinue();
    void ContinueGameAfterLevelLost();
    // The host reports a finished video.
    void VideoWatched_ContinueGame();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ContinueGame();
};
