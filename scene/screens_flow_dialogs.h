#pragma once

namespace platform {
class GameObject;
}

// The flow's own dialogs: no connection, new game with the difficulty choice, the restart
// and new-game confirms, the daily puzzle info and the privacy notice.
class ScreensFlowDialogs {
public:
    static void NoInternet(platform::GameObject* content);
    static void NewGame(platform::GameObject* content);
    static void RestartConfirm(platform::GameObject* content);
    static void NewGameConfirm(platform::GameObject* content);
    static void DailyInfo(platform::GameObject* content);
    static void PrivacyNotice(platform::GameObject* content);

    ScreensFlowDialogs() = delete;
};
