#include "scene/menus_home_panels.h"

#include <cmath>
#include <numbers>
#include <string>

#include "localization/interface_texts.h"
#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "scene/menu_link.h"
#include "scene/menus_scene.h"
#include "scene/ui_kit.h"
#include "screens/main_menu_screen.h"
#include "screens/pause_screen.h"
#include "screens/splash_screen.h"
#include "screens/sudoku_settings_controller.h"
#include "widgets/lights_animator.h"
#include "widgets/mascot_builder.h"
#include "widgets/simple_button_animation.h"
#include "widgets/skeleton_graphic.h"
#include "widgets/spine_animation_controller.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = UiKit;

namespace {

// The loading text without its dots: the splash counts its own dots beside it.
std::string LoadingWords() {
    return SplashScreen::WithoutDots(InterfaceTexts::Text(InterfaceTextId::Loading));
}

GameObject* Circle(GameObject* parent, std::string name, Vec2 anchor, float diameter, Vec2 position,
                   KitPaint paint) {
    GameObject* c = K::Box(parent, std::move(name), anchor, {diameter, diameter}, position, paint,
                           diameter * 0.5f);
    c->image->sprite = "circle";
    return c;
}

// A gentle pulse while the button waits for a tap.
void AddPulse(GameObject* button) {
    platform::Animator& animator = button->AddAnimator();
    animator.AddState({"Idle", 1.0f, true, [](GameObject& g, float) {
                           g.rect.localScale = {1, 1, 1};
                       }});
    animator.AddState({"Pulse", 1.2f, true, [](GameObject& g, float t) {
                           const float s =
                               1.0f + 0.04f * std::sin(t * 2.0f * std::numbers::pi_v<float>);
                           g.rect.localScale = {s, s, 1.0f};
                       }});
    animator.AddBoolTransition("Pulse", true, "Pulse");
    animator.AddBoolTransition("Pulse", false, "Idle");
    animator.SetBool("Pulse", true);
}

}  // namespace

SplashScreen* MenusHomePanels::Splash(GameObject* content, SpineAnimationController& avatars) {
    const std::string n = content->name;
    const Color white = Color::White();
    GameObject* bg = K::Object(content, n + "_Background", true);
    bg->AddImage().raycastTarget = false;
    K::Theme(bg, K::kPrimaryRole);

    Circle(content, n + "_Halo", {0.5f, 0.0f}, 660.0f, {0.0f, 1220.0f}, white.WithAlpha(0.12f));
    Circle(content, n + "_HaloInner", {0.5f, 0.0f}, 500.0f, {0.0f, 1220.0f},
           white.WithAlpha(0.10f));
    SkeletonGraphic* mascot = MascotBuilder::Build(content, n + "_Avatar");
    mascot->gameObject()->rect.Place({0.5f, 0.0f}, {360.0f, 440.0f}, {0.0f, 1210.0f});
    avatars.AddAvatar(mascot->gameObject(), CharacterLocations::SplashScreen,
                      {"wave", "jump", "dance"}, 2.0f);

    GameObject* title =
        K::Label(content, n + "_Title", InterfaceTextId::AppTitle, 150.0f, white, "bold");
    title->rect.Place({0.5f, 0.0f}, {900.0f, 190.0f}, {0.0f, 870.0f});
    // Arabic's tall line needs a little more room to shrink into.
    title->text->minFontSize = 80.0f;
    GameObject* tagline =
        K::Label(content, n + "_Tagline", InterfaceTextId::Tagline, 46.0f, white.WithAlpha(0.85f));
    tagline->rect.Place({0.5f, 0.0f}, {900.0f, 70.0f}, {0.0f, 760.0f});

    auto* splash = content->AddComponent<SplashScreen>();

    // Tip panels, one shown at a time.
    GameObject* tips = K::Object(content, n + "_Tips");
    tips->rect.Place({0.5f, 0.0f}, {920.0f, 170.0f}, {0.0f, 580.0f});
    int tipIndex = 0;
    for (InterfaceTextId tip :
         {InterfaceTextId::Tip1, InterfaceTextId::Tip2, InterfaceTextId::Tip3}) {
        const std::string tn = n + "_Tip" + std::to_string(tipIndex++);
        GameObject* card =
            K::Box(tips, tn, {0.5f, 0.5f}, {920.0f, 170.0f}, {}, white.WithAlpha(0.14f), 40.0f);
        GameObject* icon = K::Icon(card, tn + "_Icon", "lightbulb", 60.0f, K::kGold);
        icon->rect.Place({0.0f, 0.5f}, {90.0f, 90.0f}, {75.0f, 0.0f});
        GameObject* text = K::Label(card, tn + "_Text", tip, 34.0f, white, "regular",
                                    platform::TextAlign::MiddleLeft);
        text->rect.Place({0.0f, 0.5f}, {760.0f, 150.0f}, {520.0f, 0.0f});
        text->text->bestFit = false;
        card->SetActive(tipIndex == 1);
    }
    splash->tipsHolder = tips;

    GameObject* agree = K::Button(content, n + "_AgreeAndStart", InterfaceTextId::AgreeAndStart,
                                  "check", K::ButtonStyle::Secondary, {760.0f, 150.0f},
                                  [splash] { splash->SetAgreementTXT(); });
    agree->rect.anchorMin = agree->rect.anchorMax = {0.5f, 0.0f};
    agree->rect.anchoredPosition = {0.0f, 420.0f};
    splash->agreeAndStartOBJ = agree;

    GameObject* continueObj = K::Object(content, n + "_Continue", true);
    splash->continueOBJ = continueObj;
    GameObject* loading = K::Object(continueObj, n + "_Loading");
    loading->rect.Place({0.5f, 0.0f}, {600.0f, 80.0f}, {0.0f, 430.0f});
    // The words end where the dots begin, however long the language's words are.
    GameObject* loadingText = K::Label(loading, n + "_LoadingText", LoadingWords(), 46.0f, white,
                                       "semibold", platform::TextAlign::MiddleRight);
    loadingText->rect.Place({0.5f, 0.5f}, {500.0f, 80.0f}, {-155.0f, 0.0f});
    GameObject* dots = K::Label(loading, n + "_Dots", "", 46.0f, white, "semibold",
                                platform::TextAlign::MiddleLeft);
    dots->rect.Place({0.5f, 0.5f}, {90.0f, 80.0f}, {140.0f, 0.0f});
    splash->loadingButton = loading;
    splash->loadingTextNew = loadingText->text.get();
    splash->dotsTXT = dots->text.get();
    splash->loadingWordsOBJ = loadingText;
    splash->dotsOBJ = dots;

    GameObject* bar = K::Box(continueObj, n + "_LoadingBar", {0.5f, 0.0f}, {560.0f, 18.0f},
                             {0.0f, 350.0f}, white.WithAlpha(0.25f), 9.0f);
    GameObject* barFill =
        K::Box(bar, n + "_LoadingBarFill", {0.5f, 0.5f}, {560.0f, 18.0f}, {}, white, 9.0f);
    barFill->rect.Stretch();
    barFill->image->fillMethod = platform::FillMethod::Horizontal;
    barFill->image->fillAmount = 0.0f;
    platform::Animator& barAnimator = bar->AddAnimator();
    barAnimator.AddState({"Fill", SplashScreen::kLoadSeconds, false, [](GameObject& g, float t) {
                              if (g.childCount() > 0 && g.GetChild(0)->image) {
                                  g.GetChild(0)->image->fillAmount = t;
                              }
                          }});
    barAnimator.Play("Fill");
    bar->SetActive(false);
    splash->animatedLoadingObj = bar;

    GameObject* tapToContinue = K::Button(
        continueObj, n + "_TapToContinue", InterfaceTextId::TapToContinue, "touch_app",
        K::ButtonStyle::Secondary, {700.0f, 140.0f}, K::ScreenCall(ScreenNumber::MainMenu));
    tapToContinue->rect.anchorMin = tapToContinue->rect.anchorMax = {0.5f, 0.0f};
    tapToContinue->rect.anchoredPosition = {0.0f, 560.0f};
    AddPulse(tapToContinue);
    splash->continueButton = tapToContinue;
    if (GameObject* label = tapToContinue->FindChild(tapToContinue->name + "_Label")) {
        splash->loadingTXT = label->text.get();
    }

    GameObject* privacy = K::Label(content, n + "_PrivacyText", "", 30.0f, white.WithAlpha(0.85f));
    privacy->rect.Place({0.5f, 0.0f}, {940.0f, 90.0f}, {0.0f, 180.0f});
    splash->privacyTextOBJ = privacy;
    // White on the splash's accent, whatever the theme's text colours.
    GameObject* privacyButton = K::Object(content, n + "_PrivacyButton");
    privacyButton->rect.Place({0.5f, 0.0f}, {520.0f, 100.0f}, {0.0f, 95.0f});
    privacyButton->AddImage().color = Color::Clear();
    GameObject* policyIcon =
        K::Icon(privacyButton, n + "_PrivacyButton_Icon", "policy", 46.0f, white);
    policyIcon->rect.Place({0.5f, 0.5f}, {60.0f, 60.0f}, {-170.0f, 0.0f});
    GameObject* policyLabel = K::Label(privacyButton, n + "_PrivacyButton_Label",
                                       InterfaceTextId::PrivacyPolicy, 42.0f, white, "semibold");
    policyLabel->rect.Place({0.5f, 0.5f}, {340.0f, 80.0f}, {30.0f, 0.0f});
    K::OnClick(privacyButton, K::DialogCall(DialogNumber::PrivacyNotice));
    privacyButton->AddComponent<SimpleButtonAnimation>();
    splash->privacyButtonOBJ = privacyButton;
    return splash;
}

namespace {

// Light groups around a circle: each group has a gold, a pale blue and a pink bulb in one spot.
LightsAnimator* Lights(GameObject* content, const std::string& n, Vec2 centreFromTop, float radius,
                       int groups) {
    GameObject* decoration = K::Object(content, n + "_LightsDecoration");
    decoration->rect.Place({0.5f, 1.0f}, {2.0f * radius + 60.0f, 2.0f * radius + 60.0f},
                           centreFromTop);
    GameObject* holder = K::Object(decoration, n + "_Lights", true);
    const Color bulbs[3] = {K::kGold, Color::FromHex(0x9CC3FF), Color::FromHex(0xFF8FB1)};
    for (int g = 0; g < groups; ++g) {
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(g) / static_cast<float>(groups);
        GameObject* group = K::Object(holder, n + "_LightGroup" + std::to_string(g));
        group->rect.Place({0.5f, 0.5f}, {30.0f, 30.0f},
                          {radius * std::cos(a), radius * std::sin(a)});
        for (int l = 0; l < 3; ++l) {
            Circle(group, group->name + "_Light" + std::to_string(l), {0.5f, 0.5f},
                   l == 1 ? 22.0f : 28.0f, {}, bulbs[l]);
        }
    }
    holder->SetActive(false);
    auto* lights = decoration->AddComponent<LightsAnimator>();
    lights->lightsHolder = holder;
    return lights;
}

}  // namespace

MainMenuScreen* MenusHomePanels::MainMenu(GameObject* content, SpineAnimationController& avatars,
                                          MenusScene& out) {
    const std::string n = content->name;
    Circle(content, n + "_Halo", {0.5f, 1.0f}, 560.0f, {0.0f, -380.0f}, K::kPrimarySoftRole);
    out.mainMenuLights = Lights(content, n, {0.0f, -380.0f}, 310.0f, 20);
    SkeletonGraphic* mascot = MascotBuilder::Build(content, n + "_Avatar");
    mascot->gameObject()->rect.Place({0.5f, 1.0f}, {360.0f, 440.0f}, {0.0f, -370.0f});
    avatars.AddAvatar(mascot->gameObject(), CharacterLocations::MainMenu,
                      {"wave", "think", "dance"}, 2.0f);

    auto* menu = content->AddComponent<MainMenuScreen>();

    // Daily challenge card.
    GameObject* daily = K::Card(content, n + "_DailyButton", {980.0f, 210.0f}, 44.0f);
    K::At(daily, {0.5f, 0.0f}, {0.0f, 800.0f});
    daily->image->raycastTarget = true;
    K::OnClick(daily, K::ScreenCall(ScreenNumber::DailyPuzzle));
    GameObject* dailyIconBg = Circle(daily, n + "_DailyIconBg", {0.0f, 0.5f}, 130.0f,
                                     {110.0f, 0.0f}, K::kPrimarySoftRole);
    GameObject* dailyIcon =
        K::Icon(dailyIconBg, n + "_DailyIcon", "calendar_today", 64.0f, K::kAccentTextRole);
    dailyIcon->rect.Place({0.5f, 0.5f}, {90.0f, 90.0f});
    GameObject* marker =
        Circle(dailyIconBg, n + "_DailyNotif", {1.0f, 1.0f}, 34.0f, {-14.0f, -14.0f}, K::kDanger);
    marker->SetActive(false);
    GameObject* dailyTitle = K::Label(daily, n + "_DailyTitle", InterfaceTextId::DailyChallenge,
                                      46.0f, K::kTextRole, "bold", platform::TextAlign::MiddleLeft);
    dailyTitle->rect.Place({0.0f, 0.5f}, {480.0f, 64.0f}, {440.0f, 28.0f});
    GameObject* dailySub =
        K::Label(daily, n + "_DailySubtitle", InterfaceTextId::DailySubtitle, 32.0f, K::kMutedRole,
                 "regular", platform::TextAlign::MiddleLeft);
    dailySub->rect.Place({0.0f, 0.5f}, {480.0f, 50.0f}, {440.0f, -30.0f});
    GameObject* dailyPlay = K::Button(daily, n + "_DailyPlay", InterfaceTextId::Play, "play_arrow",
                                      K::ButtonStyle::Primary, {240.0f, 100.0f},
                                      K::ScreenCall(ScreenNumber::DailyPuzzle));
    K::At(dailyPlay, {1.0f, 0.5f}, {-150.0f, 0.0f});
    platform::Animator& wiggle = daily->AddAnimator();
    wiggle.AddState({"Idle", 1.0f, true, [](GameObject& g, float) { g.rect.rotation = 0.0f; }});
    wiggle.AddState({"Wiggle", 0.9f, false, [](GameObject& g, float t) {
                         g.rect.rotation =
                             3.0f * std::sin(t * 6.0f * std::numbers::pi_v<float>) * (1.0f - t);
                     }});
    wiggle.AddTriggerTransition(std::string(MainMenuScreen::kDailyAvailableTrigger), "Wiggle");
    wiggle.Play("Idle");
    menu->dailyButtonAnim = &wiggle;
    menu->dailyNotifIco = marker;

    // Continue (with the saved game's time and difficulty) or new game.
    GameObject* cont = K::Button(content, n + "_ContinueButton", InterfaceTextId::Continue,
                                 "play_arrow", K::ButtonStyle::Primary, {860.0f, 180.0f},
                                 K::FlowCall([](UIScreenFlow& f) { f.ActivateGameplay(true); }));
    K::At(cont, {0.5f, 0.0f}, {0.0f, 560.0f});
    for (const auto& child : cont->children()) {
        child->rect.anchoredPosition.y += 22.0f;
    }
    GameObject* timer =
        K::Label(cont, n + "_ContinueTimer", "", 32.0f, Color::White().WithAlpha(0.85f));
    timer->rect.Place({0.5f, 0.5f}, {700.0f, 50.0f}, {0.0f, -38.0f});
    menu->continueGameButton = cont;
    menu->continueTimerTXT = timer->text.get();

    GameObject* newPassive = K::Button(content, n + "_NewGameButton", InterfaceTextId::NewGame,
                                       "add_circle", K::ButtonStyle::Secondary, {860.0f, 150.0f},
                                       K::DialogCall(DialogNumber::NewGameConfirm));
    K::At(newPassive, {0.5f, 0.0f}, {0.0f, 380.0f});
    menu->newGamePasiveButton = newPassive;
    GameObject* newActive =
        K::Button(content, n + "_NewGameActiveButton", InterfaceTextId::NewGame, "add_circle",
                  K::ButtonStyle::Primary, {860.0f, 180.0f}, K::DialogCall(DialogNumber::NewGame));
    K::At(newActive, {0.5f, 0.0f}, {0.0f, 520.0f});
    menu->newGameActiveButton = newActive;

    // Quick links.
    const MenuLink links[] = {
        {"Themes", "palette", InterfaceTextId::Themes, K::DialogCall(DialogNumber::ThemeChoice)},
        {"HowToPlay", "help", InterfaceTextId::HowToPlay, K::ScreenCall(ScreenNumber::HowToPlay)},
        {"Leaderboards", "leaderboard", InterfaceTextId::Leaderboards,
         K::ScreenCall(ScreenNumber::Leaderboards)},
        {"Share", "share", InterfaceTextId::Share,
         K::FlowCall([](UIScreenFlow& f) { f.ShareTheGame(); })},
    };
    float x = -360.0f;
    for (const MenuLink& link : links) {
        const std::string ln = n + "_" + link.id + "Button";
        GameObject* b = K::PressFeedback(
            K::IconButton(content, ln, link.icon, K::kAccentTextRole, link.onClick));
        b->rect.Place({0.5f, 0.0f}, {130.0f, 130.0f}, {x, 190.0f});
        K::Theme(b, K::kSurfaceRole);
        GameObject* caption = K::Label(content, ln + "_Caption", link.label, 30.0f, K::kMutedRole);
        caption->rect.Place({0.5f, 0.0f}, {240.0f, 50.0f}, {x, 90.0f});
        x += 240.0f;
    }
    return menu;
}

PauseScreen* MenusHomePanels::Pause(GameObject* content, SudokuUserSettingsSO& userSettings,
                                    SudokuSettingsController& settings) {
    const std::string n = content->name;
    auto* pause = content->AddComponent<PauseScreen>();
    pause->userSettings = &userSettings;

    GameObject* card = K::Card(content, n + "_TimeCard", {980.0f, 300.0f}, 44.0f);
    K::At(card, {0.5f, 1.0f}, {0.0f, -200.0f});
    GameObject* icon = K::Icon(card, n + "_TimeIcon", "timer", 60.0f, K::kAccentTextRole);
    icon->rect.Place({0.5f, 1.0f}, {90.0f, 90.0f}, {-90.0f, -65.0f});
    GameObject* caption = K::Label(card, n + "_TimeLabel", InterfaceTextId::Time, 40.0f,
                                   K::kMutedRole, "semibold", platform::TextAlign::MiddleLeft);
    caption->rect.Place({0.5f, 1.0f}, {200.0f, 70.0f}, {50.0f, -65.0f});
    GameObject* time = K::Label(card, n + "_Timer", "00:00", 110.0f, K::kTextRole, "bold");
    time->rect.Place({0.5f, 0.0f}, {700.0f, 150.0f}, {0.0f, 90.0f});
    pause->pauseTimerTXT = time->text.get();

    struct Action {
        const char* id;
        InterfaceTextId label;
        const char* icon;
        K::ButtonStyle style;
        std::function<void()> onClick;
    };
    const Action actions[] = {
        {"Resume", InterfaceTextId::Resume, "play_arrow", K::ButtonStyle::Primary,
         K::ScreenCall(ScreenNumber::Gameplay)},
        {"Restart", InterfaceTextId::Restart, "refresh", K::ButtonStyle::Secondary,
         K::DialogCall(DialogNumber::RestartConfirm)},
        {"Settings", InterfaceTextId::Settings, "settings", K::ButtonStyle::Secondary,
         K::ScreenCall(ScreenNumber::Settings)},
        {"MainMenu", InterfaceTextId::MainMenu, "home", K::ButtonStyle::Secondary,
         K::FlowCall([](UIScreenFlow& f) { f.QuitCurrentGame(); })},
    };
    float y = -480.0f;
    for (const Action& a : actions) {
        const bool primary = a.style == K::ButtonStyle::Primary;
        GameObject* b = K::Button(content, n + "_" + a.id + "Button", a.label, a.icon, a.style,
                                  {860.0f, primary ? 160.0f : 140.0f}, a.onClick);
        K::At(b, {0.5f, 1.0f}, {0.0f, y});
        y -= primary ? 175.0f : 160.0f;
    }

    KitSwitch music = K::SwitchRow(content, n + "_Music", "music_note", InterfaceTextId::Music,
                                   std::nullopt, [&settings] { settings.ToggleMusic_PauseMenu(); });
    K::At(music.row, {0.5f, 1.0f}, {0.0f, y - 50.0f});
    KitSwitch sound = K::SwitchRow(content, n + "_Sound", "volume_up", InterfaceTextId::Sound,
                                   std::nullopt, [&settings] { settings.ToggleSound_PauseMenu(); });
    K::At(sound.row, {0.5f, 1.0f}, {0.0f, y - 190.0f});
    settings.pause_musicToggleActive = music.active;
    settings.pause_musicTogglePasive = music.passive;
    settings.pause_soundToggleActive = sound.active;
    settings.pause_soundTogglePasive = sound.passive;
    return pause;
}
