#include "scene/menus_store_panels.h"

#include <array>
#include <string>

#include "platform/game_object.h"
#include "scene/ui_kit.h"
#include "screens/desktop_save_connector.h"
#include "screens/leaderboards_screen.h"
#include "screens/progress_sync_screen.h"

using platform::GameObject;
using K = UiKit;

LeaderboardsScreen* MenusStorePanels::Leaderboards(GameObject* content) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<LeaderboardsScreen>();
    GameObject* icon = K::Icon(content, n + "_Icon", "leaderboard", 140.0f, K::kGold);
    icon->rect.Place({0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -150.0f});
    GameObject* text =
        K::Label(content, n + "_Text", InterfaceTextId::LeaderboardsText, 38.0f, K::kMutedRole);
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
        K::LinkRow(list, n + "_" + b.id, "leaderboard", b.label,
                   [screen, click = b.click] { (screen->*click)(); });
    }
    GameObject* note =
        K::Label(content, n + "_Note", InterfaceTextId::ServiceText, 32.0f, K::kMutedRole);
    note->rect.Place({0.5f, 0.0f}, {900.0f, 140.0f}, {0.0f, 120.0f});
    // The longer translations take a fourth line at a slightly smaller size.
    note->text->minFontSize = 26.0f;
    return screen;
}

ProgressSyncScreen* MenusStorePanels::ProgressSync(GameObject* content, GameObject* overlay) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<ProgressSyncScreen>();
    GameObject* icon = K::Icon(content, n + "_Icon", "sync", 140.0f, K::kAccentTextRole);
    icon->rect.Place({0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -150.0f});
    GameObject* text =
        K::Label(content, n + "_Text", InterfaceTextId::SyncText, 40.0f, K::kTextRole);
    text->rect.Place({0.5f, 1.0f}, {900.0f, 140.0f}, {0.0f, -320.0f});
    text->text->bestFit = false;
    GameObject* note =
        K::Label(content, n + "_NoCloud", InterfaceTextId::NoCloud, 34.0f, K::kMutedRole);
    note->rect.Place({0.5f, 1.0f}, {900.0f, 70.0f}, {0.0f, -430.0f});

    // No cloud service here: the buttons are the file connector's.
    auto* connector = content->AddComponent<DesktopSaveConnector>();
    struct Control {
        const char* id;
        InterfaceTextId label;
        const char* icon;
        K::ButtonStyle style;
        void (DesktopSaveConnector::*click)();
    };
    const std::array<Control, 4> controls = {{
        {"_BackUpButton", InterfaceTextId::BackUpNow, "backup", K::ButtonStyle::Primary,
         &DesktopSaveConnector::BackUpNow},
        {"_RestoreButton", InterfaceTextId::RestoreBackup, "settings_backup_restore",
         K::ButtonStyle::Secondary, &DesktopSaveConnector::RestoreNewest},
        {"_ShowBackupsButton", InterfaceTextId::ShowBackups, "folder_open",
         K::ButtonStyle::Secondary, &DesktopSaveConnector::ShowBackups},
        {"_UndoRestoreButton", InterfaceTextId::UndoRestore, "undo", K::ButtonStyle::Secondary,
         &DesktopSaveConnector::UndoRestore},
    }};
    // What there is to restore, or what the last button did; above the buttons, so the undo
    // button can come and go below them.
    GameObject* status = K::Label(content, n + "_BackupStatus", "", 34.0f, K::kTextRole);
    status->rect.Place({0.5f, 1.0f}, {900.0f, 110.0f}, {0.0f, -530.0f});
    connector->statusText = status;
    std::array<GameObject*, 4> buttons{};
    constexpr float kButtonsTop = -700.0f;
    constexpr float kButtonStep = 170.0f;
    float y = kButtonsTop;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        buttons[i] = K::At(K::Button(content, n + c.id, c.label, c.icon, c.style, {760.0f, 140.0f},
                                     [connector, click = c.click] { (connector->*click)(); }),
                           {0.5f, 1.0f}, {0.0f, y});
        y -= kButtonStep;
    }
    connector->restoreButton = buttons[1];
    connector->undoButton = buttons[3];
    connector->buttons.assign(buttons.begin(), buttons.end());
    connector->buttonsTop = kButtonsTop;
    connector->buttonStep = kButtonStep;

    // The question before a restore, over the whole screen and its header so nothing else
    // takes a tap.
    GameObject* shade =
        K::Box(overlay != nullptr ? overlay : content, n + "_Confirm", {0.5f, 0.5f}, {0.0f, 0.0f},
               {0.0f, 0.0f}, platform::Color{0.0f, 0.0f, 0.0f, 0.45f});
    shade->rect.Stretch(0.0f, 0.0f, 0.0f, 0.0f);
    GameObject* card = K::Card(shade, n + "_ConfirmCard", {900.0f, 560.0f}, 40.0f);
    K::At(card, {0.5f, 0.5f}, {0.0f, 0.0f});
    GameObject* question = K::Label(card, n + "_ConfirmText", "", 40.0f, K::kTextRole);
    question->rect.Place({0.5f, 1.0f}, {800.0f, 300.0f}, {0.0f, -190.0f});
    K::At(K::Button(card, n + "_ConfirmCancel", InterfaceTextId::Cancel, "",
                    K::ButtonStyle::Secondary, {360.0f, 130.0f},
                    [connector] { connector->Cancel(); }),
          {0.5f, 0.0f}, {-200.0f, 110.0f});
    connector->confirmRestoreButton =
        K::At(K::Button(card, n + "_ConfirmRestore", InterfaceTextId::RestoreBackup,
                        "settings_backup_restore", K::ButtonStyle::Primary, {360.0f, 130.0f},
                        [connector] { connector->Confirm(); }),
              {0.5f, 0.0f}, {200.0f, 110.0f});
    // The undo question's button says what it does, as the button that asked it.
    connector->confirmUndoButton = K::At(
        K::Button(card, n + "_ConfirmUndo", InterfaceTextId::UndoRestore, "",
                  K::ButtonStyle::Primary, {360.0f, 130.0f}, [connector] { connector->Confirm(); }),
        {0.5f, 0.0f}, {200.0f, 110.0f});
    shade->SetActive(false);
    connector->confirmPanel = shade;
    connector->confirmText = question;
    return screen;
}
