#pragma once

namespace platform {
class GameObject;
}

// The daily puzzle screen and the daily solved screen with its countdown.
class ScreensDailyPanels {
public:
    static void DailyPuzzle(platform::GameObject* panel, platform::GameObject* content);
    static void DailySolved(platform::GameObject* panel, platform::GameObject* content);

    ScreensDailyPanels() = delete;
};
