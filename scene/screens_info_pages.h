#pragma once

namespace platform {
class GameObject;
}

// The how-to-play page (rules and controls) and the about page (version, privacy, licences).
class ScreensInfoPages {
public:
    static void HowToPlay(platform::GameObject* content);
    static void About(platform::GameObject* content);

    ScreensInfoPages() = delete;
};
