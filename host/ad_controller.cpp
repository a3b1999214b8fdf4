#include "host/ad_controller.h"

#include "navigation/ui_screen_flow.h"

void AdController::ShowInterstitial(std::string_view ad_location, int screenAfterNative) {
    (void)ad_location;
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateScreen(screenAfterNative);
    }
}
