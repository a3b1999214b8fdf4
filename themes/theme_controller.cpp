#include "themes/theme_controller.h"

#include <string>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "themes/default_themes.h"
#include "themes/developer_mode.h"
#include "themes/themed_board.h"

using platform::Input;
using platform::KeyCode;
using platform::Log;

namespace {

bool InRange(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

void ThemeController::Awake() {
    platform::PublishInstance(instance, this);
    if (allThemes.empty()) {
        allThemes = DefaultThemes::All();
    }
    int stored = PlayerPrefs::GetInt(kActiveThemeKey, 0);
    int first = InRange(stored, allThemes.size()) ? stored : 0;
    if (!allThemes.empty()) {
        activeTheme = allThemes[first];
        themeIndex = first;
    }
    developerKeysOn = DeveloperMode::IsOn();
    Invoke("ThemeInstanceCreated", kInstanceCreatedDelay,
           [] { Constants::themeInstanceCreated = true; });
}

void ThemeController::Start() {
    int stored = PlayerPrefs::GetInt(kActiveThemeKey, 0);
    if (!InRange(stored, allThemes.size())) {
        Log::Error("ThemeController: stored ActiveTheme " + std::to_string(stored) +
                   " names no theme; using theme 0");
        stored = 0;
    }
    SwitchTheme(stored);
}

void ThemeController::Update() {
    if (!developerKeysOn) {
        return;
    }
    if (Input::GetKeyUp(KeyCode::A)) {
        SwitchTheme(0);
    } else if (Input::GetKeyUp(KeyCode::D)) {
        SwitchTheme(2);
    } else if (Input::GetKeyUp(KeyCode::F)) {
        SwitchTheme(3);
    } else if (Input::GetKeyUp(KeyCode::G)) {
        SwitchTheme(4);
    }
}

void ThemeController::OnDestroy() {
    platform::WithdrawInstance(instance, this);
}

void ThemeController::SwitchTheme(int index) {
    if (!InRange(index, allThemes.size())) {
        Log::Error("ThemeController: no theme number " + std::to_string(index));
        return;
    }
    activeTheme = allThemes[index];
    PlayerPrefs::SetInt(kActiveThemeKey, index);
    if (ThemedBoard* board = ThemedBoard::Current()) {
        board->RefreshTheme();
    }
    themeIndex = index;
    themeChanged.Invoke();
}
