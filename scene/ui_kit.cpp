#include "scene/ui_kit.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "economy/ballance_listener.h"
#include "gameplay/board_theme.h"
#include "localization/interface_texts.h"
#include "localization/text_to_localize.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "themes/theme_color_object.h"
#include "themes/themes_so.h"
#include "widgets/simple_button_animation.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = UiKit;

GameObject* UiKit::Theme(GameObject* object, ThemeColorType role, float alpha) {
    Color c = BoardTheme::Active().GetColor(role);
    c.a = alpha;
    if (object->image) {
        object->image->color = c;
    }
    if (object->text) {
        object->text->color = c;
    }
    auto* themed = object->AddComponent<ThemeColorObject>();
    themed->colorType = role;
    themed->alpha = alpha;
    return object;
}

GameObject* UiKit::Paint(GameObject* object, KitPaint paint) {
    if (paint.role()) {
        return Theme(object, *paint.role());
    }
    if (object->image) {
        object->image->color = paint.own();
    }
    if (object->text) {
        object->text->color = paint.own();
    }
    return object;
}

GameObject* UiKit::Object(GameObject* parent, std::string name, bool stretch) {
    GameObject* object = parent->AddChild(std::move(name));
    if (stretch) {
        object->rect.Stretch();
    }
    return object;
}

void UiKit::Place(GameObject* object, Vec2 anchor, Vec2 size, Vec2 position) {
    object->rect.Place(anchor, size, position);
}

GameObject* UiKit::At(GameObject* object, Vec2 anchor, Vec2 position) {
    object->rect.anchorMin = object->rect.anchorMax = anchor;
    object->rect.anchoredPosition = position;
    return object;
}

GameObject* UiKit::Box(GameObject* parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position,
                       KitPaint paint, float cornerRadius) {
    GameObject* box = Object(parent, std::move(name));
    box->rect.Place(anchor, size, position);
    platform::Image& image = box->AddImage();
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return Paint(box, paint);
}

GameObject* UiKit::Label(GameObject* parent, std::string name, std::string_view text,
                         float fontSize, KitPaint paint, std::string_view font,
                         platform::TextAlign align) {
    GameObject* label = Object(parent, std::move(name));
    label->rect.sizeDelta = {900.0f, fontSize * 1.6f};
    platform::Text& t = label->AddText();
    t.text = std::string(text);
    t.fontSize = fontSize;
    t.font = std::string(font);
    t.alignment = align;
    t.bestFit = true;
    t.minFontSize = fontSize * 0.6f;
    return Paint(label, paint);
}

GameObject* UiKit::Label(GameObject* parent, std::string name, InterfaceTextId id, float fontSize,
                         KitPaint paint, std::string_view font, platform::TextAlign align) {
    GameObject* label =
        Label(parent, std::move(name), InterfaceTexts::Text(id), fontSize, paint, font, align);
    Localize(label, id);
    return label;
}

void UiKit::Localize(GameObject* label, InterfaceTextId id) {
    TextToLocalize::Attach(label, InterfaceTexts::Record(id));
}

GameObject* UiKit::Icon(GameObject* parent, std::string name, std::string_view icon, float size,
                        KitPaint paint) {
    GameObject* object = Object(parent, std::move(name));
    object->rect.sizeDelta = {size * 1.2f, size * 1.2f};
    platform::Text& t = object->AddText();
    t.text = std::string(icon);
    t.font = "icons";
    t.fontSize = size;
    t.wrap = false;
    return Paint(object, paint);
}

GameObject* UiKit::Button(GameObject* parent, std::string name, std::string_view label,
                          std::string_view icon, ButtonStyle style, Vec2 size,
                          std::function<void()> onClick) {
    GameObject* button = Object(parent, name);
    button->rect.sizeDelta = size;
    platform::Image& image = button->AddImage();
    image.cornerRadius = size.y * 0.5f;
    Color fg = kPrimary;
    ThemeColorType fgRole = ThemeColorType::ActiveColor;
    switch (style) {
        case ButtonStyle::Primary:
            Theme(button, ThemeColorType::PrimaryButtonColor);
            fg = Color::White();
            fgRole = ThemeColorType::PrimaryButtonText;
            break;
        case ButtonStyle::Secondary:
            Theme(button, ThemeColorType::SecondaryButtonColor);
            fgRole = ThemeColorType::SecundaryButtonText;
            break;
        case ButtonStyle::Text:
        case ButtonStyle::Icon:
            image.color = Color::Clear();
            break;
    }
    const float fontSize = size.y >= 140.0f ? 48.0f : 42.0f;
    const bool hasLabel = !label.empty();
    const bool hasIcon = !icon.empty();
    // Icon and label side by side, centred together.
    const float iconSize = fontSize * 1.25f;
    const float labelWidth =
        hasLabel ? std::min(size.x - 80.0f - (hasIcon ? iconSize + 20.0f : 0.0f),
                            static_cast<float>(label.size()) * fontSize * 0.62f + 20.0f)
                 : 0.0f;
    const float total =
        (hasIcon ? iconSize : 0.0f) + (hasIcon && hasLabel ? 20.0f : 0.0f) + labelWidth;
    float x = -total * 0.5f;
    if (hasIcon) {
        GameObject* i = Theme(Icon(button, name + "_Icon", icon, iconSize, fg), fgRole);
        i->rect.anchoredPosition = {x + iconSize * 0.5f, 0.0f};
        x += iconSize + (hasLabel ? 20.0f : 0.0f);
    }
    if (hasLabel) {
        GameObject* l =
            Theme(Label(button, name + "_Label", label, fontSize, fg, "semibold"), fgRole);
        l->rect.sizeDelta = {labelWidth, size.y};
        l->rect.anchoredPosition = {x + labelWidth * 0.5f, 0.0f};
        l->text->wrap = false;
    }
    platform::PointerHandlers& pointer = button->AddPointerHandlers();
    if (onClick) {
        pointer.onClick.Subscribe(
            [call = std::move(onClick)](const platform::PointerEventData&) { call(); });
    }
    button->AddComponent<SimpleButtonAnimation>();
    return button;
}

GameObject* UiKit::Button(GameObject* parent, std::string name, InterfaceTextId label,
                          std::string_view icon, ButtonStyle style, Vec2 size,
                          std::function<void()> onClick) {
    GameObject* button =
        Button(parent, name, InterfaceTexts::Text(label), icon, style, size, std::move(onClick));
    GameObject* text = button->FindChild(name + "_Label");
    if (text != nullptr && text->text) {
        // The label was sized to its English text; a translation may take the room up to the
        // button's rounded end (and only then shrinks). Beside an icon it starts where the
        // English text starts and runs to the right.
        const float inner = size.x * 0.5f - size.y * 0.2f;
        platform::RectTransform& r = text->rect;
        if (button->FindChild(name + "_Icon") != nullptr) {
            const float left = r.anchoredPosition.x - r.sizeDelta.x * 0.5f + 8.0f;
            const float width = std::max(r.sizeDelta.x - 8.0f, inner - left);
            r.sizeDelta.x = width;
            r.anchoredPosition.x = left + width * 0.5f;
            text->text->alignment = platform::TextAlign::MiddleLeft;
        } else {
            r.sizeDelta.x = std::max(r.sizeDelta.x, inner * 2.0f);
            r.anchoredPosition.x = 0.0f;
        }
    }
    Localize(text, label);
    return button;
}

GameObject* UiKit::IconButton(GameObject* parent, std::string name, std::string_view icon,
                              KitPaint paint, std::function<void()> onClick) {
    GameObject* button = Object(parent, name);
    button->rect.sizeDelta = {120.0f, 120.0f};
    platform::Image& image = button->AddImage();
    image.color = Color::Clear();
    image.sprite = "circle";
    Icon(button, name + "_Icon", icon, 64.0f, paint);
    platform::PointerHandlers& pointer = button->AddPointerHandlers();
    if (onClick) {
        pointer.onClick.Subscribe(
            [call = std::move(onClick)](const platform::PointerEventData&) { call(); });
    }
    return button;
}

GameObject* UiKit::BallancePill(GameObject* parent, std::string name, bool isGameplayBallance) {
    GameObject* pill = Object(parent, name);
    pill->rect.sizeDelta = {250.0f, 88.0f};
    platform::Image& image = pill->AddImage();
    image.cornerRadius = 44.0f;
    image.raycastTarget = false;
    Theme(pill, ThemeColorType::DiamondHeaderBar);
    GameObject* icon = Icon(pill, name + "_Icon", "diamond", 50.0f, kDiamond);
    icon->rect.anchoredPosition = {-80.0f, 0.0f};
    GameObject* label =
        Label(pill, name + "_Label", "0", 44.0f, kText, "bold", platform::TextAlign::MiddleLeft);
    label->rect.sizeDelta = {150.0f, 80.0f};
    label->rect.anchoredPosition = {30.0f, 0.0f};
    Theme(label, ThemeColorType::DiamondsText);
    label->AddComponent<BallanceListener>()->isGameplayBallance = isGameplayBallance;
    return pill;
}

namespace {

// Stacks the children of `list` from the top, as wide as the list.
void StackFromTop(GameObject* list, float spacing, float padding) {
    platform::LayoutGroup& layout = list->AddLayoutGroup();
    layout.kind = platform::LayoutKind::Vertical;
    layout.spacing = spacing;
    layout.padding = {padding, padding, padding, padding};
    layout.childAlignment = {0.5f, 1.0f};
    layout.controlChildWidth = true;
}

}  // namespace

GameObject* UiKit::Column(GameObject* parent, std::string name, float spacing, float padding) {
    GameObject* column = Object(parent, std::move(name), true);
    StackFromTop(column, spacing, padding);
    return column;
}

GameObject* UiKit::ScrollColumn(GameObject* parent, std::string name, float spacing,
                                float padding) {
    GameObject* view = Object(parent, name, true);
    view->clipChildren = true;
    platform::Image& hit = view->AddImage();  // takes the drags between the rows
    hit.color = Color::Clear();
    GameObject* list = Object(view, name + "_List");
    list->rect.anchorMin = {0.0f, 1.0f};
    list->rect.anchorMax = {1.0f, 1.0f};
    list->rect.pivot = {0.5f, 1.0f};
    list->rect.sizeDelta = {0.0f, 0.0f};
    StackFromTop(list, spacing, padding);
    list->AddSizeFitter().vertical = true;
    platform::ScrollRect& scroll = view->AddScrollRect();
    scroll.content = list;
    scroll.horizontal = false;
    scroll.vertical = true;
    return list;
}

GameObject* UiKit::Paragraph(GameObject* parent, std::string name, std::string_view text,
                             float fontSize, float height, KitPaint paint, std::string_view font) {
    GameObject* p =
        Label(parent, std::move(name), text, fontSize, paint, font, platform::TextAlign::UpperLeft);
    p->rect.sizeDelta = {900.0f, height};
    // Longer translations shrink a little rather than spill out of the box.
    p->text->bestFit = true;
    p->text->minFontSize = fontSize * 0.7f;
    p->text->lineSpacing = 1.15f;
    return p;
}

GameObject* UiKit::Paragraph(GameObject* parent, std::string name, InterfaceTextId id,
                             float fontSize, float height, KitPaint paint, std::string_view font) {
    GameObject* p =
        Paragraph(parent, std::move(name), InterfaceTexts::Text(id), fontSize, height, paint, font);
    Localize(p, id);
    return p;
}

GameObject* UiKit::PressFeedback(GameObject* object) {
    if (object->GetComponent<SimpleButtonAnimation>() == nullptr) {
        object->AddComponent<SimpleButtonAnimation>();
    }
    return object;
}

GameObject* UiKit::Card(GameObject* parent, std::string name, Vec2 size, float radius) {
    GameObject* card = K::Object(parent, std::move(name));
    card->rect.sizeDelta = size;
    platform::Image& image = card->AddImage();
    image.color = K::kSurface;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return Theme(card, ThemeColorType::DialogBckgColor);
}

GameObject* UiKit::Section(GameObject* list, std::string name, InterfaceTextId entry) {
    GameObject* row = K::Object(list, name);
    row->rect.sizeDelta = {980.0f, 90.0f};
    GameObject* label = Label(row, name + "_Label", entry, 36.0f, K::kMutedRole, "semibold",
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
    row->AddImage().cornerRadius = 30.0f;
    K::Theme(row, K::kSurfaceRole);
    GameObject* i = K::Icon(row, name + "_Icon", icon, 54.0f, K::kAccentTextRole);
    i->rect.Place({0.0f, 0.5f}, {80.0f, 80.0f}, {70.0f, 0.0f});
    GameObject* l = K::Label(row, name + "_Label", label, 40.0f, K::kTextRole, "semibold",
                             platform::TextAlign::MiddleLeft);
    const float textX = 130.0f + textWidth * 0.5f;
    // A row without a hint has the room for a long name on two lines.
    l->rect.Place({0.0f, 0.5f}, {textWidth, hint.has_value() ? 60.0f : 84.0f},
                  {textX, hint.has_value() ? 22.0f : 0.0f});
    if (hint.has_value()) {
        GameObject* h = K::Label(row, name + "_Hint", *hint, 30.0f, K::kMutedRole, "regular",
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
    GameObject* word = K::Label(track, row->name + (on ? "_OnText" : "_OffText"),
                                on ? InterfaceTextId::On : InterfaceTextId::Off, 34.0f,
                                on ? K::kAccentTextRole : K::kMutedRole, "semibold",
                                platform::TextAlign::MiddleRight);
    word->rect.Place({0.5f, 0.5f}, {kSwitchWordWidth, 60.0f}, {-160.0f, 0.0f});
    return track;
}

}  // namespace

KitSwitch UiKit::SwitchRow(GameObject* list, std::string name, std::string_view icon,
                           InterfaceTextId label, std::optional<InterfaceTextId> hint,
                           std::function<void()> onToggle) {
    KitSwitch s;
    s.row = RowBase(list, name, icon, label, hint, kSwitchTextWidth);
    s.active = SwitchLook(s.row, name + "_On", true);
    s.passive = SwitchLook(s.row, name + "_Off", false);
    s.onText = s.active->FindChild(name + "_OnText");
    s.offText = s.passive->FindChild(name + "_OffText");
    s.passive->SetActive(false);
    OnClick(s.row, std::move(onToggle));
    return s;
}

GameObject* UiKit::LinkRow(GameObject* list, std::string name, std::string_view icon,
                           InterfaceTextId label, std::function<void()> onClick) {
    GameObject* row = RowBase(list, name, icon, label, std::nullopt);
    GameObject* chevron = K::Icon(row, name + "_Chevron", "chevron_right", 56.0f, K::kMutedRole);
    chevron->rect.Place({1.0f, 0.5f}, {80.0f, 80.0f}, {-70.0f, 0.0f});
    OnClick(row, std::move(onClick));
    row->AddComponent<SimpleButtonAnimation>()->scaleRatio = 0.02f;
    return row;
}

void UiKit::OnClick(GameObject* object, std::function<void()> call) {
    if (!object->pointer) {
        object->AddPointerHandlers();
    }
    if (call) {
        object->pointer->onClick.Subscribe(
            [c = std::move(call)](const platform::PointerEventData&) { c(); });
    }
}

void UiKit::WithFlow(const std::function<void(UIScreenFlow&)>& action) {
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        action(*flow);
    }
}

std::function<void()> UiKit::FlowCall(std::function<void(UIScreenFlow&)> call) {
    return [c = std::move(call)] { WithFlow(c); };
}

std::function<void()> UiKit::ScreenCall(int screen) {
    return FlowCall([screen](UIScreenFlow& f) { f.ActivateScreen(screen); });
}

std::function<void()> UiKit::DialogCall(int dialog) {
    return FlowCall([dialog](UIScreenFlow& f) { f.ActivateDialog(dialog); });
}
