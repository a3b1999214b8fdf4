#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "localization/interface_text_id.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "scene/menus_switch.h"
#include "scene/screens_ui_kit.h"

class UIScreenFlow;

namespace platform {
class GameObject;
}

// The menus' building blocks on top of the screens' kit: labels from the interface text records,
// buttons that give press feedback, cards, section headings, switch rows and link rows.
class MenusKit {
public:
    using Style = ScreensUiKit::ButtonStyle;

    // The text of `entry` on `label`, through its text record.
    static void SetText(platform::GameObject* label, InterfaceTextId entry);
    static platform::GameObject* Label(
        platform::GameObject* parent, std::string name, InterfaceTextId entry, float fontSize,
        platform::Color color = ScreensUiKit::kText, std::string_view font = "regular",
        platform::TextAlign align = platform::TextAlign::MiddleCenter);
    // A kit button with the press-and-release scale animation.
    static platform::GameObject* Button(platform::GameObject* parent, std::string name,
                                        InterfaceTextId entry, std::string_view icon, Style style,
                                        platform::Vec2 size, std::function<void()> onClick);
    static platform::GameObject* IconButton(platform::GameObject* parent, std::string name,
                                            std::string_view icon, platform::Color color,
                                            std::function<void()> onClick);
    // A white rounded card that does not take taps.
    static platform::GameObject* Card(platform::GameObject* parent, std::string name,
                                      platform::Vec2 size, float radius = 36.0f);
    // A heading line in a list.
    static platform::GameObject* Section(platform::GameObject* list, std::string name,
                                         InterfaceTextId entry);
    // A list row (980 wide): icon, label, optional hint under it, the switch on the right.
    static MenusSwitch SwitchRow(platform::GameObject* list, std::string name,
                                 std::string_view icon, InterfaceTextId label,
                                 std::optional<InterfaceTextId> hint,
                                 std::function<void()> onToggle);
    // A list row that opens something: icon, label, a chevron.
    static platform::GameObject* LinkRow(platform::GameObject* list, std::string name,
                                         std::string_view icon, InterfaceTextId label,
                                         std::function<void()> onClick);
    // Runs `call` on a click of `object` (pointer handlers added when missing).
    static void OnClick(platform::GameObject* object, std::function<void()> call);

    // Objects whose name ends with this keep their colours, their subtree included.
    static constexpr std::string_view kFixedColours = "_Swatch";

    // Gives every image and label under `root` that has no colour role yet the role of its
    // light-theme colour (surfaces, background, accent, soft accent, lines, text, muted
    // text), so the theme repaints it; other colours (gold, hearts) and the mascot stay.
    static void ThemeSubtree(platform::GameObject* root);

    // A click handler that runs `call` on the screen flow, when the scene has one.
    static std::function<void()> FlowCall(std::function<void(UIScreenFlow&)> call);

    MenusKit() = delete;
};
