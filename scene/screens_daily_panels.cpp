#include "scene/screens_daily_panels.h"

#include <string>

#include "economy/daily_puzzle_screen.h"
#include "economy/daily_puzzle_solved_screen.h"
#include "localization/interface_text_id.h"
#include "navigation/dialog_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "scene/ui_kit.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = UiKit;

namespace {

constexpr Vec2 kTop{0.5f, 1.0f};

GameObject* Badge(GameObject* parent, const std::string& name, std::string_view icon, Color color,
                  Color ring, float y) {
    GameObject* circle = K::Box(parent, name, kTop, {300.0f, 300.0f}, {0.0f, y}, ring, 150.0f);
    circle->image->sprite = "circle";
    K::Theme(circle, ThemeColorType::BoxRewardColor);
    GameObject* glyph = K::Icon(circle, name + "_Icon", icon, 160.0f, color);
    if (color == K::kPrimary) {
        K::Theme(glyph, ThemeColorType::GameModeIcons);
    }
    return circle;
}

GameObject* Text(GameObject* parent, const std::string& name, std::string_view text, float size,
                 Color color, std::string_view font, float y, float height) {
    GameObject* label = K::Label(parent, name, text, size, color, font);
    K::Place(label, kTop, {920.0f, height}, {0.0f, y});
    if (color == K::kText) {
        K::Theme(label, ThemeColorType::LevelWonLostAndDailyTitles);
    } else if (color == K::kMuted) {
        K::Theme(label, ThemeColorType::TermsAndConditionsText);
    } else if (color == K::kPrimary) {
        K::Theme(label, ThemeColorType::ContinueButtonTimerColor);
    }
    return label;
}

// The same with interface text `text`, through its record.
GameObject* Text(GameObject* parent, const std::string& name, InterfaceTextId text, float size,
                 Color color, std::string_view font, float y, float height) {
    GameObject* label = Text(parent, name, std::string_view(), size, color, font, y, height);
    K::Localize(label, text);
    return label;
}

GameObject* Card(GameObject* parent, const std::string& name, Vec2 size, float y) {
    return K::At(K::Card(parent, name, size, 56.0f), kTop, {0.0f, y});
}

}  // namespace

void ScreensDailyPanels::DailyPuzzle(GameObject* panel, GameObject* content) {
    const std::string name = panel->name;
    auto* screen = panel->AddComponent<DailyPuzzleScreen>();

    GameObject* card = Card(content, name + "_Card", {960.0f, 1280.0f}, -700.0f);
    Badge(card, name + "_Calendar", "calendar_today", K::kPrimary, K::kPrimarySoft, -230.0f);
    screen->dateTXT =
        Text(card, name + "_DateTXT", "", 46.0f, K::kPrimary, "semibold", -450.0f, 70.0f);
    Text(card, name + "_Headline", InterfaceTextId::DailyHeadline, 76.0f, K::kText, "bold", -550.0f,
         110.0f);
    GameObject* about =
        K::Paragraph(card, name + "_Text", InterfaceTextId::DailyText, 42.0f, 150.0f, K::kMuted);
    K::Place(about, kTop, {820.0f, 150.0f}, {0.0f, -700.0f});
    about->text->alignment = platform::TextAlign::UpperCenter;
    K::Theme(about, ThemeColorType::TermsAndConditionsText);

    GameObject* chip = K::Box(card, name + "_RewardChip", kTop, {340.0f, 120.0f}, {0.0f, -860.0f},
                              K::kPrimarySoft, 60.0f);
    K::Theme(chip, ThemeColorType::BoxRewardColor);
    GameObject* chipIcon = K::Icon(chip, name + "_RewardIcon", "diamond", 60.0f, K::kDiamond);
    chipIcon->rect.anchoredPosition = {-80.0f, 0.0f};
    screen->rewardTXT = K::Label(chip, name + "_RewardTXT", "+100", 56.0f, K::kText, "bold",
                                 platform::TextAlign::MiddleLeft);
    screen->rewardTXT->rect.sizeDelta = {200.0f, 90.0f};
    screen->rewardTXT->rect.anchoredPosition = {45.0f, 0.0f};
    K::Theme(screen->rewardTXT, ThemeColorType::DiamondsText);

    GameObject* play = K::Button(card, name + "_PlayButton", InterfaceTextId::DailyPlay,
                                 "play_arrow", K::ButtonStyle::Primary, {800.0f, 160.0f},
                                 [screen] { screen->PlayDailyButtonClick(); });
    K::Place(play, kTop, {800.0f, 160.0f}, {0.0f, -1110.0f});

    GameObject* info =
        K::IconButton(content, name + "_InfoButton", "help", ThemeColorType::IconXDialog,
                      K::DialogCall(DialogNumber::DailyInfo));
    K::Place(info, {1.0f, 1.0f}, {120.0f, 120.0f}, {-110.0f, -110.0f});
}

void ScreensDailyPanels::DailySolved(GameObject* panel, GameObject* content) {
    const std::string name = panel->name;
    auto* screen = panel->AddComponent<DailyPuzzleSolvedScreen>();

    // Panel 0: the wait before a new daily exists; panel 1: today's solved, with the bonus.
    GameObject* soon = Card(content, name + "_ComingSoon", {960.0f, 1000.0f}, -560.0f);
    Badge(soon, name + "_ComingSoonBadge", "hourglass_top", K::kPrimary, K::kPrimarySoft, -230.0f);
    Text(soon, name + "_ComingSoonText", InterfaceTextId::DailyComingSoon, 56.0f, K::kText, "bold",
         -480.0f, 90.0f);
    screen->comingSoonTimerTXT = Text(soon, name + "_ComingSoonTimerTXT", "00:00", 96.0f,
                                      K::kPrimary, "bold", -620.0f, 130.0f);
    soon->SetActive(false);

    GameObject* solved = Card(content, name + "_Countdown", {960.0f, 1300.0f}, -710.0f);
    Badge(solved, name + "_SolvedBadge", "check_circle", K::kSuccess, Color::FromHex(0xE3F6EC),
          -230.0f);
    Text(solved, name + "_Headline", InterfaceTextId::DailySolvedHeadline, 62.0f, K::kText, "bold",
         -470.0f, 100.0f);
    Text(solved, name + "_NextIn", InterfaceTextId::DailyNextIn, 42.0f, K::kMuted, "regular",
         -580.0f, 70.0f);
    screen->timerTXT =
        Text(solved, name + "_TimerTXT", "00:00:00", 110.0f, K::kPrimary, "bold", -700.0f, 150.0f);
    screen->bonusButton = K::Button(solved, name + "_BonusButton", InterfaceTextId::DailyBonus,
                                    "bolt", K::ButtonStyle::Primary, {800.0f, 160.0f},
                                    [screen] { screen->PlayBonusButtonClick(); });
    K::Place(screen->bonusButton, kTop, {800.0f, 160.0f}, {0.0f, -1000.0f});
    screen->bonusDoneLabel = K::Paragraph(
        solved, name + "_BonusDone", InterfaceTextId::DailyBonusDone, 42.0f, 130.0f, K::kMuted);
    K::Place(screen->bonusDoneLabel, kTop, {800.0f, 130.0f}, {0.0f, -1000.0f});
    screen->bonusDoneLabel->text->alignment = platform::TextAlign::MiddleCenter;
    K::Theme(screen->bonusDoneLabel, ThemeColorType::TermsAndConditionsText);
    screen->bonusDoneLabel->SetActive(false);

    screen->screens = {soon, solved};
}
