#include "scene/screens_chrome.h"

#include <array>
#include <string>

#include "localization/interface_text_id.h"
#include "navigation/full_screen_controller.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "scene/ui_kit.h"

using platform::GameObject;
using K = UiKit;

namespace {

GameObject* HeaderTitle(GameObject* header, const char* name, InterfaceTextId text) {
    GameObject* title = K::Label(header, name, text, 58.0f, K::kText, "bold");
    K::Place(title, {0.5f, 0.5f}, {640.0f, 100.0f});
    K::Theme(title, ThemeColorType::HeaderTexts);
    title->SetActive(false);
    return title;
}

GameObject* HeaderButton(GameObject* header, const char* name, std::string_view icon, float x,
                         std::function<void()> onClick) {
    GameObject* button = K::IconButton(header, name, icon, ThemeColorType::BackSettingsColorIcons,
                                       std::move(onClick));
    K::Place(button, {x < 0.5f ? 0.0f : 1.0f, 0.5f}, {120.0f, 120.0f},
             {x < 0.5f ? 85.0f : -85.0f, 0.0f});
    button->SetActive(false);
    return button;
}

}  // namespace

GameObject* ScreensChrome::BuildHeader(GameObject* parent, FullScreenController& c) {
    // Transparent: each screen paints its own band under it, so a screen's own title or
    // balance shows through and the band slides with its screen.
    GameObject* header = K::Object(parent, "StaticHeader");
    header->rect.anchorMin = {0.0f, 1.0f};
    header->rect.anchorMax = {1.0f, 1.0f};
    header->rect.pivot = {0.5f, 1.0f};
    header->rect.sizeDelta = {0.0f, K::kHeaderHeight};
    header->rect.anchoredPosition = {0.0f, 0.0f};

    c.homeButton = HeaderButton(header, "HeaderHomeButton", "home", 0.0f,
                                K::ScreenCall(ScreenNumber::MainMenu));
    c.backButton = HeaderButton(header, "HeaderBackButton", "arrow_back", 0.0f,
                                K::FlowCall([](UIScreenFlow& f) { f.BackButtonClick(); }));
    c.settingsButton = HeaderButton(header, "HeaderSettingsButton", "settings", 0.0f,
                                    K::ScreenCall(ScreenNumber::Settings));
    c.settingsButtonRight = HeaderButton(header, "HeaderSettingsButtonRight", "settings", 1.0f,
                                         K::ScreenCall(ScreenNumber::Settings));

    c.mainSudokuTitle = HeaderTitle(header, "HeaderTitle_Sudoku", InterfaceTextId::AppTitle);
    c.dailyPuzzleTitle = HeaderTitle(header, "HeaderTitle_Daily", InterfaceTextId::TitleDaily);
    c.freeGiftTitle = HeaderTitle(header, "HeaderTitle_LuckySpin", InterfaceTextId::TitleLuckySpin);
    c.shopTitle = HeaderTitle(header, "HeaderTitle_Shop", InterfaceTextId::TitleShop);
    c.vanityTitle = HeaderTitle(header, "HeaderTitle_Statistics", InterfaceTextId::StatisticsTab);
    c.adTitle = HeaderTitle(header, "HeaderTitle_Offers", InterfaceTextId::TitleOffers);
    c.settingsTitle = HeaderTitle(header, "HeaderTitle_Settings", InterfaceTextId::Settings);

    // The header's own balance displays stay hidden: each screen that shows the balance
    // carries its own pill in its band.
    c.ballance = K::BallancePill(header, "HeaderBallance");
    K::Place(c.ballance, {1.0f, 0.5f}, {250.0f, 88.0f}, {-165.0f, 0.0f});
    c.ballance->SetActive(false);
    c.ballanceGameplay = K::BallancePill(header, "HeaderBallanceGameplay", true);
    K::Place(c.ballanceGameplay, {1.0f, 0.5f}, {250.0f, 88.0f}, {-165.0f, 0.0f});
    c.ballanceGameplay->SetActive(false);
    c.staticHeader = header;
    return header;
}

GameObject* ScreensChrome::BuildFooter(GameObject* parent, FullScreenController& c,
                                       std::vector<FooterNavigation>& tabs) {
    GameObject* footer = K::Object(parent, "StaticFooter");
    footer->rect.anchorMin = {0.0f, 0.0f};
    footer->rect.anchorMax = {1.0f, 0.0f};
    footer->rect.pivot = {0.5f, 0.0f};
    footer->rect.sizeDelta = {0.0f, K::kFooterHeight};
    footer->AddImage();
    K::Theme(footer, ThemeColorType::FooterBackgroundColor);

    c.bannerLine = K::Theme(K::Box(footer, "FooterBannerLine", {0.5f, 1.0f}, {1080.0f, 3.0f},
                                   {0.0f, -1.5f}, K::kDivider),
                            ThemeColorType::HomepageRenderLineColor);

    GameObject* holder = K::Object(footer, "FooterTabs", true);
    platform::LayoutGroup& row = holder->AddLayoutGroup();
    row.kind = platform::LayoutKind::Horizontal;
    row.controlChildWidth = true;
    row.controlChildHeight = true;
    c.buttonHolder = holder;

    struct TabSpec {
        const char* name;
        const char* icon;
        InterfaceTextId label;
        int screen;
    };
    const std::array<TabSpec, 4> tabSpecs{{
        {"Home", "home", InterfaceTextId::TabHome, ScreenNumber::MainMenu},
        {"LuckySpin", "casino", InterfaceTextId::TitleLuckySpin, ScreenNumber::LuckySpin},
        {"Statistics", "bar_chart", InterfaceTextId::StatisticsTab, ScreenNumber::Statistics},
        {"Shop", "shopping_cart", InterfaceTextId::TitleShop, ScreenNumber::Shop},
    }};
    tabs.clear();
    for (size_t i = 0; i < tabSpecs.size(); ++i) {
        const TabSpec& tabSpec = tabSpecs[i];
        std::string name = "FooterTab_" + std::to_string(i) + "_" + tabSpec.name;
        GameObject* tab = K::Object(holder, name);
        tab->rect.sizeDelta = {270.0f, K::kFooterHeight};
        platform::Image& hit = tab->AddImage();
        hit.color = platform::Color::Clear();
        const int screen = tabSpec.screen;
        tab->AddPointerHandlers().onClick.Subscribe(
            [call = K::ScreenCall(screen)](const platform::PointerEventData&) { call(); });

        FooterNavigation nav;
        nav.buttonName = tabSpec.name;
        for (bool active : {true, false}) {
            GameObject* look = K::Object(tab, name + (active ? "_Active" : "_Pasive"), true);
            const platform::Color color = active ? K::kPrimary : K::kMuted;
            const ThemeColorType role =
                active ? ThemeColorType::ActiveFooterIcons : ThemeColorType::PasiveFooterIcons;
            GameObject* icon = K::Icon(look, name + (active ? "_ActiveIcon" : "_PasiveIcon"),
                                       tabSpec.icon, 64.0f, color);
            icon->rect.anchoredPosition = {0.0f, 28.0f};
            K::Theme(icon, role);
            GameObject* label = K::Label(look, name + (active ? "_ActiveLabel" : "_PasiveLabel"),
                                         tabSpec.label, 30.0f, color, active ? "bold" : "semibold");
            label->rect.sizeDelta = {260.0f, 48.0f};
            label->rect.anchoredPosition = {0.0f, -45.0f};
            K::Theme(label, role);
            if (active) {
                GameObject* mark = K::Box(look, name + "_ActiveMark", {0.5f, 1.0f}, {120.0f, 8.0f},
                                          {0.0f, -4.0f}, K::kPrimary, 4.0f);
                K::Theme(mark, role);
                nav.activeState = look;
                look->SetActive(false);
            } else {
                nav.pasiveState = look;
            }
        }
        tabs.push_back(nav);
    }

    c.shopButton = K::IconButton(footer, "FooterShopButton", "shopping_cart", K::kPrimary,
                                 K::ScreenCall(ScreenNumber::Shop));
    K::Place(c.shopButton, {1.0f, 1.0f}, {120.0f, 120.0f}, {-90.0f, 90.0f});
    c.shopButton->SetActive(false);
    c.spinnerButton = K::IconButton(footer, "FooterSpinnerButton", "casino", K::kPrimary,
                                    K::ScreenCall(ScreenNumber::LuckySpin));
    K::Place(c.spinnerButton, {0.0f, 1.0f}, {120.0f, 120.0f}, {90.0f, 90.0f});
    c.spinnerButton->SetActive(false);
    c.staticFooter = footer;
    footer->SetActive(false);
    return footer;
}
