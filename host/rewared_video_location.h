#pragma once

// Where a rewarded video would be asked for (the advertising front shows none).
enum class RewaredVideoLocation {
    Spinner = 0,
    LevelLost = 1,
    LevelWon = 2,
    DailySudoku = 3,
    Shop = 4,
    Gameplay_Hints = 5,
    Gameplay_Solutions = 6,
};
