#pragma once

#include <cstdint>
#include <vector>

#include "records/board_type.h"

// Configuration record of a room: which aids it allows and which boards it offers; nothing
// in play reads it.
class SudokuRoomSettingsSO {
public:
    std::int32_t levelDuration = 180;
    bool hintAllowed = true;
    bool magicEyeAllowed = true;
    bool quickPickAllowed = false;
    bool cellCheckAllowed = true;
    bool magicLampAllowed = true;
    std::vector<BoardType> boardTypes;
};
