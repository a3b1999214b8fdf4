#include "scene/menus_kit.h"

#include <optional>
#include <utility>

#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "themes/theme_color_object.h"
#include "widgets/simple_button_animation.h"
#include "widgets/skeleton_graphic.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = ScreensUiKit;

void MenusKit::SetText(GameObject* label, InterfaceTextId entry) {
    K::Localize(label, entry);
}

GameObject* MenusKit::Label(GameObject* parent, std::string name, InterfaceTextId entry,
                            float fontSize, Color color, std::string_view font,
                            platform::TextAlign align) {
    return K::Label(parent, std::move(name), entry, fontSize, color, font, align);
}

GameObject* MenusKit::Button(GameObject* parent, std::string name, InterfaceTextId entry,
                             std::string_view icon, Style style, Vec2 size,
                             std::function<void()> onClick) {
    GameObject* button =
        K::Button(parent, std::move(name), entry, icon, style, size, std::move(onClick));
    button->AddComponent<SimpleButtonAnimation>();
    return button;
}

GameObject* MenusKit::IconButton(GameObject* parent, std::string name, std::string_view icon,
                                 Color color, std::function<void()> onClick) {
    GameObject* button = K::IconButton(parent, std::move(name), icon, color, std::move(onClick));
    if (button->GetComponent<SimpleButtonAnimation>() == nullptr) {
        button->AddComponent<SimpleButtonAnimation>();
    }
    return button;
}

GameObject* MenusKit::Card(GameObject* parent, std::string name, Vec2 size, float radius) {
    GameObject* card = K::Object(parent, std::move(name));
    card->rect.sizeDelta = size;
    platform::Image& image = card->AddImage();
    image.color = K::kSurface;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return card;
}

GameObject* MenusKit::Section(GameObject* list, std::string name, InterfaceTextId entry) {
    GameObject* row = K::Object(list, name);
    row->rect.sizeDelta = {980.0f, 90.0f};
    GameObject* label = Label(row, name + "_Label", entry, 36.0f, K::kMuted, "semibold",
                              platform::TextAlign::LowerLeft);
    label->rect.Stretch(30.0f, 30.0f, 10.0f, 0.0f);
    return row;
}

namespace {

// "On" or "Off" stands right-aligned in this width left of the switch; a switch row's label and
// hint end where it begins.
constexpr float kSwitchWordWidth = 140.0f;
constexpr float kSwitchTextWidth = 620.0f - 110.0f;

// `textWidth` is the room for the label and the hint, from their left edge.
GameObject* RowBase(GameObject* list, const std::string& name, std::string_view icon,
                    InterfaceTextId label, std::optional<InterfaceTextId> hint,
                    float textWidth = 620.0f) {
    const float height = hint.has_value() ? 150.0f : 124.0f;
    GameObject* row = K::Object(list, name);
    row->rect.sizeDelta = {980.0f, height};
    platform::Image& image = row->AddImage();
    image.color = K::kSurface;
    image.cornerRadius = 30.0f;
    GameObject* i = K::Icon(row, name + "_Icon", icon, 54.0f, K::kPrimary);
    i->rect.Place({0.0f, 0.5f}, {80.0f, 80.0f}, {70.0f, 0.0f});
    GameObject* l = MenusKit::Label(row, name + "_Label", label, 40.0f, K::kText, "semibold",
                                    platform::TextAlign::MiddleLeft);
    const float textX = 130.0f + textWidth * 0.5f;
    l->rect.Place({0.0f, 0.5f}, {textWidth, 60.0f}, {textX, hint.has_value() ? 22.0f : 0.0f});
    if (hint.has_value()) {
        GameObject* h = MenusKit::Label(row, name + "_Hint", *hint, 30.0f, K::kMuted, "regular",
                                        platform::TextAlign::MiddleLeft);
        h->rect.Place({0.0f, 0.5f}, {textWidth, 44.0f}, {textX, -30.0f});
    }
    return row;
}

// The two looks of a switch: a filled track with the knob right and "On" beside it, a grey
// one with the knob left and "Off" beside it.
GameObject* SwitchLook(GameObject* row, const std::string& name, bool on) {
    GameObject* track = K::Box(row, name, {1.0f, 0.5f}, {140.0f, 76.0f}, {-110.0f, 0.0f},
                               on ? K::kPrimary : K::kDivider, 38.0f);
    K::Theme(track, on ? ThemeColorType::SettingsBarOnColor : ThemeColorType::SettingsBarOffColor);
    GameObject* knob = K::Box(track, name + "_Knob", {on ? 1.0f : 0.0f, 0.5f}, {60.0f, 60.0f},
                              {on ? -38.0f : 38.0f, 0.0f}, Color::White(), 30.0f);
    knob->image->sprite = "circle";
    K::Theme(knob, ThemeColorType::SettingsBarCircle);
    GameObject* word =
        MenusKit::Label(track, row->name + (on ? "_OnText" : "_OffText"),
                        on ? InterfaceTextId::On : InterfaceTextId::Off, 34.0f,
                        on ? K::kPrimary : K::kMuted, "semibold", platform::TextAlign::MiddleRight);
    word->rect.Place({0.5f, 0.5f}, {kSwitchWordWidth, 60.0f}, {-160.0f, 0.0f});
    return track;
}

}  // namespace

MenusSwitch MenusKit::SwitchRow(GameObject* list, std::string name, std::string_view icon,
                                InterfaceTextId label, std::optional<InterfaceTextId> hint,
                                std::function<void()> onToggle) {
    MenusSwitch s;
    s.row = RowBase(list, name, icon, label, hint, kSwitchTextWidth);
    s.active = SwitchLook(s.row, name + "_On", true);
    s.passive = SwitchLook(s.row, name + "_Off", false);
    s.onText = s.active->FindChild(name + "_OnText");
    s.offText = s.passive->FindChild(name + "_OffText");
    s.passive->SetActive(false);
    OnClick(s.row, std::move(onToggle));
    return s;
}

GameObject* MenusKit::LinkRow(GameObject* list, std::string name, std::string_view icon,
                              InterfaceTextId label, std::function<void()> onClick) {
    GameObject* row = RowBase(list, name, icon, label, std::nullopt);
    GameObject* chevron = K::Icon(row, name + "_Chevron", "chevron_right", 56.0f, K::kMuted);
    chevron->rect.Place({1.0f, 0.5f}, {80.0f, 80.0f}, {-70.0f, 0.0f});
    OnClick(row, std::move(onClick));
    row->AddComponent<SimpleButtonAnimation>()->scaleRatio = 0.02f;
    return row;
}

void MenusKit::OnClick(GameObject* object, std::function<void()> call) {
    if (!object->pointer) {
        object->AddPointerHandlers();
    }
    if (call) {
        object->pointer->onClick.Subscribe(
            [c = std::move(call)](const platform::PointerEventData&) { c(); });
    }
}

std::function<void()> MenusKit::FlowCall(std::function<void(UIScreenFlow&)> call) {
    return [c = std::move(call)] {
        if (UIScreenFlow* flow = UIScreenFlow::Find()) {
            c(*flow);
        }
    };
}

namespace {

std::optional<ThemeColorType> ImageRole(const Color& c) {
    if (c == K::kSurface) {
        return ThemeColorType::DialogBckgColor;
    }
    if (c == K::kBackground) {
        return ThemeColorType::MainBackgroundColor;
    }
    if (c == K::kPrimary) {
        return ThemeColorType::PrimaryButtonColor;
    }
    if (c == K::kPrimarySoft) {
        return ThemeColorType::SecondaryButtonColor;
    }
    if (c == K::kDivider) {
        return ThemeColorType::LinesAndPasiveButtons;
    }
    return std::nullopt;
}

std::optional<ThemeColorType> TextRole(const Color& c) {
    if (c == K::kText) {
        return ThemeColorType::TermsAndConditionsTitle;
    }
    if (c == K::kMuted) {
        return ThemeColorType::TermsAndConditionsText;
    }
    if (c == K::kPrimary) {
        return ThemeColorType::GameModeIcons;
    }
    return std::nullopt;
}

}  // namespace

void MenusKit::ThemeSubtree(GameObject* root) {
    // The mascot keeps its own colours (white eyes are not a surface), and so do the theme
    // choice's swatches, which show the themes themselves.
    if (root == nullptr || root->GetComponent<SkeletonGraphic>() != nullptr ||
        root->name.ends_with(kFixedColours)) {
        return;
    }
    if (root->GetComponent<ThemeColorObject>() == nullptr) {
        std::optional<ThemeColorType> role;
        if (root->image && !root->text) {
            role = ImageRole(root->image->color);
        } else if (root->text && !root->image) {
            role = TextRole(root->text->color);
        }
        if (role) {
            K::Theme(root, *role);
        }
    }
    for (const auto& child : root->children()) {
        ThemeSubtree(child.get());
    }
}
