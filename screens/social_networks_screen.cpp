#include "screens/social_networks_screen.h"

#include "host/android_communication.h"
#include "host/external_applications.h"
#include "host/host_links.h"
#include "navigation/dialog_number.h"
#include "navigation/notice_toast.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "records/constants.h"

void SocialNetworksScreen::OnEnable() {
    const ExternalApplications* apps = ExternalApplications::_instance;
    int counter = 0;
    for (const FollowOptions& option : followOptions) {
        if (apps == nullptr || option.followButton == nullptr ||
            !apps->IsAppInstalled(option.appName)) {
            continue;
        }
        option.followButton->SetSiblingIndex(counter);
        platform::Log::Debug("Installed apps - " + option.name);
        ++counter;
    }
}

void SocialNetworksScreen::Follow(std::string_view page) {
    if (!HostLinks::IsConfigured(page)) {
        NoticeToast::ShowNotAvailableHere();
        return;
    }
    if (Constants::CheckInternetConnection()) {
        AndroidCommunication::CallAndroidStudio(AndroidCommunication::kMiscellaneousFunctions,
                                                page);
        return;
    }
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateDialogAfterDialog(DialogNumber::NoInternet);
    }
}
