#pragma once

#include <string_view>

#include "host/rewared_video_location.h"

// The advertising front. The game shows no advertising: every operation does nothing except
// ShowInterstitial, which goes straight on to the screen it was given.
class AdController {
public:
    // Activates `screenAfterNative` on "ScreenFlow" when it exists; the location is ignored.
    static void ShowInterstitial(std::string_view ad_location, int screenAfterNative);
    static void ShowRewardedVideo(RewaredVideoLocation location, std::string_view rewarded_event) {
        (void)location;
        (void)rewarded_event;
    }
    // The game has no videos to offer.
    static bool IsRewardedVideoAvailable() { return false; }
    static void ShowBanner() {}
    static void HideBanner() {}

    AdController() = delete;
};
