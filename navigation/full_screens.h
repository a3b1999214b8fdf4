#pragma once

#include <string>

namespace platform {
class GameObject;
}

// One full screen of FullScreenController's list and the header and footer it wants.
struct FullScreens {
    std::string screenName;
    platform::GameObject* fullScreen = nullptr;
    bool activeScreen = false;
    bool haveHeader = false;
    bool haveFooter = false;
    bool settingsButtonRight = false;
    bool ballanceActive = false;  // kept for the scene's readers; the header does not use it
    bool homeButton = false;
    bool backButton = false;
    bool settingsButton = false;
    bool mainSudokuTitle = false;
    bool dailyPuzzleTitle = false;
    bool freeGiftTitle = false;
    bool shopTitle = false;
    bool vanityTitle = false;
    bool adTitle = false;
    bool settingsTitle = false;
    bool buttonHolderActive = false;
    bool nativeHolderActive = false;
    bool isGamepalyUI = false;
    bool isNative = false;
};
