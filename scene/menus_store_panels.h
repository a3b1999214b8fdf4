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
    // The restore question lies in `overlay` (the dialogs' layer) when given, so it dims the
    // header as every dialog does.
    static ProgressSyncScreen* ProgressSync(platform::GameObject* content,
                                            platform::GameObject* overlay = nullptr);

    MenusStorePanels() = delete;
};
