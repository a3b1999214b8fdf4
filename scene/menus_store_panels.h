#pragma once

class LeaderboardsScreen;
class ProgressSyncScreen;

namespace platform {
class GameObject;
}

// The leaderboards and the progress-sync screen.
class MenusStorePanels {
public:
    static LeaderboardsScreen* Leaderboards(platform::GameObject* content);
    static ProgressSyncScreen* ProgressSync(platform::GameObject* content);

    MenusStorePanels() = delete;
};
