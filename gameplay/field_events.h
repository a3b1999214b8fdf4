#pragma once

#include "platform/component.h"
#include "platform/press_hooks.h"

class FieldController;

// The press target of a cell (on the cell's background square, two levels below the cell).
// One press gives one tap, however long it is held.
class FieldEvents : public platform::Component {
public:
    FieldController* selectedField = nullptr;
    bool pointerDown = false;

    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown();
    void OnPointerUp();

private:
    platform::PressHooks hooks_;
};
