#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/difficulty_selected.h"
#include "records/level_type_selected.h"
#include "records/user_theme.h"

// The player's settings and the description of the game about to be played. One instance
// exists and every part that reads a setting holds a reference to it. It persists itself as
// one compact JSON text under "LocalUserSettings".
class SudokuUserSettingsSO {
public:
    static constexpr std::string_view kStoreKey = "LocalUserSettings";

    bool musicOn = true;
    bool soundOn = true;
    bool notificationsOn = true;
    UserTheme userTheme = UserTheme::Light;
    bool timerOn = false;
    bool mistakesLimitOn = true;
    bool autoRemoveNotesOn = true;
    bool mistakeCounterOn = true;
    bool numberFirstOn = false;
    bool autoCheckForMistakesOn = true;
    bool countAndHideUsedOn = true;
    bool highlightAreasOn = true;
    bool underlineOn = false;
    DifficultySelected difficultySelected = DifficultySelected::Easy;
    LevelTypeSelected levelTypeSelected = LevelTypeSelected::Regular4X4;
    bool timeLimitOn = false;
    bool isDailySudoku = false;
    bool isLevelContinue = false;
    bool timeCountsBackward = false;
    std::int32_t levelDuration = 180;
    std::int32_t numberOfMistakes = 3;

    // Asset lifecycle: loaded at app start, unloaded at app end.
    void OnEnable() { LoadFromPlayerPrefs(); }
    void OnDisable() { SaveUserSettings(); }

    // Overwrites the record from the stored JSON; on the first launch stores the defaults.
    void LoadFromPlayerPrefs();
    void SaveUserSettings() const;
    std::string GetJson() const;
    // Sets each field whose member is present; a text that does not parse logs an error and
    // changes nothing, a member of the wrong kind or out of range logs an error and keeps
    // its field.
    void LoadFromJson(std::string_view json);

    bool operator==(const SudokuUserSettingsSO&) const = default;
};
