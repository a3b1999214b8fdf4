#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace platform {
class GameObject;
}

// One number pad button: its value's label on an enabled and a disabled face, the count of
// copies still to place, and the underline of the held or chosen number.
class NumberSelection : public platform::Component {
public:
    platform::GameObject* myText = nullptr;          // label on the enabled face
    platform::GameObject* myInactiveText = nullptr;  // label on the disabled face
    platform::GameObject* countText = nullptr;
    std::int32_t myValue = 0;                      // note index (value - 1)
    platform::GameObject* selectionObj = nullptr;  // the underline
    platform::GameObject* activeObj = nullptr;
    platform::GameObject* inactiveObj = nullptr;
    platform::GameObject* countAndHideObj = nullptr;
    platform::GameObject* noCountObj = nullptr;
    // Its click reaches ClickedOnMe. Left empty when a press-and-hold component drives the
    // button through SelectMe, so one press never enters twice.
    platform::GameObject* realButtonObj = nullptr;
    bool numberEnabled = true;

    void Start() override;
    void OnDestroy() override;

    void SetButton(const std::string& text, int value);
    void RefreshButton();
    void SetCount(int count);
    void ClickedOnMe();
    void SelectMe();
    void DeselectMe();
    void ColorNumberTexts(float alphaValue);
    void SetButtonsListeners() { DeselectMe(); }

    bool IsSelected() const;

private:
    platform::GameObject* listenedButton_ = nullptr;
    int clickId_ = 0;
};
