#include "frontend/input_mapper.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/scene.h"

namespace frontend {

using platform::Input;
using platform::KeyCode;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;

KeyCode InputMapper::MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_KP_0:
            return KeyCode::Alpha0;
        case SDLK_KP_1:
            return KeyCode::Alpha1;
        case SDLK_KP_2:
            return KeyCode::Alpha2;
        case SDLK_KP_3:
            return KeyCode::Alpha3;
        case SDLK_KP_4:
            return KeyCode::Alpha4;
        case SDLK_KP_5:
            return KeyCode::Alpha5;
        case SDLK_KP_6:
            return KeyCode::Alpha6;
        case SDLK_KP_7:
            return KeyCode::Alpha7;
        case SDLK_KP_8:
            return KeyCode::Alpha8;
        case SDLK_KP_9:
            return KeyCode::Alpha9;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
        case SDLK_KP_PERIOD:
            return KeyCode::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        default:
            return KeyCode::None;
    }
}

void InputMapper::BeginFrame() {
    pressedThisFrame_.clear();
    std::vector<KeyCode> releases;
    releases.swap(deferredReleases_);
    for (KeyCode key : releases) {
        Input::ReleaseKey(key);
    }
}

void InputMapper::Key(KeyCode key, bool down, bool repeat) {
    if (key == KeyCode::None) {
        return;
    }
    if (down) {
        if (repeat) {
            // Held arrows step again: one release and press edge per repeat.
            if (key == KeyCode::UpArrow || key == KeyCode::DownArrow || key == KeyCode::LeftArrow ||
                key == KeyCode::RightArrow) {
                Input::ReleaseKey(key);
                Input::PressKey(key);
            }
            return;
        }
        std::erase(deferredReleases_, key);
        Input::PressKey(key);
        pressedThisFrame_.push_back(key);
        return;
    }
    if (std::find(pressedThisFrame_.begin(), pressedThisFrame_.end(), key) !=
        pressedThisFrame_.end()) {
        if (std::find(deferredReleases_.begin(), deferredReleases_.end(), key) ==
            deferredReleases_.end()) {
            deferredReleases_.push_back(key);
        }
        return;
    }
    Input::ReleaseKey(key);
}

void InputMapper::MouseMove(Vec2 canvas) {
    Input::SetMousePosition(canvas);
    if (scene_ != nullptr && mouseDown_) {
        scene_->PointerMove(canvas, 0);
    }
}

void InputMapper::MouseButton(int button, bool down, Vec2 canvas) {
    Input::SetMousePosition(canvas);
    Input::SetMouseButton(button, down);
    if (button != 0 || scene_ == nullptr) {
        return;
    }
    if (down) {
        mouseDown_ = true;
        scene_->PointerDown(canvas, 0);
    } else if (mouseDown_) {
        mouseDown_ = false;
        scene_->PointerUp(canvas, 0);
    }
}

void InputMapper::Wheel(Vec2 delta) {
    Input::AddScroll(delta);
    if (scene_ != nullptr) {
        scene_->Scroll(Input::mousePosition(), delta);
    }
}

int InputMapper::PointerFor(SDL_FingerID finger, bool create) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == finger + 1) {
            return static_cast<int>(i) + 1;
        }
    }
    if (!create) {
        return -1;
    }
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == 0) {
            fingers_[i] = finger + 1;
            return static_cast<int>(i) + 1;
        }
    }
    fingers_.push_back(finger + 1);
    return static_cast<int>(fingers_.size());
}

namespace {
std::vector<Touch> CurrentTouches() {
    std::vector<Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) {
        touches.push_back(Input::GetTouch(i));
    }
    return touches;
}
}  // namespace

void InputMapper::FingerDown(SDL_FingerID finger, Vec2 canvas) {
    int pointer = PointerFor(finger, true);
    std::vector<Touch> touches = CurrentTouches();
    std::erase_if(touches, [pointer](const Touch& t) { return t.fingerId == pointer - 1; });
    touches.push_back({pointer - 1, canvas, {0, 0}, TouchPhase::Began});
    Input::SetTouches(std::move(touches));
    if (scene_ != nullptr) {
        scene_->PointerDown(canvas, pointer);
    }
}

void InputMapper::FingerMove(SDL_FingerID finger, Vec2 canvas) {
    int pointer = PointerFor(finger, false);
    if (pointer < 0) {
        return;
    }
    std::vector<Touch> touches = CurrentTouches();
    for (Touch& t : touches) {
        if (t.fingerId == pointer - 1) {
            t.deltaPosition += canvas - t.position;
            t.position = canvas;
            if (t.phase != TouchPhase::Began) {
                t.phase = TouchPhase::Moved;
            }
        }
    }
    Input::SetTouches(std::move(touches));
    if (scene_ != nullptr) {
        scene_->PointerMove(canvas, pointer);
    }
}

void InputMapper::FingerUp(SDL_FingerID finger, Vec2 canvas, bool cancelled) {
    int pointer = PointerFor(finger, false);
    if (pointer < 0) {
        return;
    }
    fingers_[static_cast<std::size_t>(pointer - 1)] = 0;
    std::vector<Touch> touches = CurrentTouches();
    for (Touch& t : touches) {
        if (t.fingerId == pointer - 1) {
            t.deltaPosition += canvas - t.position;
            t.position = canvas;
            t.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        }
    }
    Input::SetTouches(std::move(touches));
    if (scene_ != nullptr) {
        scene_->PointerUp(canvas, pointer);
    }
}

bool InputMapper::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                MouseMove(view_.WindowToCanvas(
                    {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                return true;  // the finger events carry it
            }
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            if (button >= 0) {
                MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                            view_.WindowToCanvas(
                                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            float x = e.wheel.preciseX;
            float y = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                x = -x;
                y = -y;
            }
            Wheel({x, y});
            return true;
        }
        case SDL_FINGERDOWN:
            FingerDown(e.tfinger.fingerId, view_.NormalizedToCanvas({e.tfinger.x, e.tfinger.y}));
            return true;
        case SDL_FINGERMOTION:
            FingerMove(e.tfinger.fingerId, view_.NormalizedToCanvas({e.tfinger.x, e.tfinger.y}));
            return true;
        case SDL_FINGERUP:
            FingerUp(e.tfinger.fingerId, view_.NormalizedToCanvas({e.tfinger.x, e.tfinger.y}));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
            return true;
        default:
            return false;
    }
}

}  // namespace frontend
