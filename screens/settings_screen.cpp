#include "screens/settings_screen.h"

#include "platform/game_object.h"
#include "records/constants.h"

void SettingsScreen::OnEnable() {
    for (platform::GameObject* row : menuOnlyRows) {
        if (row != nullptr) {
            row->SetActive(!Constants::gameStarted);
        }
    }
}
