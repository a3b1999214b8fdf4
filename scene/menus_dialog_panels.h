#pragma once

class RateScreen;
class SelectThemeScreen;
class SocialNetworksScreen;

namespace platform {
class GameObject;
}

// The theme choice, social follow and the three rate dialogs.
class MenusDialogPanels {
public:
    static SelectThemeScreen* Theme(platform::GameObject* content);
    static SocialNetworksScreen* SocialFollow(platform::GameObject* content);
    // step 0: do you enjoy the game; 1: stars; 2: feedback.
    static RateScreen* Rate(platform::GameObject* content, int step);

    MenusDialogPanels() = delete;
};
