#include "scene/screens_info_pages.h"

#include <string>

#include "localization/interface_texts.h"
#include "navigation/dialog_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "scene/menu_link.h"
#include "scene/ui_kit.h"

using platform::GameObject;
using K = UiKit;

namespace {

// A white card in a list: an icon and a heading, then the paragraph under them.
GameObject* Section(GameObject* list, const std::string& name, std::string_view icon,
                    InterfaceTextId heading, InterfaceTextId text, float textHeight) {
    GameObject* card = K::Object(list, name);
    card->rect.sizeDelta = {1000.0f, textHeight + 150.0f};
    platform::Image& bg = card->AddImage();
    bg.cornerRadius = 36.0f;
    bg.raycastTarget = false;
    K::Theme(card, ThemeColorType::DialogBckgColor);
    GameObject* i = K::Icon(card, name + "_Icon", icon, 56.0f, K::kPrimary);
    i->rect.Place({0.0f, 1.0f}, {70.0f, 70.0f}, {80.0f, -65.0f});
    K::Theme(i, ThemeColorType::GameModeIcons);
    GameObject* h = K::Label(card, name + "_Heading", heading, 46.0f, K::kText, "bold",
                             platform::TextAlign::MiddleLeft);
    h->rect.Place({0.0f, 1.0f}, {800.0f, 70.0f}, {540.0f, -65.0f});
    K::Theme(h, ThemeColorType::TermsAndConditionsTitle);
    GameObject* p = K::Paragraph(card, name + "_Text", text, 38.0f, textHeight, K::kMuted);
    p->rect.Place({0.5f, 1.0f}, {900.0f, textHeight}, {0.0f, -120.0f - textHeight * 0.5f});
    K::Theme(p, ThemeColorType::TermsAndConditionsText);
    return card;
}

}  // namespace

void ScreensInfoPages::HowToPlay(GameObject* content) {
    GameObject* list = K::ScrollColumn(content, "HowToPlayScroll", 30.0f, 40.0f);
    Section(list, "HowToPlay_Goal", "grid_on", InterfaceTextId::HowGoalTitle,
            InterfaceTextId::HowGoalText, 250.0f);
    Section(list, "HowToPlay_Entering", "touch_app", InterfaceTextId::HowPlayTitle,
            InterfaceTextId::HowPlayText, 250.0f);
    Section(list, "HowToPlay_Notes", "edit", InterfaceTextId::HowNotesTitle,
            InterfaceTextId::HowNotesText, 200.0f);
    Section(list, "HowToPlay_Mistakes", "favorite", InterfaceTextId::HowMistakesTitle,
            InterfaceTextId::HowMistakesText, 250.0f);
    Section(list, "HowToPlay_Mouse", "mouse", InterfaceTextId::HowMouseTitle,
            InterfaceTextId::HowMouseText, 200.0f);
    Section(list, "HowToPlay_Keyboard", "keyboard", InterfaceTextId::HowKeysTitle,
            InterfaceTextId::HowKeysText, 250.0f);
    Section(list, "HowToPlay_MoreKeys", "bolt", InterfaceTextId::HowMoreKeysTitle,
            InterfaceTextId::HowMoreKeysText, 300.0f);
}

void ScreensInfoPages::About(GameObject* content) {
    GameObject* list = K::ScrollColumn(content, "AboutScroll", 30.0f, 40.0f);

    GameObject* head = K::Object(list, "About_Head");
    head->rect.sizeDelta = {1000.0f, 330.0f};
    GameObject* logo = K::Box(head, "About_Logo", {0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -100.0f},
                              K::kPrimary, 44.0f);
    K::Theme(logo, ThemeColorType::PrimaryButtonColor);
    K::Theme(K::Icon(logo, "About_LogoIcon", "grid_on", 110.0f, platform::Color::White()),
             ThemeColorType::PrimaryButtonText);
    GameObject* appName =
        K::Label(head, "About_Name", InterfaceTextId::AppTitle, 60.0f, K::kText, "bold");
    appName->rect.Place({0.5f, 1.0f}, {900.0f, 90.0f}, {0.0f, -240.0f});
    K::Theme(appName, ThemeColorType::TermsAndConditionsTitle);
    std::string version = InterfaceTexts::Text(InterfaceTextId::AboutVersion);
    version.append(1, ' ').append(platform::Application::version());
    GameObject* ver = K::Label(head, "About_VersionTXT", version, 38.0f, K::kMuted);
    ver->rect.Place({0.5f, 1.0f}, {900.0f, 60.0f}, {0.0f, -305.0f});
    K::Theme(ver, ThemeColorType::TermsAndConditionsText);

    GameObject* privacy = Section(list, "About_Privacy", "shield", InterfaceTextId::AboutPrivacy,
                                  InterfaceTextId::PrivacyText, 380.0f);
    privacy->rect.sizeDelta.y += 150.0f;  // room for the button under the text
    GameObject* more = K::Button(privacy, "About_PrivacyButton", InterfaceTextId::PrivacyTitle,
                                 "policy", K::ButtonStyle::Secondary, {600.0f, 120.0f},
                                 K::DialogCall(DialogNumber::PrivacyNotice));
    more->rect.Place({0.5f, 0.0f}, {600.0f, 120.0f}, {0.0f, 90.0f});

    GameObject* links = K::Object(list, "About_Links");
    links->rect.sizeDelta = {1000.0f, 300.0f};
    platform::LayoutGroup& grid = links->AddLayoutGroup();
    grid.kind = platform::LayoutKind::Grid;
    grid.cellSize = {480.0f, 130.0f};
    grid.gridSpacing = {30.0f, 30.0f};
    grid.constraintCount = 2;
    grid.childAlignment = {0.5f, 1.0f};
    const MenuLink buttons[] = {
        {"Rate", "star", InterfaceTextId::RateButton,
         K::FlowCall([](UIScreenFlow& f) { f.RateUsButtonClick(); })},
        {"Share", "share", InterfaceTextId::Share,
         K::FlowCall([](UIScreenFlow& f) { f.ShareTheGame(); })},
        {"Contact", "mail", InterfaceTextId::AboutContact,
         K::FlowCall([](UIScreenFlow& f) { f.ContactUsButtonClick(); })},
        {"MoreGames", "apps", InterfaceTextId::MoreGames,
         K::FlowCall([](UIScreenFlow& f) { f.MoreGamesButtonClick(); })},
    };
    for (const MenuLink& b : buttons) {
        K::Button(links, std::string("About_") + b.id + "Button", b.label, b.icon,
                  K::ButtonStyle::Secondary, {480.0f, 130.0f}, b.onClick);
    }

    Section(list, "About_Licences", "description", InterfaceTextId::AboutLicences,
            InterfaceTextId::AboutLicencesText, 740.0f);
}
