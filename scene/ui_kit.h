#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "localization/interface_text_id.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "scene/kit_paint.h"
#include "scene/kit_switch.h"
#include "themes/theme_color_type.h"

class UIScreenFlow;

namespace platform {
class GameObject;
}

// The building blocks of every panel on the 1080 x 1920 canvas: labels, icons (Material Design
// names drawn with the "icons" font), rounded buttons, cards, the balance pill, list rows with a
// switch or a chevron, and the click handlers that reach the screen flow.
// Each part is painted in what its builder names: a theme role, which the part keeps so every
// theme switch repaints it, or a colour of its own.
class UiKit {
public:
    // The light theme's colours, for parts that keep them in every theme.
    static constexpr platform::Color kBackground = platform::Color::FromHex(0xF3F5FA);
    static constexpr platform::Color kSurface = platform::Color::FromHex(0xFFFFFF);
    static constexpr platform::Color kPrimary = platform::Color::FromHex(0x3B6FE0);
    static constexpr platform::Color kPrimarySoft = platform::Color::FromHex(0xE6EDFC);
    static constexpr platform::Color kText = platform::Color::FromHex(0x1F2937);
    static constexpr platform::Color kMuted = platform::Color::FromHex(0x6B7280);
    static constexpr platform::Color kDivider = platform::Color::FromHex(0xE3E7EF);
    static constexpr platform::Color kGold = platform::Color::FromHex(0xF5B700);
    static constexpr platform::Color kStarEmpty = platform::Color::FromHex(0xDCE1EA);
    static constexpr platform::Color kDiamond = platform::Color::FromHex(0x1FB5EE);
    static constexpr platform::Color kDanger = platform::Color::FromHex(0xE5484D);
    static constexpr platform::Color kSuccess = platform::Color::FromHex(0x2FB36B);

    // The roles of the menus' own parts: the page, cards and rows, the accent's fill and its soft
    // shade, lines, text, muted text, and text and icons in the accent.
    static constexpr ThemeColorType kBackgroundRole = ThemeColorType::MainBackgroundColor;
    static constexpr ThemeColorType kSurfaceRole = ThemeColorType::DialogBckgColor;
    static constexpr ThemeColorType kPrimaryRole = ThemeColorType::PrimaryButtonColor;
    static constexpr ThemeColorType kPrimarySoftRole = ThemeColorType::SecondaryButtonColor;
    static constexpr ThemeColorType kDividerRole = ThemeColorType::LinesAndPasiveButtons;
    static constexpr ThemeColorType kTextRole = ThemeColorType::TermsAndConditionsTitle;
    static constexpr ThemeColorType kMutedRole = ThemeColorType::TermsAndConditionsText;
    static constexpr ThemeColorType kAccentTextRole = ThemeColorType::GameModeIcons;

    static constexpr float kHeaderHeight = 170.0f;
    static constexpr float kFooterHeight = 190.0f;

    enum class ButtonStyle { Primary, Secondary, Text, Icon };

    // Paints the object's image and text in `role` of the active theme now and on every
    // theme switch.
    static platform::GameObject* Theme(platform::GameObject* object, ThemeColorType role,
                                       float alpha = 1.0f);
    // Paints the object's image and text in `paint`: its role (as Theme) or its own colour.
    static platform::GameObject* Paint(platform::GameObject* object, KitPaint paint);

    // An empty object; with `stretch`, it covers its parent.
    static platform::GameObject* Object(platform::GameObject* parent, std::string name,
                                        bool stretch = false);
    // A filled rounded rectangle.
    static platform::GameObject* Box(platform::GameObject* parent, std::string name,
                                     platform::Vec2 anchor, platform::Vec2 size,
                                     platform::Vec2 position, KitPaint paint,
                                     float cornerRadius = 0.0f);
    static platform::GameObject* Label(
        platform::GameObject* parent, std::string name, std::string_view text, float fontSize,
        KitPaint paint, std::string_view font = "regular",
        platform::TextAlign align = platform::TextAlign::MiddleCenter);
    // A label that shows interface text `id` through its text record.
    static platform::GameObject* Label(
        platform::GameObject* parent, std::string name, InterfaceTextId id, float fontSize,
        KitPaint paint = kText, std::string_view font = "regular",
        platform::TextAlign align = platform::TextAlign::MiddleCenter);
    // Puts a TextToLocalize for `id` on the label: it shows the record's text in the face
    // its font asks for (bold, semi-bold or regular) and follows language switches.
    static void Localize(platform::GameObject* label, InterfaceTextId id);
    static platform::GameObject* Icon(platform::GameObject* parent, std::string name,
                                      std::string_view icon, float size, KitPaint paint);
    // A button with an optional icon before its label; `onClick` runs on a click.
    static platform::GameObject* Button(platform::GameObject* parent, std::string name,
                                        std::string_view label, std::string_view icon,
                                        ButtonStyle style, platform::Vec2 size,
                                        std::function<void()> onClick);
    static platform::GameObject* Button(platform::GameObject* parent, std::string name,
                                        InterfaceTextId label, std::string_view icon,
                                        ButtonStyle style, platform::Vec2 size,
                                        std::function<void()> onClick);
    // A round icon-only button; `paint` is its icon's.
    static platform::GameObject* IconButton(platform::GameObject* parent, std::string name,
                                            std::string_view icon, KitPaint paint,
                                            std::function<void()> onClick);
    // Diamond icon and a BallanceListener label ("<name>_Label").
    static platform::GameObject* BallancePill(platform::GameObject* parent, std::string name,
                                              bool isGameplayBallance = false);
    // Places `object` at `anchor` of its parent with `size`, offset by `position`.
    static void Place(platform::GameObject* object, platform::Vec2 anchor, platform::Vec2 size,
                      platform::Vec2 position = {});
    // Moves `object` to `anchor` of its parent, offset by `position`; its size stays.
    static platform::GameObject* At(platform::GameObject* object, platform::Vec2 anchor,
                                    platform::Vec2 position);
    // A vertical list that stacks its children from the top (spacing between them).
    static platform::GameObject* Column(platform::GameObject* parent, std::string name,
                                        float spacing, float padding);
    // A scrolling view over the parent with a vertical list as content ("<name>_List").
    static platform::GameObject* ScrollColumn(platform::GameObject* parent, std::string name,
                                              float spacing, float padding);
    // A paragraph of wrapped text of a given height inside a column.
    static platform::GameObject* Paragraph(platform::GameObject* parent, std::string name,
                                           std::string_view text, float fontSize, float height,
                                           KitPaint paint = kText,
                                           std::string_view font = "regular");

    static platform::GameObject* Paragraph(platform::GameObject* parent, std::string name,
                                           InterfaceTextId id, float fontSize, float height,
                                           KitPaint paint = kText,
                                           std::string_view font = "regular");

    // Adds the press-and-release scale animation to `object` unless it has one; returns it.
    static platform::GameObject* PressFeedback(platform::GameObject* object);
    // A card in the dialogs' background colour with rounded corners that does not take taps.
    static platform::GameObject* Card(platform::GameObject* parent, std::string name,
                                      platform::Vec2 size, float radius = 36.0f);
    // A heading line in a list.
    static platform::GameObject* Section(platform::GameObject* list, std::string name,
                                         InterfaceTextId entry);
    // A list row (980 wide): icon, label, optional hint under it, the switch on the right.
    static KitSwitch SwitchRow(platform::GameObject* list, std::string name, std::string_view icon,
                               InterfaceTextId label, std::optional<InterfaceTextId> hint,
                               std::function<void()> onToggle);
    // A list row that opens something: icon, label, a chevron.
    static platform::GameObject* LinkRow(platform::GameObject* list, std::string name,
                                         std::string_view icon, InterfaceTextId label,
                                         std::function<void()> onClick);
    // Runs `call` on a click of `object` (pointer handlers added when missing).
    static void OnClick(platform::GameObject* object, std::function<void()> call);
    // Runs `action` on the screen flow now, when the scene has one.
    static void WithFlow(const std::function<void(UIScreenFlow&)>& action);
    // A click handler that runs `call` on the screen flow, when the scene has one.
    static std::function<void()> FlowCall(std::function<void(UIScreenFlow&)> call);
    // Click handlers that open full screen `screen` or dialog `dialog` through the flow.
    static std::function<void()> ScreenCall(int screen);
    static std::function<void()> DialogCall(int dialog);

    UiKit() = delete;
};
