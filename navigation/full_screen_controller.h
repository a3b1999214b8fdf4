#pragma once

#include <vector>

#include "navigation/full_screens.h"
#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {
class GameObject;
}

// Holds the full screens (index = screen number), keeps exactly one shown, slides from one
// to the next and sets the shared header and footer for the screen coming in.
//
// The board: `mainBoard` is the board's visual rectangle that slides together with the
// gameplay screen. It is shown when the gameplay screen slides in and hidden when it slides
// out, so it must not hold the board controller's own object (hiding that ends the game);
// make it a full-canvas child of the board object.
class FullScreenController : public platform::Component {
public:
    float switchScreenTime = 0.4f;
    platform::GameObject* staticHeader = nullptr;
    platform::GameObject* staticFooter = nullptr;
    platform::GameObject* settingsButtonRight = nullptr;
    platform::GameObject* ballance = nullptr;
    platform::GameObject* ballanceGameplay = nullptr;
    platform::GameObject* homeButton = nullptr;
    platform::GameObject* backButton = nullptr;
    platform::GameObject* settingsButton = nullptr;
    platform::GameObject* mainSudokuTitle = nullptr;
    platform::GameObject* dailyPuzzleTitle = nullptr;
    platform::GameObject* freeGiftTitle = nullptr;
    platform::GameObject* shopTitle = nullptr;
    platform::GameObject* vanityTitle = nullptr;
    platform::GameObject* adTitle = nullptr;
    platform::GameObject* settingsTitle = nullptr;
    platform::GameObject* buttonHolder = nullptr;
    platform::GameObject* nativeHolder = nullptr;  // unused
    platform::GameObject* shopButton = nullptr;
    platform::GameObject* spinnerButton = nullptr;
    platform::GameObject* bannerLine = nullptr;
    platform::GameObject* mainBoard = nullptr;
    std::vector<FullScreens> fullScreens;
    platform::Vec2 offset_right;
    platform::Vec2 offset_left;
    platform::Vec2 offset_center;
    bool allowSwitch = true;
    bool delayHeaderAndFooter = true;  // unused

    // Starts the slide to `screen` unless a slide started here is still running (then the
    // request is dropped). A number outside the list is logged and ignored.
    void SetFullScreenActive(int screen);
    // Slides to the first gameplay screen, even while another slide runs.
    void SetGameplayScene();
    bool IsGameplayScreen(int screen) const;
    bool IsNativeAd(int screen) const;
    float GetScreenSwitchTime() const { return switchScreenTime; }
    void SetStaticHeader(int screen);
    void SetStaticFooter(int screen);
    void DelayHeaderAndFooterFirstTime();

    // The screen shown now (first entry flagged active), -1 if none.
    int ActiveScreen() const;
    int ScreenCount() const { return static_cast<int>(fullScreens.size()); }
    bool IsValidScreen(int screen) const { return screen >= 0 && screen < ScreenCount(); }
    // Slides running now (SetFullScreenActive's and SetGameplayScene's).
    int RunningSlides() const { return runningSlides_; }

    void Start() override;

private:
    platform::Task SlideTo(int screen, float duration);
    void PlaceAllScreens();
    void SetShown(platform::GameObject* object, bool shown);
    void MoveScreen(int screen, platform::Vec2 position);

    int runningSlides_ = 0;
    std::vector<int> slideTargets_;  // screens being brought in by running slides
};
