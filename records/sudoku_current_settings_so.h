#pragma once

#include <cstdint>

// Configuration record of the settings family; nothing in play reads it.
class SudokuCurrentSettingsSO {
public:
    bool timerShown = false;
    bool mistakesCounterShown = false;
    bool autoRemoveNotesOn = false;
    bool numberFirstOn = false;
    bool autoCheckForMistakesOn = false;
    bool countAndHideUsedOn = false;
    bool highlightAreasOn = false;
    bool underlineOn = false;
    bool timeCountsBackward = false;
    std::int32_t levelDuration = 180;
    std::int32_t numberOfMistakes = 3;
};
