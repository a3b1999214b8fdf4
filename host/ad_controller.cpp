#include "host/ad_controller.h"

#include "host/screen_after_ad.h"

void AdController::ShowInterstitial(std::string_view ad_location, int screenAfterNative) {
    (void)ad_location;
    if (ScreenAfterAd* flow = ScreenAfterAd::Find()) {
        flow->ActivateScreen(screenAfterNative);
    }
}
