#pragma once

#include <vector>

#include "navigation/footer_navigation.h"

class FullScreenController;

namespace platform {
class GameObject;
}

// The shared header (buttons and titles over each screen's own header band) and the footer
// with its four tabs.
class ScreensChrome {
public:
    // Builds "StaticHeader" under `parent` and wires its objects into `controller`.
    static platform::GameObject* BuildHeader(platform::GameObject* parent,
                                             FullScreenController& controller);
    // Builds "StaticFooter" under `parent`, wires it into `controller` and returns the tabs
    // in tab order.
    static platform::GameObject* BuildFooter(platform::GameObject* parent,
                                             FullScreenController& controller,
                                             std::vector<FooterNavigation>& tabs);

    ScreensChrome() = delete;
};
