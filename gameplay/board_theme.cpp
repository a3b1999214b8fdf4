#include "gameplay/board_theme.h"

#include "themes/default_themes.h"
#include "themes/theme_controller.h"

const ThemesSO& BoardTheme::Active() {
    if (ThemeController::instance != nullptr && ThemeController::instance->activeTheme) {
        return *ThemeController::instance->activeTheme;
    }
    return *DefaultThemes::All().front();
}
