#pragma once

// Where an avatar stands; each screen that shows one asks for its pose by this number.
enum class CharacterLocations {
    MainMenu = 0,
    SplashScreen = 1,
    LevelLost = 2,
    LevelWon1 = 3,
    LevelWon2 = 4,
    LevelWon3 = 5,
    DailyReady = 6,
    DailyCompleted = 7,
};
