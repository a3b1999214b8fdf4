#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/pointer_handlers.h"
#include "platform/press_hooks.h"

namespace platform {
class GameObject;
}

// Press-and-hold on a number pad button. In number-first mode a press clears the number
// focus, and after 0.5 s of holding the focus builds up: the button's face grows, the fill
// ring fills over `requiredHoldTime`, and once full the button raises `onLongClick` with
// multiple entries switched on. Every release raises `onLongClick` once more; in cell-first
// mode that is all the button does.
class LongClickButton : public platform::Component {
public:
    static constexpr float kFocusDelay = 0.5f;
    static constexpr float kFocusedScale = 1.2f;

    bool pointerDown = false;
    bool enableFocus = false;
    float pointerDownTimer = 0.0f;  // seconds held since the focus built up
    float requiredHoldTime = 0.4f;
    platform::Event<> onLongClick;
    platform::GameObject* fillImage = nullptr;  // its image's fill amount shows the hold

    void OnPointerDown(const platform::PointerEventData& eventData);
    void OnPointerUp(const platform::PointerEventData& eventData);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool NumberFirstMode();
    void Reset();
    void SetFaceScale(float scale);
    void SetFill(float amount, bool shown);

    platform::PressHooks hooks_;
};
