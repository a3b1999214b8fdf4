#pragma once

class LeaderboardsScreen;
class ProgressSyncScreen;
class ShopScreen;

namespace platform {
class GameObject;
}

// The shop's packs, the leaderboards and the progress-sync screen.
class MenusStorePanels {
public:
    // The packs' buy buttons are named "<content>_HintPack<i>_Buy" and
    // "<content>_SolutionPack<i>_Buy" (i the pack index); the shop controller takes their clicks.
    static ShopScreen* Shop(platform::GameObject* content);
    static LeaderboardsScreen* Leaderboards(platform::GameObject* content);
    static ProgressSyncScreen* ProgressSync(platform::GameObject* content);

    MenusStorePanels() = delete;
};
