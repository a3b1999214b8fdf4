#include "scene/menus_dialog_panels.h"

#include <array>
#include <string>

#include "navigation/dialog_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "records/constants.h"
#include "scene/ui_kit.h"
#include "screens/rate_screen.h"
#include "screens/select_theme_screen.h"
#include "screens/social_networks_screen.h"
#include "themes/default_themes.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = UiKit;

namespace {

GameObject* Column(GameObject* content, const std::string& name, float top, float spacing) {
    GameObject* column = K::Column(content, name, spacing, 0.0f);
    column->rect.Stretch(0.0f, 0.0f, 0.0f, top);
    return column;
}

}  // namespace

SelectThemeScreen* MenusDialogPanels::Theme(GameObject* content) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<SelectThemeScreen>();
    // Each swatch shows its theme's own background and accent colours.
    struct Swatch {
        InterfaceTextId name;
        Color background;
        Color accent;
    };
    const InterfaceTextId names[DefaultThemes::kCount] = {
        InterfaceTextId::ThemeWhite, InterfaceTextId::ThemeBrown, InterfaceTextId::ThemePurple,
        InterfaceTextId::ThemeDark, InterfaceTextId::ThemeBlack};
    std::array<Swatch, DefaultThemes::kCount> swatches{};
    for (int i = 0; i < DefaultThemes::kCount; ++i) {
        const ThemesSO& theme = *DefaultThemes::All()[static_cast<size_t>(i)];
        swatches[static_cast<size_t>(i)] = {names[i], theme.mainBackgroundColor,
                                            theme.primaryButtonColor};
    }
    GameObject* column = Column(content, n + "_List", 10.0f, 12.0f);
    for (int i = 0; i < static_cast<int>(swatches.size()); ++i) {
        const std::string rn = n + "_Theme" + std::to_string(i);
        GameObject* row = K::Object(column, rn);
        row->rect.sizeDelta = {900.0f, 140.0f};
        row->AddImage().cornerRadius = 32.0f;
        K::Theme(row, K::kBackgroundRole);
        K::OnClick(row, [screen, i] { screen->ToggleThemeOnButtonClick(i); });
        GameObject* swatch =
            K::Box(row, rn + "_Swatch", {0.0f, 0.5f}, {92.0f, 92.0f}, {80.0f, 0.0f},
                   swatches[static_cast<size_t>(i)].background, 46.0f);
        swatch->image->sprite = "circle";
        swatch->image->borderWidth = 4.0f;
        swatch->image->borderColor = K::kDivider;
        GameObject* dot = K::Box(swatch, rn + "_Accent", {0.5f, 0.5f}, {40.0f, 40.0f}, {},
                                 swatches[static_cast<size_t>(i)].accent, 20.0f);
        dot->image->sprite = "circle";
        GameObject* label =
            K::Label(row, rn + "_Label", swatches[static_cast<size_t>(i)].name, 42.0f, K::kTextRole,
                     "semibold", platform::TextAlign::MiddleLeft);
        label->rect.Place({0.0f, 0.5f}, {560.0f, 70.0f}, {430.0f, 0.0f});
        GameObject* check =
            K::Icon(row, rn + "_Checkmark", "check_circle", 64.0f, K::kAccentTextRole);
        check->rect.Place({1.0f, 0.5f}, {90.0f, 90.0f}, {-80.0f, 0.0f});
        check->SetActive(false);
        screen->checkmarks.push_back(check);
    }
    return screen;
}

SocialNetworksScreen* MenusDialogPanels::SocialFollow(GameObject* content) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<SocialNetworksScreen>();
    GameObject* intro =
        K::Label(content, n + "_Text", InterfaceTextId::FollowText, 36.0f, K::kMutedRole);
    intro->rect.Place({0.5f, 1.0f}, {880.0f, 60.0f}, {0.0f, -30.0f});
    struct Network {
        const char* name;
        const char* letter;
        Color color;
        AppList app;
        void (SocialNetworksScreen::*follow)();
    };
    const std::array<Network, 8> networks = {{
        {"Facebook", "f", Color::FromHex(0x1877F2), AppList::Facebook,
         &SocialNetworksScreen::OnFacebookFollowButtonClick},
        {"Twitter", "t", Color::FromHex(0x1DA1F2), AppList::Twitter,
         &SocialNetworksScreen::OnTwitterFollowButtonClick},
        {"Instagram", "i", Color::FromHex(0xD62976), AppList::Instagram,
         &SocialNetworksScreen::OnInstagramFollowButtonClick},
        {"Viber", "v", Color::FromHex(0x7360F2), AppList::Viber,
         &SocialNetworksScreen::OnViberFollowButtonClick},
        {"OK", "ok", Color::FromHex(0xEE8208), AppList::OK,
         &SocialNetworksScreen::OnOkFollowButtonClick},
        {"VK", "vk", Color::FromHex(0x0077FF), AppList::VK,
         &SocialNetworksScreen::OnVkFollowButtonClick},
        {"Telegram", "tg", Color::FromHex(0x229ED9), AppList::Telegram,
         &SocialNetworksScreen::OnTelegramFollowButtonClick},
        {"Line", "L", Color::FromHex(0x06C755), AppList::Line,
         &SocialNetworksScreen::OnLineFollowButtonClick},
    }};
    GameObject* column = Column(content, n + "_List", 100.0f, 8.0f);
    for (const Network& net : networks) {
        const std::string rn = n + "_" + net.name;
        GameObject* row = K::Object(column, rn);
        row->rect.sizeDelta = {900.0f, 80.0f};
        row->AddImage().cornerRadius = 40.0f;
        K::Theme(row, K::kBackgroundRole);
        K::OnClick(row, [screen, f = net.follow] { (screen->*f)(); });
        GameObject* badge = K::Box(row, rn + "_Badge", {0.0f, 0.5f}, {62.0f, 62.0f}, {50.0f, 0.0f},
                                   net.color, 31.0f);
        badge->image->sprite = "circle";
        K::Label(badge, rn + "_Letter", net.letter, 30.0f, Color::White(), "bold")
            ->rect.Place({0.5f, 0.5f}, {62.0f, 62.0f});
        GameObject* label = K::Label(row, rn + "_Label", net.name, 38.0f, K::kTextRole, "semibold",
                                     platform::TextAlign::MiddleLeft);
        label->rect.Place({0.0f, 0.5f}, {560.0f, 60.0f}, {390.0f, 0.0f});
        GameObject* open = K::Icon(row, rn + "_Open", "open_in_new", 44.0f, K::kAccentTextRole);
        open->rect.Place({1.0f, 0.5f}, {70.0f, 70.0f}, {-60.0f, 0.0f});
        screen->followOptions.push_back({net.name, row, net.app});
    }
    return screen;
}

RateScreen* MenusDialogPanels::Rate(GameObject* content, int step) {
    const std::string n = content->name;
    auto* rate = content->AddComponent<RateScreen>();
    rate->rateLogOnEnable = "rate_dialog_" + std::to_string(step + 1) + "_shown";
    RateScreen* r = rate;
    InterfaceTextId text = step == 0   ? InterfaceTextId::Rate1Text
                           : step == 1 ? InterfaceTextId::Rate2Text
                                       : InterfaceTextId::Rate3Text;
    if (step == 1) {
        for (int s = 0; s < 5; ++s) {
            GameObject* star =
                K::Icon(content, n + "_Star" + std::to_string(s), "star", 110.0f, K::kGold);
            star->rect.Place({0.5f, 1.0f}, {130.0f, 130.0f},
                             {-300.0f + 150.0f * static_cast<float>(s), -110.0f});
        }
    } else {
        const KitPaint paint = step == 0 ? KitPaint(K::kDanger) : KitPaint(K::kAccentTextRole);
        GameObject* icon =
            K::Icon(content, n + "_Icon", step == 0 ? "favorite" : "mail", 130.0f, paint);
        icon->rect.Place({0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -110.0f});
    }
    // The question has the room between the picture and the buttons, and shrinks rather than
    // run under them in a longer language.
    GameObject* body = K::Label(content, n + "_Text", text, 42.0f, K::kTextRole);
    body->rect.Place({0.5f, 1.0f}, {860.0f, 230.0f}, {0.0f, -325.0f});
    body->text->bestFit = true;
    body->text->minFontSize = 30.0f;

    InterfaceTextId primaryLabel = step == 0   ? InterfaceTextId::Yes
                                   : step == 1 ? InterfaceTextId::RateButton
                                               : InterfaceTextId::SendFeedback;
    InterfaceTextId secondaryLabel = step == 0   ? InterfaceTextId::NotReally
                                     : step == 1 ? InterfaceTextId::Later
                                                 : InterfaceTextId::NoThanks;
    std::function<void()> primary;
    std::function<void()> secondary;
    switch (step) {
        case 0:
            primary = K::FlowCall([r](UIScreenFlow& f) {
                r->LogRate("rate_enjoy_yes");
                f.ActivateDialogAfterDialog(DialogNumber::Rate2);
            });
            secondary = K::FlowCall([r](UIScreenFlow& f) {
                r->LogRate("rate_enjoy_no");
                f.ActivateDialogAfterDialog(DialogNumber::Rate3);
            });
            break;
        case 1:
            primary = K::FlowCall([r](UIScreenFlow& f) {
                r->LogRate("rate_open_store");
                if (!Constants::CheckInternetConnection()) {
                    f.ActivateDialogAfterDialog(DialogNumber::NoInternet);
                    return;
                }
                f.DeactivateDialog();
                f.RateUsButtonClick();
            });
            secondary = K::FlowCall([r](UIScreenFlow& f) {
                r->LogRate("rate_later");
                f.DeactivateDialog();
            });
            break;
        default:
            primary = K::FlowCall([r](UIScreenFlow& f) {
                r->LogRate("rate_send_feedback");
                if (!Constants::CheckInternetConnection()) {
                    f.ActivateDialogAfterDialog(DialogNumber::NoInternet);
                    return;
                }
                f.DeactivateDialog();
                f.ContactUsButtonClick();
            });
            secondary = K::FlowCall([r](UIScreenFlow& f) {
                r->LogRate("rate_no_feedback");
                f.DeactivateDialog();
            });
            break;
    }
    K::At(K::Button(content, n + "_PrimaryButton", primaryLabel, step == 1 ? "star" : "",
                    K::ButtonStyle::Primary, {640.0f, 140.0f}, std::move(primary)),
          {0.5f, 0.0f}, {0.0f, 230.0f});
    K::At(K::Button(content, n + "_SecondaryButton", secondaryLabel, "", K::ButtonStyle::Text,
                    {640.0f, 120.0f}, std::move(secondary)),
          {0.5f, 0.0f}, {0.0f, 80.0f});
    return rate;
}
