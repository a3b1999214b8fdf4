#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "screens/difficulty_pages.h"

namespace platform {
class GameObject;
}

// The statistics screen: a page per difficulty and the tabs for statistics, achievements and
// leaderboards. The two services are reached outside the game; the screen remembers which
// one the player asked for and shows its tab while the app is away.
class VanityScreen : public platform::Component {
public:
    std::vector<DifficultyPages> pages;
    std::vector<platform::GameObject*> tabs;
    bool pause = false;
    std::int32_t activeService = -1;

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    void ToggleVanityPage(int page) { SelectPage(page); }
    void ToggleAchievements() { activeService = 0; }
    void ToggleLeaderboards() { activeService = 1; }

    void SelectPage(int page);
    void SelectTab(int tab);
};
