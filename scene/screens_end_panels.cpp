#include "scene/screens_end_panels.h"

#include <array>
#include <string>

#include "economy/daily_won_screen.h"
#include "economy/level_lost_screen.h"
#include "economy/level_won_screen.h"
#include "localization/interface_text_id.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "scene/ui_kit.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = UiKit;

namespace {

constexpr Vec2 kTop{0.5f, 1.0f};

// The avatar's place and, behind it, an emblem that shows while no mascot stands there.
void Emblem(GameObject* content, const std::string& panel, std::string_view icon, Color color,
            Color ring, ThemeColorType emblemRole) {
    GameObject* circle =
        K::Box(content, panel + "_Emblem", kTop, {320.0f, 320.0f}, {0.0f, -370.0f}, ring, 160.0f);
    circle->image->sprite = "circle";
    K::Theme(circle, ThemeColorType::BoxRewardColor);
    K::Theme(K::Icon(circle, panel + "_EmblemIcon", icon, 170.0f, color), emblemRole);
    GameObject* avatar = K::Object(content, panel + "_AvatarHolder");
    K::Place(avatar, kTop, {420.0f, 420.0f}, {0.0f, -370.0f});
}

GameObject* Title(GameObject* content, const std::string& panel, InterfaceTextId text, float y,
                  Color color) {
    GameObject* title = K::Label(content, panel + "_Headline", text, 84.0f, color, "bold");
    K::Place(title, kTop, {960.0f, 120.0f}, {0.0f, y});
    K::Theme(title, ThemeColorType::LevelWonLostAndDailyTitles);
    return title;
}

// A card with a label and a value; returns the value's text object.
GameObject* Figure(GameObject* card, const std::string& name, std::string_view icon,
                   InterfaceTextId label, float x) {
    GameObject* cell = K::Object(card, name);
    K::Place(cell, {0.5f, 0.5f}, {420.0f, 220.0f}, {x, 0.0f});
    GameObject* i = K::Icon(cell, name + "_Icon", icon, 52.0f, K::kPrimary);
    i->rect.anchoredPosition = {0.0f, 60.0f};
    K::Theme(i, ThemeColorType::GameModeIcons);
    GameObject* l = K::Label(cell, name + "_Label", label, 36.0f, K::kMuted, "semibold");
    l->rect.sizeDelta = {400.0f, 54.0f};
    l->rect.anchoredPosition = {0.0f, 5.0f};
    K::Theme(l, ThemeColorType::TermsAndConditionsText);
    GameObject* v = K::Label(cell, name + "_Value", "00:00", 58.0f, K::kText, "bold");
    v->rect.sizeDelta = {400.0f, 80.0f};
    v->rect.anchoredPosition = {0.0f, -60.0f};
    K::Theme(v, ThemeColorType::TermsAndConditionsTitle);
    return v;
}

GameObject* RewardBox(GameObject* content, const std::string& panel, float y) {
    GameObject* box = K::Box(content, panel + "_RewardBox", kTop, {620.0f, 210.0f}, {0.0f, y},
                             K::kPrimarySoft, 40.0f);
    K::Theme(box, ThemeColorType::BoxRewardColor);
    GameObject* caption = K::Label(box, panel + "_RewardCaption", InterfaceTextId::YourReward,
                                   36.0f, K::kMuted, "semibold");
    caption->rect.sizeDelta = {560.0f, 56.0f};
    caption->rect.anchoredPosition = {0.0f, 55.0f};
    K::Theme(caption, ThemeColorType::YourRewardText);
    GameObject* icon = K::Icon(box, panel + "_RewardIcon", "diamond", 76.0f, K::kDiamond);
    icon->rect.anchoredPosition = {-90.0f, -30.0f};
    GameObject* amount = K::Label(box, panel + "_RewardTXT", "+0", 76.0f, K::kText, "bold",
                                  platform::TextAlign::MiddleLeft);
    amount->rect.sizeDelta = {260.0f, 110.0f};
    amount->rect.anchoredPosition = {70.0f, -30.0f};
    K::Theme(amount, ThemeColorType::DiamondsText);
    return amount;
}

template <class Screen>
void CollectAndContinue(GameObject* content, const std::string& panel, Screen* screen, float y) {
    screen->collectButton = K::Button(content, panel + "_CollectButton", InterfaceTextId::Collect,
                                      "diamond", K::ButtonStyle::Primary, {780.0f, 160.0f},
                                      [screen] { screen->CollectRewardOnBoardSolved(); });
    K::Place(screen->collectButton, kTop, {780.0f, 160.0f}, {0.0f, y});
    screen->continueButton = K::Button(
        content, panel + "_ContinueButton", InterfaceTextId::Continue, "arrow_forward",
        K::ButtonStyle::Primary, {780.0f, 160.0f}, [screen] { screen->RewardCollected(); });
    K::Place(screen->continueButton, kTop, {780.0f, 160.0f}, {0.0f, y});
    screen->continueButton->SetActive(false);
}

}  // namespace

void ScreensEndPanels::LevelWon(GameObject* panel, GameObject* content, int version,
                                SudokuUserSettingsSO& userSettings) {
    const std::string name = panel->name;
    static constexpr std::array<const char*, 3> kEmblems{"emoji_events", "workspace_premium",
                                                         "military_tech"};
    static constexpr std::array<InterfaceTextId, 3> kTitles{
        InterfaceTextId::WonTitle1, InterfaceTextId::WonTitle2, InterfaceTextId::WonTitle3};
    Emblem(content, name, kEmblems[static_cast<size_t>(version)], K::kGold,
           Color::FromHex(0xFFF4CC), ThemeColorType::StarLevelWon);
    Title(content, name, kTitles[static_cast<size_t>(version)], -660.0f, K::kText);
    GameObject* sub =
        K::Label(content, name + "_Subtitle", InterfaceTextId::WonSubtitle, 44.0f, K::kMuted);
    K::Place(sub, kTop, {900.0f, 70.0f}, {0.0f, -745.0f});
    K::Theme(sub, ThemeColorType::TermsAndConditionsText);

    auto* screen = panel->AddComponent<LevelWonScreen>();
    screen->userSettings = &userSettings;
    screen->screenVersion = version;

    // Stars: an empty star under each earned one; the earned star pops in over it.
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 210.0f;
        const float y = i == 1 ? -870.0f : -900.0f;
        const float size = i == 1 ? 170.0f : 140.0f;
        std::string starName = name + "_Star" + std::to_string(i);
        GameObject* slot = K::Icon(content, starName + "_Empty", "star", size, K::kStarEmpty);
        K::Place(slot, kTop, {size * 1.2f, size * 1.2f}, {x, y});
        K::Theme(slot, ThemeColorType::LinesAndPasiveButtons);
        GameObject* star = K::Icon(content, starName, "star", size, K::kGold);
        K::Place(star, kTop, {size * 1.2f, size * 1.2f}, {x, y});
        K::Theme(star, ThemeColorType::StarLevelWon);
        screen->stars.push_back(star);
    }

    GameObject* card = K::Box(content, name + "_Figures", kTop, {900.0f, 250.0f}, {0.0f, -1130.0f},
                              K::kSurface, 40.0f);
    K::Theme(card, ThemeColorType::DialogBckgColor);
    screen->timerTXT = Figure(card, name + "_Time", "timer", InterfaceTextId::Time, -215.0f);
    screen->scoreTXT =
        Figure(card, name + "_Score", "emoji_events", InterfaceTextId::Score, 215.0f);
    screen->scoreTXT->text->text = "0";
    K::Theme(K::Box(card, name + "_FiguresDivider", {0.5f, 0.5f}, {3.0f, 170.0f}, {0.0f, 0.0f},
                    K::kDivider),
             ThemeColorType::LinesAndPasiveButtons);

    screen->rewardTXT = RewardBox(content, name, -1400.0f);
    CollectAndContinue(content, name, screen, -1640.0f);
}

void ScreensEndPanels::LevelLost(GameObject* panel, GameObject* content,
                                 SudokuUserSettingsSO& userSettings) {
    const std::string name = panel->name;
    Emblem(content, name, "heart_broken", K::kDanger, Color::FromHex(0xFDE7E8),
           ThemeColorType::PenLevelLost);
    Title(content, name, InterfaceTextId::LostTitle, -660.0f, K::kText);
    GameObject* text =
        K::Paragraph(content, name + "_Text", InterfaceTextId::LostText, 44.0f, 150.0f, K::kMuted);
    K::Place(text, kTop, {860.0f, 150.0f}, {0.0f, -800.0f});
    text->text->alignment = platform::TextAlign::UpperCenter;
    K::Theme(text, ThemeColorType::TermsAndConditionsText);

    for (int i = 0; i < 3; ++i) {
        GameObject* heart =
            K::Icon(content, name + "_Heart" + std::to_string(i), "favorite", 90.0f, K::kStarEmpty);
        K::Place(heart, kTop, {110.0f, 110.0f}, {(static_cast<float>(i) - 1.0f) * 130.0f, -960.0f});
        K::Theme(heart, ThemeColorType::PasiveHeartLevelLost);
    }

    auto* screen = panel->AddComponent<LevelLostScreen>();
    screen->userSettings = &userSettings;

    GameObject* pay = K::Button(content, name + "_ContinueButton", InterfaceTextId::Continue,
                                "play_arrow", K::ButtonStyle::Primary, {820.0f, 170.0f},
                                [screen] { screen->PayWithDiamondsToContinue(); });
    K::Place(pay, kTop, {820.0f, 170.0f}, {0.0f, -1200.0f});
    // The price sits on the button's right end.
    for (const auto& child : pay->children()) {
        child->rect.anchoredPosition.x -= 110.0f;
    }
    GameObject* chip = K::Box(pay, name + "_PriceChip", {1.0f, 0.5f}, {230.0f, 110.0f},
                              {-140.0f, 0.0f}, Color::White().WithAlpha(0.22f), 55.0f);
    GameObject* chipIcon = K::Icon(chip, name + "_PriceIcon", "diamond", 50.0f, Color::White());
    chipIcon->rect.anchoredPosition = {-60.0f, 0.0f};
    screen->priceTXT = K::Label(chip, name + "_PriceTXT", "200", 48.0f, Color::White(), "bold",
                                platform::TextAlign::MiddleLeft);
    screen->priceTXT->rect.sizeDelta = {130.0f, 80.0f};
    screen->priceTXT->rect.anchoredPosition = {35.0f, 0.0f};

    GameObject* again = K::Button(content, name + "_NewGameButton", InterfaceTextId::NewGame,
                                  "add_circle", K::ButtonStyle::Secondary, {820.0f, 150.0f},
                                  [screen] { screen->OnNewGameButtonClick(); });
    K::Place(again, kTop, {820.0f, 150.0f}, {0.0f, -1410.0f});
    GameObject* home =
        K::Button(content, name + "_MainMenuButton", InterfaceTextId::MainMenu, "home",
                  K::ButtonStyle::Text, {600.0f, 130.0f}, K::ScreenCall(ScreenNumber::MainMenu));
    K::Place(home, kTop, {600.0f, 130.0f}, {0.0f, -1590.0f});
}

void ScreensEndPanels::DailyWon(GameObject* panel, GameObject* content) {
    const std::string name = panel->name;
    Emblem(content, name, "emoji_events", K::kGold, Color::FromHex(0xFFF4CC),
           ThemeColorType::StarLevelWon);
    Title(content, name, InterfaceTextId::DailyWonTitle, -660.0f, K::kText);
    auto* screen = panel->AddComponent<DailyWonScreen>();

    GameObject* card = K::Box(content, name + "_Figures", kTop, {620.0f, 250.0f}, {0.0f, -900.0f},
                              K::kSurface, 40.0f);
    K::Theme(card, ThemeColorType::DialogBckgColor);
    screen->timerTXT = Figure(card, name + "_Time", "timer", InterfaceTextId::Time, 0.0f);
    screen->rewardTXT = RewardBox(content, name, -1180.0f);
    CollectAndContinue(content, name, screen, -1460.0f);
}
