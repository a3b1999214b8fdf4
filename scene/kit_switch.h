#pragma once

namespace platform {
class GameObject;
}

// A settings row with an on/off switch: the row takes the tap, `active` and `passive` are the
// two looks of the switch (one shown at a time), each with its word ("On", "Off") beside it.
struct KitSwitch {
    platform::GameObject* row = nullptr;
    platform::GameObject* active = nullptr;
    platform::GameObject* passive = nullptr;
    platform::GameObject* onText = nullptr;
    platform::GameObject* offText = nullptr;
};
