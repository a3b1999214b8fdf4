#pragma once

#include <functional>

#include "platform/event.h"
#include "platform/pointer_handlers.h"

namespace platform {

class GameObject;

// The press and release handlers a component hangs on its object's pointer events while it
// is shown. Hanging them again takes the old ones off first, so a press never runs twice.
class PressHooks {
public:
    using Handler = std::function<void(const PointerEventData&)>;

    // Gives `object` pointer handlers when it has none.
    void Attach(GameObject* object, Handler onDown, Handler onUp);
    // Takes the handlers off `object` (nothing when it is gone or has no pointer events).
    void Detach(GameObject* object);

private:
    Event<const PointerEventData&>::Id downId_ = 0;
    Event<const PointerEventData&>::Id upId_ = 0;
};

}  // namespace platform
