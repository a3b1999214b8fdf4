#include "scene/menus_store_panels.h"

#include <array>
#include <string>

#include "platform/game_object.h"
#include "scene/menus_kit.h"
#include "screens/leaderboards_screen.h"
#include "screens/progress_sync_screen.h"

using platform::GameObject;
using K = ScreensUiKit;
using M = MenusKit;

namespace {

GameObject* At(GameObject* object, platform::Vec2 anchor, platform::Vec2 position) {
    object->rect.anchorMin = object->rect.anchorMax = anchor;
    object->rect.anchoredPosition = position;
    return object;
}

}  // namespace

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
