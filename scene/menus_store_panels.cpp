#include "scene/menus_store_panels.h"

#include <array>
#include <span>
#include <string>

#include "platform/game_object.h"
#include "records/constants.h"
#include "scene/menus_kit.h"
#include "screens/leaderboards_screen.h"
#include "screens/progress_sync_screen.h"
#include "screens/shop_screen.h"

using platform::Color;
using platform::GameObject;
using K = ScreensUiKit;
using M = MenusKit;

namespace {

GameObject* At(GameObject* object, platform::Vec2 anchor, platform::Vec2 position) {
    object->rect.anchorMin = object->rect.anchorMax = anchor;
    object->rect.anchoredPosition = position;
    return object;
}

// A row of packs: the amount with its icon, and a price button.
float Packs(GameObject* content, const std::string& name, const char* icon, Color color,
            std::span<const int> values, std::span<const int> prices, float top) {
    const float width = 230.0f;
    const float gap = 20.0f;
    const float total =
        static_cast<float>(values.size()) * width + static_cast<float>(values.size() - 1) * gap;
    float x = -total * 0.5f + width * 0.5f;
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string pn = name + std::to_string(i);
        GameObject* card = M::Card(content, pn, {width, 330.0f}, 36.0f);
        At(card, {0.5f, 1.0f}, {x, top - 165.0f});
        GameObject* badge = K::Box(card, pn + "_Badge", {0.5f, 1.0f}, {110.0f, 110.0f},
                                   {0.0f, -80.0f}, color.WithAlpha(0.15f), 55.0f);
        badge->image->sprite = "circle";
        K::Icon(badge, pn + "_Icon", icon, 64.0f, color)->rect.Place({0.5f, 0.5f}, {90.0f, 90.0f});
        GameObject* amount = K::Label(card, pn + "_Amount", "x" + std::to_string(values[i]), 50.0f,
                                      K::kText, "bold");
        amount->rect.Place({0.5f, 1.0f}, {210.0f, 70.0f}, {0.0f, -180.0f});
        GameObject* buy = K::Button(card, pn + "_Buy", std::to_string(prices[i]), "diamond",
                                    K::ButtonStyle::Primary, {200.0f, 90.0f}, nullptr);
        At(buy, {0.5f, 0.0f}, {0.0f, 65.0f});
        x += width + gap;
    }
    return top - 330.0f;
}

}  // namespace

ShopScreen* MenusStorePanels::Shop(GameObject* content) {
    const std::string n = content->name;
    auto* shop = content->AddComponent<ShopScreen>();
    GameObject* intro = M::Label(content, n + "_Text", InterfaceTextId::ShopText, 38.0f, K::kMuted);
    intro->rect.Place({0.5f, 1.0f}, {960.0f, 70.0f}, {0.0f, -70.0f});

    GameObject* hints = M::Label(content, n + "_HintsTitle", InterfaceTextId::Hints, 46.0f,
                                 K::kText, "bold", platform::TextAlign::MiddleLeft);
    hints->rect.Place({0.5f, 1.0f}, {980.0f, 70.0f}, {0.0f, -170.0f});
    float y = Packs(content, n + "_HintPack", "lightbulb", K::kGold, Constants::hintShopValues,
                    Constants::hintShopPrices, -220.0f);
    GameObject* solutions = M::Label(content, n + "_SolutionsTitle", InterfaceTextId::Solutions,
                                     46.0f, K::kText, "bold", platform::TextAlign::MiddleLeft);
    solutions->rect.Place({0.5f, 1.0f}, {980.0f, 70.0f}, {0.0f, y - 70.0f});
    y = Packs(content, n + "_SolutionPack", "auto_fix_high", K::kPrimary,
              Constants::solutionShopValues, Constants::solutionShopPrices, y - 120.0f);

    GameObject* earn = M::Card(content, n + "_Earn", {980.0f, 150.0f}, 36.0f);
    At(earn, {0.5f, 1.0f}, {0.0f, y - 130.0f});
    K::Icon(earn, n + "_EarnIcon", "diamond", 64.0f, K::kDiamond)
        ->rect.Place({0.0f, 0.5f}, {90.0f, 90.0f}, {80.0f, 0.0f});
    M::Label(earn, n + "_EarnText", InterfaceTextId::EarnDiamonds, 38.0f, K::kText, "semibold",
             platform::TextAlign::MiddleLeft)
        ->rect.Place({0.0f, 0.5f}, {800.0f, 80.0f}, {540.0f, 0.0f});
    return shop;
}

LeaderboardsScreen* MenusStorePanels::Leaderboards(GameObject* content) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<LeaderboardsScreen>();
    GameObject* icon = K::Icon(content, n + "_Icon", "leaderboard", 140.0f, K::kGold);
    icon->rect.Place({0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -150.0f});
    GameObject* text =
        M::Label(content, n + "_Text", InterfaceTextId::LeaderboardsText, 38.0f, K::kMuted);
    text->rect.Place({0.5f, 1.0f}, {900.0f, 120.0f}, {0.0f, -310.0f});
    text->text->bestFit = false;
    GameObject* list = K::Column(content, n + "_List", 18.0f, 0.0f);
    list->rect.Stretch(50.0f, 50.0f, 0.0f, 420.0f);
    struct Board {
        const char* id;
        InterfaceTextId label;
        void (LeaderboardsScreen::*click)();
    };
    const std::array<Board, 4> boards = {{
        {"Easy", InterfaceTextId::Easy, &LeaderboardsScreen::EasyLeaderboardButtonClick},
        {"Medium", InterfaceTextId::Medium, &LeaderboardsScreen::MediumLeaderboardButtonClick},
        {"Hard", InterfaceTextId::Hard, &LeaderboardsScreen::HardLeaderboardButtonClick},
        {"Extreme", InterfaceTextId::Extreme, &LeaderboardsScreen::ExpertLeaderboardButtonClick},
    }};
    for (const Board& b : boards) {
        M::LinkRow(list, n + "_" + b.id, "leaderboard", b.label,
                   [screen, click = b.click] { (screen->*click)(); });
    }
    GameObject* note =
        M::Label(content, n + "_Note", InterfaceTextId::ServiceText, 32.0f, K::kMuted);
    note->rect.Place({0.5f, 0.0f}, {900.0f, 140.0f}, {0.0f, 120.0f});
    note->text->bestFit = false;
    return screen;
}

ProgressSyncScreen* MenusStorePanels::ProgressSync(GameObject* content) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<ProgressSyncScreen>();
    GameObject* icon = K::Icon(content, n + "_Icon", "sync", 160.0f, K::kPrimary);
    icon->rect.Place({0.5f, 1.0f}, {200.0f, 200.0f}, {0.0f, -200.0f});
    GameObject* text = M::Label(content, n + "_Text", InterfaceTextId::SyncText, 40.0f, K::kText);
    text->rect.Place({0.5f, 1.0f}, {900.0f, 140.0f}, {0.0f, -400.0f});
    text->text->bestFit = false;
    GameObject* note =
        M::Label(content, n + "_NoCloud", InterfaceTextId::NoCloud, 34.0f, K::kMuted);
    note->rect.Place({0.5f, 1.0f}, {900.0f, 70.0f}, {0.0f, -520.0f});
    At(M::Button(content, n + "_SaveButton", InterfaceTextId::SaveToCloud, "cloud_upload",
                 M::Style::Primary, {760.0f, 150.0f},
                 [screen] { screen->ToggleSaveProgressOnButtonClick(); }),
       {0.5f, 1.0f}, {0.0f, -700.0f});
    At(M::Button(content, n + "_LoadButton", InterfaceTextId::LoadFromCloud, "cloud_download",
                 M::Style::Secondary, {760.0f, 150.0f},
                 [screen] { screen->ToggleLoadProgressOnButtonClick(); }),
       {0.5f, 1.0f}, {0.0f, -880.0f});
    return screen;
}
