/*
 * Shows one statistics page and one tab at a time by hiding the whole set and then showing the
 * chosen entry. Enabling the screen resets both to index 0. Pausing the app switches to the tab of
 * the requested service; resuming clears that request and returns to the first tab.
 */
#include "screens/vanity_screen.h"

#include <string>

#include "platform/game_object.h"
#include "platform/log.h"

namespace {

void Show(platform::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void VanityScreen::OnEnable() {
    pause = true;
    SelectPage(0);
    SelectTab(0);
}

void VanityScreen::OnApplicationPause(bool paused) {
    if (!pause) {
        return;
    }
    if (paused) {
        if (activeService != -1) {
            // Tab 0 is the resting tab, so service 0 maps to tab 1 and service 1 to tab 2; -1
            // means no request and leaves the tab alone.
            SelectTab(activeService + 1);
        }
    } else {
        activeService = -1;
        SelectTab(0);
    }
}

void VanityScreen::SelectPage(int page) {
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        platform::Log::Error("VanityScreen: no statistics page " + std::to_string(page));
        return;
    }
    for (DifficultyPages& p : pages) {
        Show(p.navButton_pasiveState, true);
        Show(p.navButton_activeState, false);
        for (platform::GameObject* stat : p.stats) {
            Show(stat, false);
        }
    }
    DifficultyPages& chosen = pages[static_cast<size_t>(page)];
    Show(chosen.navButton_activeState, true);
    Show(chosen.navButton_pasiveState, false);
    for (platform::GameObject* stat : chosen.stats) {
        Show(stat, true);
    }
}

void VanityScreen::SelectTab(int tab) {
    for (platform::GameObject* t : tabs) {
        Show(t, false);
    }
    if (tab < 0 || tab >= static_cast<int>(tabs.size())) {
        platform::Log::Error("VanityScreen: no tab " + std::to_string(tab));
        return;
    }
    Show(tabs[static_cast<size_t>(tab)], true);
}
