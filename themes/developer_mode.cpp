#include "themes/developer_mode.h"

#include "prefs/player_prefs.h"

#ifndef SUDOKU_DEVELOPER_MODE_DEFAULT
#define SUDOKU_DEVELOPER_MODE_DEFAULT 0
#endif

bool DeveloperMode::BuildDefault() {
    return SUDOKU_DEVELOPER_MODE_DEFAULT != 0;
}

bool DeveloperMode::IsOn() {
    return PlayerPrefs::GetInt(kKey, BuildDefault() ? 1 : 0) != 0;
}
