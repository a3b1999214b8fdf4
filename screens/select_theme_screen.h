#pragma once

#include <vector>

#include "platform/component.h"

namespace platform {
class GameObject;
}

// The theme choice: a tick beside the active theme; a tap switches the theme at once.
class SelectThemeScreen : public platform::Component {
public:
    std::vector<platform::GameObject*> checkmarks;  // by theme index

    void OnEnable() override;
    void ToggleThemeOnButtonClick(int theme);

private:
    void MarkTheme(int theme);
};
