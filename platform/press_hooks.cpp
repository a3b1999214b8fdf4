#include "platform/press_hooks.h"

#include <utility>

#include "platform/game_object.h"

namespace platform {

void PressHooks::Attach(GameObject* object, Handler onDown, Handler onUp) {
    Detach(object);
    if (!object->pointer) {
        object->AddPointerHandlers();
    }
    downId_ = object->pointer->onDown.Subscribe(std::move(onDown));
    upId_ = object->pointer->onUp.Subscribe(std::move(onUp));
}

void PressHooks::Detach(GameObject* object) {
    if (object != nullptr && object->pointer) {
        if (downId_ != 0) {
            object->pointer->onDown.Unsubscribe(downId_);
        }
        if (upId_ != 0) {
            object->pointer->onUp.Unsubscribe(upId_);
        }
    }
    downId_ = 0;
    upId_ = 0;
}

}  // namespace platform
