#pragma once

#include "platform/event.h"
#include "platform/geometry.h"

namespace platform {

class GameObject;

struct PointerEventData {
    Vec2 position;      // reference-canvas units
    int pointerId = 0;  // 0 the mouse or first finger
    GameObject* target = nullptr;
};

// Pointer events of one object. A click is a release over the object that took the press.
struct PointerHandlers {
    bool interactable = true;
    Event<const PointerEventData&> onDown;
    Event<const PointerEventData&> onUp;
    Event<const PointerEventData&> onClick;
    Event<const PointerEventData&> onEnter;
    Event<const PointerEventData&> onExit;
};

}  // namespace platform
