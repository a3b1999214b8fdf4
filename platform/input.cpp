#include "platform/input.h"

namespace platform {

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && mouseButtons_[static_cast<size_t>(button)];
}

void Input::SetMouseButton(int button, bool pressed) {
    if (button >= 0 && button < 3) {
        mouseButtons_[static_cast<size_t>(button)] = pressed;
    }
}

void Input::PressKey(KeyCode key) {
    if (!held_[Index(key)]) {
        down_[Index(key)] = true;
    }
    held_[Index(key)] = true;
}

void Input::ReleaseKey(KeyCode key) {
    if (held_[Index(key)] || !down_[Index(key)]) {
        up_[Index(key)] = true;
    }
    held_[Index(key)] = false;
}

void Input::EndFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseScrollDelta_ = {};
    for (auto it = touches_.begin(); it != touches_.end();) {
        if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
            it = touches_.erase(it);
        } else {
            it->phase = TouchPhase::Stationary;
            it->deltaPosition = {};
            ++it;
        }
    }
}

void Input::Reset() {
    touches_.clear();
    mousePosition_ = {};
    mouseScrollDelta_ = {};
    mouseButtons_.fill(false);
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
}

}  // namespace platform
