#pragma once

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "screens/follow_options.h"

// The follow dialog: one button per social network, those the player has installed first.
// A button opens the game's page on that network, or the no-connection dialog when offline.
class SocialNetworksScreen : public platform::Component {
public:
    std::vector<FollowOptions> followOptions;

    void OnEnable() override;

    void OnFacebookFollowButtonClick() { Follow("FacebookFollow"); }
    void OnTwitterFollowButtonClick() { Follow("TwitterFollow"); }
    void OnInstagramFollowButtonClick() { Follow("InstagramFollow"); }
    void OnViberFollowButtonClick() { Follow("ViberFollow"); }
    void OnOkFollowButtonClick() { Follow("OkFollow"); }
    void OnVkFollowButtonClick() { Follow("VkFollow"); }
    void OnTelegramFollowButtonClick() { Follow("TelegramFollow"); }
    void OnLineFollowButtonClick() { Follow("LineFollow"); }

private:
    static void Follow(std::string_view page);
};
