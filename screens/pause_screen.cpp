#include "screens/pause_screen.h"

#include "platform/text.h"
#include "prefs/helper_class.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

void PauseScreen::OnEnable() {
    if (pauseTimerTXT == nullptr) {
        return;
    }
    const bool daily = userSettings != nullptr && userSettings->isDailySudoku;
    pauseTimerTXT->text =
        HelperClass::FormatTime(daily ? Constants::currentTime_Daily : Constants::currentTime);
}
