#pragma once

#include <vector>

#include "platform/component.h"

namespace platform {
class GameObject;
struct RectTransform;
}  // namespace platform

// Keeps a panel's top clear of a display's cut-out: on a display whose safe area is shorter
// than the display, or on an old tall one, the panel's top edge moves 100 units below its
// parent's top.
class SafeArea : public platform::Component {
public:
    static constexpr float kTopInset = 100.0f;
    static constexpr int kNotchApiLevel = 27;  // above it the system reports cut-outs itself
    static constexpr float kTallAspect = 2.0f;

    platform::RectTransform* thisPanel = nullptr;  // its own rectangle when left empty
    std::vector<platform::GameObject*> skipTutButtons;
    bool isTutorialScreen = false;

    void Start() override;

    void Refresh();
    void ApplySafeArea();
    bool IsOldAndBig() const;
    // The host's Android version number; -1 (logged) when the host has none, as a desktop.
    static int getSDKInt();

private:
    platform::RectTransform* Panel();
};
