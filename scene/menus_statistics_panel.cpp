#include "scene/menus_statistics_panel.h"

#include <array>
#include <string>

#include "localization/interface_texts.h"
#include "platform/game_object.h"
#include "scene/ui_kit.h"
#include "screens/vanity_screen.h"
#include "stats/statistics_controller.h"

using platform::Color;
using platform::GameObject;
using K = UiKit;

namespace {

struct Figure {
    const char* id;
    const char* icon;
    InterfaceTextId label;
    Color tint;      // of the badge behind the icon, faintly
    KitPaint paint;  // of the icon
    const char* initial;
};

// Games started is in the theme's accent; the other figures keep their own colours.
const std::array<Figure, 7> kFigures = {{
    {"GamesStarted", "grid_view", InterfaceTextId::GamesStarted, K::kPrimary, K::kAccentTextRole,
     "0"},
    {"GamesWon", "emoji_events", InterfaceTextId::GamesWon, K::kGold, K::kGold, "0"},
    {"WinRate", "show_chart", InterfaceTextId::WinRate, K::kSuccess, K::kSuccess, "0%"},
    {"WinRateThisWeek", "date_range", InterfaceTextId::WinRateThisWeek, K::kSuccess, K::kSuccess,
     "0%"},
    {"WinStreak", "local_fire_department", InterfaceTextId::WinStreak, K::kDanger, K::kDanger, "0"},
    {"BestWinStreak", "military_tech", InterfaceTextId::BestWinStreak, K::kGold, K::kGold, "0"},
    {"WinsWithoutMistakes", "workspace_premium", InterfaceTextId::WinsWithoutMistakes, K::kDiamond,
     K::kDiamond, "0"},
}};

const std::array<InterfaceTextId, 4> kPages = {InterfaceTextId::Easy, InterfaceTextId::Medium,
                                               InterfaceTextId::Hard, InterfaceTextId::Extreme};

// The controller's labels for page p, in the order of kFigures.
std::array<platform::Text**, 7> Targets(StatisticsController& s, int p) {
    switch (p) {
        case 0:
            return {&s.easy_gamesStarted,       &s.easy_gamesWon,  &s.easy_winRate,
                    &s.easy_winRateThisWeek,    &s.easy_winStreak, &s.easy_bestWinStreak,
                    &s.easy_winsWithoutMistakes};
        case 1:
            return {&s.medium_gamesStarted,       &s.medium_gamesWon,  &s.medium_winRate,
                    &s.medium_winRateThisWeek,    &s.medium_winStreak, &s.medium_bestWinStreak,
                    &s.medium_winsWithoutMistakes};
        case 2:
            return {&s.hard_gamesStarted,       &s.hard_gamesWon,  &s.hard_winRate,
                    &s.hard_winRateThisWeek,    &s.hard_winStreak, &s.hard_bestWinStreak,
                    &s.hard_winsWithoutMistakes};
        default:
            return {&s.expert_gamesStarted,       &s.expert_gamesWon,  &s.expert_winRate,
                    &s.expert_winRateThisWeek,    &s.expert_winStreak, &s.expert_bestWinStreak,
                    &s.expert_winsWithoutMistakes};
    }
}

GameObject* FigureCard(GameObject* grid, const std::string& name, const Figure& f) {
    GameObject* card = K::Card(grid, name, {470.0f, 200.0f}, 36.0f);
    GameObject* badge = K::Box(card, name + "_Badge", {0.0f, 1.0f}, {76.0f, 76.0f}, {66.0f, -62.0f},
                               f.tint.WithAlpha(0.15f), 38.0f);
    badge->image->sprite = "circle";
    GameObject* icon = K::Icon(badge, name + "_Icon", f.icon, 44.0f, f.paint);
    icon->rect.Place({0.5f, 0.5f}, {60.0f, 60.0f});
    GameObject* value = K::Label(card, name + "_Value", f.initial, 60.0f, K::kTextRole, "bold",
                                 platform::TextAlign::MiddleRight);
    value->rect.Place({1.0f, 1.0f}, {300.0f, 80.0f}, {-180.0f, -62.0f});
    GameObject* label = K::Label(card, name + "_Label", f.label, 32.0f, K::kMutedRole, "regular",
                                 platform::TextAlign::MiddleLeft);
    label->rect.Place({0.0f, 0.0f}, {420.0f, 60.0f}, {240.0f, 50.0f});
    return card;
}

GameObject* ServiceTab(GameObject* content, const std::string& name, const char* icon,
                       InterfaceTextId title, VanityScreen* screen) {
    GameObject* tab = K::Object(content, name, true);
    GameObject* card =
        K::At(K::Card(tab, name + "_Card", {980.0f, 760.0f}, 44.0f), {0.5f, 1.0f}, {0.0f, -480.0f});
    GameObject* i = K::Icon(card, name + "_Icon", icon, 120.0f, K::kGold);
    i->rect.Place({0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -120.0f});
    GameObject* t = K::Label(card, name + "_Title", title, 54.0f, K::kTextRole, "bold");
    t->rect.Place({0.5f, 1.0f}, {860.0f, 80.0f}, {0.0f, -250.0f});
    GameObject* text =
        K::Label(card, name + "_Text", InterfaceTextId::ServiceText, 36.0f, K::kMutedRole);
    text->rect.Place({0.5f, 1.0f}, {860.0f, 200.0f}, {0.0f, -400.0f});
    text->text->bestFit = false;
    GameObject* back =
        K::Button(card, name + "_Back", InterfaceTextId::BackToStatistics, "arrow_back",
                  K::ButtonStyle::Secondary, {640.0f, 130.0f}, [screen] { screen->SelectTab(0); });
    back->rect.anchorMin = back->rect.anchorMax = {0.5f, 0.0f};
    back->rect.anchoredPosition = {0.0f, 110.0f};
    return tab;
}

}  // namespace

VanityScreen* MenusStatisticsPanel::Build(GameObject* content, StatisticsController* statistics) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<VanityScreen>();

    GameObject* statsTab = K::Object(content, n + "_StatisticsTab", true);
    GameObject* nav = K::Box(statsTab, n + "_Nav", {0.5f, 1.0f}, {980.0f, 116.0f}, {0.0f, -100.0f},
                             K::kPrimarySoftRole, 58.0f);
    GameObject* grid = K::Object(statsTab, n + "_Figures");
    grid->rect.Place({0.5f, 1.0f}, {980.0f, 880.0f}, {0.0f, -630.0f});
    platform::LayoutGroup& layout = grid->AddLayoutGroup();
    layout.kind = platform::LayoutKind::Grid;
    layout.cellSize = {470.0f, 200.0f};
    layout.gridSpacing = {40.0f, 26.0f};
    layout.constraintCount = 2;
    layout.childAlignment = {0.5f, 1.0f};

    for (int p = 0; p < static_cast<int>(kPages.size()); ++p) {
        const std::string pn = n + "_Page" + std::to_string(p);
        DifficultyPages page;
        page.pageName = InterfaceTexts::Text(kPages[static_cast<size_t>(p)]);
        GameObject* button = K::Object(nav, pn + "_Tab");
        button->rect.Place({0.0f, 0.5f}, {235.0f, 96.0f},
                           {10.0f + 117.5f + 240.0f * static_cast<float>(p), 0.0f});
        platform::Image& hit = button->AddImage();
        hit.color = Color::Clear();
        K::OnClick(button, [screen, p] { screen->ToggleVanityPage(p); });
        GameObject* active = K::Box(button, pn + "_TabActive", {0.5f, 0.5f}, {235.0f, 96.0f}, {},
                                    K::kPrimaryRole, 48.0f);
        K::Label(active, pn + "_TabActiveLabel", kPages[static_cast<size_t>(p)], 38.0f,
                 Color::White(), "semibold")
            ->rect.Place({0.5f, 0.5f}, {220.0f, 80.0f});
        GameObject* passive = K::Object(button, pn + "_TabPassive", true);
        K::Label(passive, pn + "_TabPassiveLabel", kPages[static_cast<size_t>(p)], 38.0f,
                 K::kAccentTextRole, "semibold")
            ->rect.Place({0.5f, 0.5f}, {220.0f, 80.0f});
        page.navButton_activeState = active;
        page.navButton_pasiveState = passive;

        std::array<platform::Text**, 7> targets{};
        if (statistics != nullptr) {
            targets = Targets(*statistics, p);
        }
        for (size_t f = 0; f < kFigures.size(); ++f) {
            GameObject* card = FigureCard(grid, pn + "_" + kFigures[f].id, kFigures[f]);
            page.stats.push_back(card);
            if (targets[f] != nullptr) {
                *targets[f] = card->FindChild(card->name + "_Value")->text.get();
            }
            card->SetActive(p == 0);
        }
        active->SetActive(p == 0);
        passive->SetActive(p != 0);
        screen->pages.push_back(std::move(page));
    }

    GameObject* achievements =
        K::Button(statsTab, n + "_AchievementsButton", InterfaceTextId::Achievements,
                  "emoji_events", K::ButtonStyle::Secondary, {470.0f, 130.0f}, [screen] {
                      screen->ToggleAchievements();
                      screen->SelectTab(1);
                  });
    achievements->rect.anchorMin = achievements->rect.anchorMax = {0.5f, 0.0f};
    achievements->rect.anchoredPosition = {-255.0f, 110.0f};
    GameObject* boards =
        K::Button(statsTab, n + "_LeaderboardsButton", InterfaceTextId::Leaderboards, "leaderboard",
                  K::ButtonStyle::Secondary, {470.0f, 130.0f}, [screen] {
                      screen->ToggleLeaderboards();
                      screen->SelectTab(2);
                  });
    boards->rect.anchorMin = boards->rect.anchorMax = {0.5f, 0.0f};
    boards->rect.anchoredPosition = {255.0f, 110.0f};

    screen->tabs.push_back(statsTab);
    screen->tabs.push_back(ServiceTab(content, n + "_AchievementsTab", "emoji_events",
                                      InterfaceTextId::Achievements, screen));
    screen->tabs.push_back(ServiceTab(content, n + "_LeaderboardsTab", "leaderboard",
                                      InterfaceTextId::Leaderboards, screen));
    screen->tabs[1]->SetActive(false);
    screen->tabs[2]->SetActive(false);
    return screen;
}
