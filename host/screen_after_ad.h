#pragma once

// The screen flow as the ad controller sees it: after an ad it shows the screen asked for. The
// flow component on the "ScreenFlow" object implements it.
class ScreenAfterAd {
public:
    // The flow on the active "ScreenFlow" object of the current scene, or nullptr.
    static ScreenAfterAd* Find();

    virtual ~ScreenAfterAd() = default;
    virtual void ActivateScreen(int screen) = 0;
};
