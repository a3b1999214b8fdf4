#pragma once

#include <string>

namespace platform {
class GameObject;
}

// One dialog of DialogController's list: its root, the rectangle that slides and the dimming
// background behind it.
struct Dialogs {
    std::string dialogName;
    platform::GameObject* dialog = nullptr;
    platform::GameObject* dialogHolder_animated = nullptr;
    platform::GameObject* animatedBackground = nullptr;  // carries the Image that dims
    bool isSelectModeDialog = false;
    bool isRate3Dialog = false;
    bool isRate2Dialog = false;
    bool isRate1Dialog = false;
    bool isUseSolutionDialog = false;
};
