#include "scene/screens_scene_builder.h"

#include <optional>
#include <string>

#include "economy/ballance_controller.h"
#include "economy/win_reward_on_quit.h"
#include "host/external_applications.h"
#include "localization/interface_text_id.h"
#include "navigation/dialog_controller.h"
#include "navigation/full_screen_controller.h"
#include "navigation/notice_toast.h"
#include "navigation/ui_screen_controller.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "records/sudoku_user_settings_so.h"
#include "scene/screens_chrome.h"
#include "scene/screens_content.h"
#include "scene/ui_kit.h"

using platform::Color;
using platform::GameObject;
using K = UiKit;

namespace {

enum class Title { None, Sudoku, Daily, FreeGift, Shop, Vanity, Ad, Settings };

struct PanelSpec {
    const char* name;
    bool header;
    bool footer;
    bool settingsRight;
    bool home;
    bool back;
    bool settings;
    Title title;
    std::optional<InterfaceTextId>
        ownTitle;  // drawn in the screen's own band when no shared title fits
    bool ballancePill;
    bool gameplay;
};

// One row per screen number.
const PanelSpec kPanels[ScreenNumber::Count] = {
    {"MainMenu", true, true, false, false, false, true, Title::Sudoku, {}, true, false},
    {"DailyPuzzle", true, true, false, true, false, false, Title::Daily, {}, true, false},
    {"DailySolved", true, true, false, true, false, false, Title::Daily, {}, true, false},
    {"Pause", true, false, true, false, false, false, Title::None, InterfaceTextId::Paused, false,
     false},
    {"LevelWon1", false, false, false, false, false, false, Title::None, {}, true, false},
    {"LevelWon", false, false, false, false, false, false, Title::None, {}, true, false},
    {"LevelWon3", false, false, false, false, false, false, Title::None, {}, true, false},
    {"LevelLost", false, false, false, false, false, false, Title::None, {}, true, false},
    {"LuckySpin", true, true, false, false, true, false, Title::FreeGift, {}, true, false},
    {"Shop", true, true, false, false, true, false, Title::Shop, {}, true, false},
    {"Leaderboards", true, true, false, false, true, false, Title::None,
     InterfaceTextId::Leaderboards, false, false},
    {"Statistics", true, true, false, false, true, false, Title::Vanity, {}, false, false},
    {"Splash", false, false, false, false, false, false, Title::None, {}, false, false},
    {"ProgressSync", true, false, false, false, true, false, Title::None,
     InterfaceTextId::SaveProgress, false, false},
    {"HowToPlay", true, false, false, false, true, false, Title::None, InterfaceTextId::HowToPlay,
     false, false},
    {"About", true, false, false, false, true, false, Title::None, InterfaceTextId::About, false,
     false},
    {"Settings", true, false, false, false, true, false, Title::Settings, {}, false, false},
    {"Gameplay", true, false, true, false, true, false, Title::Sudoku, {}, false, true},
    {"DailyWon", false, false, false, false, false, false, Title::None, {}, true, false},
};

struct DialogSpec {
    const char* name;
    InterfaceTextId title;
    float height;
    bool selectMode;
};

const DialogSpec kDialogs[DialogNumber::Count] = {
    {"Rate1", InterfaceTextId::Rate1Title, 990.0f, false},
    {"Rate2", InterfaceTextId::Rate2Title, 990.0f, false},
    {"NoInternet", InterfaceTextId::NoInternetTitle, 760.0f, false},
    {"Rate3", InterfaceTextId::Rate3Title, 990.0f, false},
    {"Theme", InterfaceTextId::ThemeTitle, 1000.0f, false},
    {"NewGame", InterfaceTextId::NewGame, 880.0f, true},
    {"UseSolution", InterfaceTextId::UseSolutionTitle, 630.0f, false},
    {"Language", InterfaceTextId::Language, 1000.0f, false},
    {"SocialFollow", InterfaceTextId::FollowUs, 1000.0f, false},
    {"WelcomeBack", InterfaceTextId::WelcomeBackTitle, 900.0f, false},
    {"RestartConfirm", InterfaceTextId::RestartTitle, 700.0f, false},
    {"NewGameConfirm", InterfaceTextId::NewGameConfirmTitle, 700.0f, false},
    {"DailyInfo", InterfaceTextId::DailyInfoTitle, 820.0f, false},
    {"PrivacyNotice", InterfaceTextId::PrivacyTitle, 1000.0f, false},
    {"InGameShop", InterfaceTextId::InGameShopTitle, 1300.0f, false},
    {"ReplayTutorial", InterfaceTextId::ReplayTutorialTitle, 700.0f, false},
};

FullScreens MakeEntry(const PanelSpec& s, GameObject* panel, int n) {
    FullScreens e;
    e.screenName = s.name;
    e.fullScreen = panel;
    e.activeScreen = n == ScreenNumber::Splash;
    e.haveHeader = s.header;
    e.haveFooter = s.footer;
    e.settingsButtonRight = s.settingsRight;
    e.ballanceActive = s.ballancePill;
    e.homeButton = s.home;
    e.backButton = s.back;
    e.settingsButton = s.settings;
    e.mainSudokuTitle = s.title == Title::Sudoku;
    e.dailyPuzzleTitle = s.title == Title::Daily;
    e.freeGiftTitle = s.title == Title::FreeGift;
    e.shopTitle = s.title == Title::Shop;
    e.vanityTitle = s.title == Title::Vanity;
    e.adTitle = s.title == Title::Ad;
    e.settingsTitle = s.title == Title::Settings;
    e.buttonHolderActive = s.footer;
    e.isGamepalyUI = s.gameplay;
    return e;
}

GameObject* BuildPanel(GameObject* holder, const PanelSpec& s, int n, GameObject** content) {
    std::string name = "FullScreen_" + std::to_string(n) + "_" + s.name;
    GameObject* panel = K::Object(holder, name, true);
    // Built hidden: the screens' components must not run their showing steps now.
    panel->SetActive(false);
    panel->AddImage();
    K::Theme(panel, s.gameplay ? ThemeColorType::GameplayBackgroundColor
                               : ThemeColorType::MainBackgroundColor);
    if (s.header) {
        GameObject* band =
            K::Box(panel, name + "_HeaderBand", {0.5f, 1.0f}, {1080.0f, K::kHeaderHeight},
                   {0.0f, -K::kHeaderHeight * 0.5f}, K::kSurface);
        K::Theme(band, ThemeColorType::HeaderColor);
        K::Theme(K::Box(band, name + "_HeaderLine", {0.5f, 0.0f}, {1080.0f, 3.0f}, {0.0f, 1.5f},
                        K::kDivider),
                 ThemeColorType::HeaderLines);
        if (s.ownTitle.has_value()) {
            GameObject* title =
                K::Label(band, name + "_Title", *s.ownTitle, 58.0f, K::kText, "bold");
            K::Place(title, {0.5f, 0.5f}, {640.0f, 100.0f});
            K::Theme(title, ThemeColorType::HeaderTexts);
        }
        if (s.ballancePill) {
            GameObject* pill = K::BallancePill(band, name + "_Ballance");
            K::Place(pill, {1.0f, 0.5f}, {250.0f, 88.0f}, {-165.0f, 0.0f});
        }
    }
    GameObject* body = K::Object(panel, name + "_Content");
    body->rect.Stretch(0.0f, 0.0f, s.footer ? K::kFooterHeight : 0.0f,
                       s.header ? K::kHeaderHeight : 0.0f);
    if (!s.header && s.ballancePill) {
        GameObject* pill = K::BallancePill(body, name + "_Ballance");
        K::Place(pill, {1.0f, 1.0f}, {250.0f, 88.0f}, {-165.0f, -85.0f});
    }
    *content = body;
    return panel;
}

Dialogs BuildDialog(GameObject* holder, const DialogSpec& s, int n, GameObject** content) {
    std::string name = "Dialog_" + std::to_string(n) + "_" + s.name;
    Dialogs d;
    d.dialogName = s.name;
    d.isSelectModeDialog = s.selectMode;
    d.isRate1Dialog = n == DialogNumber::Rate1;
    d.isRate2Dialog = n == DialogNumber::Rate2;
    d.isRate3Dialog = n == DialogNumber::Rate3;
    d.isUseSolutionDialog = n == DialogNumber::UseSolution;

    GameObject* root = K::Object(holder, name, true);
    root->SetActive(false);
    d.dialog = root;
    GameObject* dim = K::Object(root, name + "_Background", true);
    platform::Image& dimImage = dim->AddImage();
    dimImage.color = platform::Color::Clear();  // blocks the screen below while open
    d.animatedBackground = dim;

    GameObject* slider = K::Object(root, name + "_Holder", true);
    slider->rect.anchoredPosition = {
        0.0f, s.selectMode ? DialogController::kHiddenYSelectMode : DialogController::kHiddenY};
    d.dialogHolder_animated = slider;

    GameObject* card = K::Object(slider, name + "_Card");
    if (s.selectMode) {
        // A sheet from the bottom edge: fully out of sight at its hidden position.
        card->rect.Place({0.5f, 0.0f}, {1080.0f, s.height}, {0.0f, 0.0f}, {0.5f, 0.0f});
    } else {
        card->rect.Place({0.5f, 0.5f}, {980.0f, s.height});
    }
    platform::Image& cardImage = card->AddImage();
    cardImage.color = K::kSurface;
    cardImage.cornerRadius = 48.0f;
    K::Theme(card, ThemeColorType::DialogBckgColor);

    GameObject* title = K::Label(card, name + "_Title", s.title, 56.0f, K::kText, "bold");
    title->rect.Place({0.5f, 1.0f}, {760.0f, 100.0f}, {0.0f, -90.0f});
    K::Theme(title, ThemeColorType::DialogTitleText);
    GameObject* close = K::IconButton(card, name + "_Close", "close", ThemeColorType::IconXDialog,
                                      K::FlowCall([](UIScreenFlow& f) { f.DeactivateDialog(); }));
    close->rect.Place({1.0f, 1.0f}, {110.0f, 110.0f}, {-80.0f, -90.0f});

    GameObject* body = K::Object(card, name + "_Content");
    body->rect.Stretch(40.0f, 40.0f, 40.0f, 170.0f);
    *content = body;
    return d;
}

// The short notice over every screen and dialog; it never takes a click.
void BuildNotice(GameObject* root) {
    GameObject* holder = K::Object(root, "Notice", true);
    auto* toast = holder->AddComponent<NoticeToast>();
    GameObject* pill = K::Box(holder, "Notice_Pill", {0.5f, 0.0f}, {900.0f, 130.0f}, {0.0f, 330.0f},
                              Color::FromHex(0x1F2937), 65.0f);
    pill->image->raycastTarget = false;
    pill->AddCanvasGroup().blocksRaycasts = false;
    GameObject* label = K::Label(pill, "Notice_Label", InterfaceTextId::NotAvailableHere, 44.0f,
                                 Color::White(), "semibold");
    label->rect.Stretch(40.0f, 40.0f, 0.0f, 0.0f);
    toast->pill = pill;
    toast->label = label;
    // The notice woke before it had its pill: hidden here until something is to be said.
    pill->SetActive(false);
}

}  // namespace

ScreensScene ScreensSceneBuilder::Build(platform::Scene& scene,
                                        SudokuUserSettingsSO& userSettings) {
    ScreensScene out;
    GameObject* root = scene.CreateObject("ScreensRoot");
    root->rect.Stretch();
    out.root = root;

    // The flow's object first: its controllers must exist before the buttons that call them.
    GameObject* flowObject = K::Object(root, std::string(UIScreenFlow::kObjectName), true);
    out.screenFlowObject = flowObject;
    out.ballanceController = flowObject->AddComponent<BallanceController>();
    flowObject->AddComponent<WinRewardOnQuit>();
    auto* fsc = flowObject->AddComponent<FullScreenController>();
    auto* dc = flowObject->AddComponent<DialogController>();
    auto* flow = flowObject->AddComponent<UIScreenFlow>();
    out.externalApplications = flowObject->AddComponent<ExternalApplications>();
    out.externalApplications->externalApps = ExternalApplications::DefaultApps();
    flowObject->AddComponent<UIScreenController>();
    out.fullScreenController = fsc;
    out.dialogController = dc;
    out.screenFlow = flow;
    flow->userSettings = &userSettings;
    flow->fullScreenController = fsc;
    flow->dialogController = dc;

    GameObject* screensHolder = K::Object(root, "FullScreens", true);
    for (int n = 0; n < ScreenNumber::Count; ++n) {
        GameObject* content = nullptr;
        GameObject* panel = BuildPanel(screensHolder, kPanels[n], n, &content);
        out.screens[static_cast<size_t>(n)] = panel;
        out.screenContent[static_cast<size_t>(n)] = content;
        fsc->fullScreens.push_back(MakeEntry(kPanels[n], panel, n));
    }
    out.boardLayer = K::Object(root, "BoardLayer", true);

    out.staticHeader = ScreensChrome::BuildHeader(root, *fsc);
    out.staticFooter = ScreensChrome::BuildFooter(root, *fsc, flow->footerButtons);
    dc->staticHeader = out.staticHeader;
    dc->staticFooter = out.staticFooter;

    GameObject* dialogsHolder = K::Object(root, "Dialogs", true);
    out.dialogsLayer = dialogsHolder;
    for (int n = 0; n < DialogNumber::Count; ++n) {
        GameObject* content = nullptr;
        dc->allDialogs.push_back(BuildDialog(dialogsHolder, kDialogs[n], n, &content));
        out.dialogs[static_cast<size_t>(n)] = dc->allDialogs.back().dialog;
        out.dialogContent[static_cast<size_t>(n)] = content;
    }
    ScreensContent::Build(out, userSettings);
    BuildNotice(root);
    // The splash is the screen shown first.
    out.screens[ScreenNumber::Splash]->SetActive(true);
    return out;
}

void ScreensSceneBuilder::ConnectGameplay(ScreensScene& screens, GameObject* board,
                                          GameObject* mainBoard, LoadBoardManager* loader) {
    if (screens.screenFlow != nullptr) {
        screens.screenFlow->board = board;
    }
    if (screens.fullScreenController != nullptr) {
        screens.fullScreenController->mainBoard = mainBoard;
    }
    if (screens.dialogController != nullptr) {
        screens.dialogController->loadBoardManager = loader;
    }
}
