#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "themes/themes_so.h"

// Holds the five themes, switches the active one at once across the interface and the board,
// and remembers the choice under "ActiveTheme".
class ThemeController : public platform::Component {
public:
    static constexpr std::string_view kActiveThemeKey = "ActiveTheme";
    static constexpr float kInstanceCreatedDelay = 1.0f;

    static inline ThemeController* instance = nullptr;

    // Never empty once the controller is awake: the stored theme (or theme 0) is picked
    // there, so nothing that paints before Start sees no theme.
    std::shared_ptr<const ThemesSO> activeTheme;
    // By index: 0 white, 1 brown, 2 purple, 3 dark, 4 black. Empty at Awake means the five
    // built-in themes.
    std::vector<std::shared_ptr<const ThemesSO>> allThemes;
    platform::Event<> themeChanged;
    std::int32_t themeIndex = 0;
    // The A, D, F and G keys switch themes; read once at Awake from the developer setting.
    bool developerKeysOn = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // An index outside the list is refused with an error; nothing changes.
    void SwitchTheme(int index);
    std::int32_t GetActiveThemeIndex() const { return themeIndex; }
};
