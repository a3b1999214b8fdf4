#include "screens/select_theme_screen.h"

#include <string>

#include "platform/game_object.h"
#include "platform/log.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "themes/theme_controller.h"

void SelectThemeScreen::OnEnable() {
    MarkTheme(PlayerPrefs::GetInt(ThemeController::kActiveThemeKey, 0));
}

void SelectThemeScreen::ToggleThemeOnButtonClick(int theme) {
    if (theme < 0 || theme >= static_cast<int>(checkmarks.size())) {
        platform::Log::Error("SelectThemeScreen: no theme " + std::to_string(theme));
        return;
    }
    Constants::themeChanged = true;
    if (ThemeController::instance != nullptr) {
        ThemeController::instance->SwitchTheme(theme);
    }
    MarkTheme(theme);
}

void SelectThemeScreen::MarkTheme(int theme) {
    for (platform::GameObject* mark : checkmarks) {
        if (mark != nullptr) {
            mark->SetActive(false);
        }
    }
    if (theme < 0 || theme >= static_cast<int>(checkmarks.size())) {
        // A stored theme from elsewhere: nothing to tick rather than a wrong tick.
        platform::Log::Error("SelectThemeScreen: stored theme " + std::to_string(theme) +
                             " is not in the list");
        return;
    }
    if (platform::GameObject* mark = checkmarks[static_cast<size_t>(theme)]) {
        mark->SetActive(true);
    }
}
