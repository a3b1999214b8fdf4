#pragma once

class StatisticsController;
class VanityScreen;

namespace platform {
class GameObject;
}

// The statistics screen: a tab per difficulty with its seven figures, and the achievements
// and leaderboards tabs. The figures' labels are handed to the statistics controller.
class MenusStatisticsPanel {
public:
    static VanityScreen* Build(platform::GameObject* content, StatisticsController* statistics);

    MenusStatisticsPanel() = delete;
};
