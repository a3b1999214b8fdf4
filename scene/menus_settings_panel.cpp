#include "scene/menus_settings_panel.h"

#include <string>

#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "scene/menus_kit.h"
#include "screens/settings_screen.h"
#include "screens/sudoku_settings_controller.h"
#include "tutorial/tutorial_controller.h"

using platform::GameObject;
using K = ScreensUiKit;
using M = MenusKit;

namespace {

// "On" and "Off" beside a sound switch.
void OnOffLabels(const MenusSwitch& s, GameObject*& onText, GameObject*& offText) {
    const std::string n = s.row->name;
    onText = M::Label(s.row, n + "_OnText", InterfaceTextId::On, 34.0f, K::kPrimary, "semibold",
                      platform::TextAlign::MiddleRight);
    onText->rect.Place({1.0f, 0.5f}, {140.0f, 60.0f}, {-270.0f, 0.0f});
    offText = M::Label(s.row, n + "_OffText", InterfaceTextId::Off, 34.0f, K::kMuted, "semibold",
                       platform::TextAlign::MiddleRight);
    offText->rect.Place({1.0f, 0.5f}, {140.0f, 60.0f}, {-270.0f, 0.0f});
    offText->SetActive(false);
}

}  // namespace

SettingsScreen* MenusSettingsPanel::Build(GameObject* content, SudokuSettingsController& c) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<SettingsScreen>();
    GameObject* list = K::ScrollColumn(content, n + "_Scroll", 16.0f, 40.0f);
    SudokuSettingsController* s = &c;

    M::Section(list, n + "_SoundSection", InterfaceTextId::SectionSound);
    MenusSwitch music = M::SwitchRow(list, n + "_Music", "music_note", InterfaceTextId::Music,
                                     std::nullopt, [s] { s->ToggleMusic(); });
    OnOffLabels(music, c.musicOnText, c.musicOffText);
    c.musicToggleActive = music.active;
    c.musicTogglePasive = music.passive;
    MenusSwitch sound = M::SwitchRow(list, n + "_Sound", "volume_up", InterfaceTextId::Sound,
                                     std::nullopt, [s] { s->ToggleSound(); });
    OnOffLabels(sound, c.soundOnText, c.soundOffText);
    c.soundToggleActive = sound.active;
    c.soundTogglePasive = sound.passive;
    MenusSwitch notif =
        M::SwitchRow(list, n + "_Notifications", "notifications", InterfaceTextId::Notifications,
                     InterfaceTextId::NotificationsHint, [s] { s->ToggleNotifications(); });
    c.notifToggleActive = notif.active;
    c.notifTogglePasive = notif.passive;

    M::Section(list, n + "_GameSection", InterfaceTextId::SectionGame);
    MenusSwitch timer = M::SwitchRow(list, n + "_Timer", "timer", InterfaceTextId::Timer,
                                     std::nullopt, [s] { s->ToggleTimer(); });
    c.timerToggleActive = timer.active;
    c.timerTogglePasive = timer.passive;
    MenusSwitch limit =
        M::SwitchRow(list, n + "_MistakesLimit", "favorite", InterfaceTextId::MistakesLimit,
                     InterfaceTextId::MistakesLimitHint, [s] { s->ToggleMistakesLimit(); });
    c.limitMistakesToggleActive = limit.active;
    c.limitMistakesTogglePasive = limit.passive;
    MenusSwitch autocheck =
        M::SwitchRow(list, n + "_Autocheck", "rule", InterfaceTextId::Autocheck,
                     InterfaceTextId::AutocheckHint, [s] { s->ToggleAutocheck(); });
    c.autocheckToggleActive = autocheck.active;
    c.autocheckTogglePasive = autocheck.passive;
    autocheck.row->AddCanvasGroup();
    c.cg_autocheckToggle = autocheck.row;
    MenusSwitch counter =
        M::SwitchRow(list, n + "_MistakesCounter", "close", InterfaceTextId::MistakesCounter,
                     std::nullopt, [s] { s->ToggleMistakesCounter(); });
    c.mistakesCounterToggleActive = counter.active;
    c.mistakesCounterTogglePasive = counter.passive;

    M::Section(list, n + "_AssistsSection", InterfaceTextId::SectionAssists);
    MenusSwitch notes =
        M::SwitchRow(list, n + "_AutoRemoveNotes", "edit_note", InterfaceTextId::AutoRemoveNotes,
                     InterfaceTextId::AutoRemoveNotesHint, [s] { s->ToggleAutoRemoveNotes(); });
    c.autoRemoveNotesToggleActive = notes.active;
    c.autoRemoveNotesTogglePasive = notes.passive;
    MenusSwitch numberFirst =
        M::SwitchRow(list, n + "_NumberFirst", "looks_one", InterfaceTextId::NumberFirst,
                     InterfaceTextId::NumberFirstHint, [s] { s->ToggleNumberFirst(); });
    c.numberFirstToggleActive = numberFirst.active;
    c.numberFirstTogglePasive = numberFirst.passive;
    MenusSwitch hide =
        M::SwitchRow(list, n + "_CountAndHide", "visibility_off", InterfaceTextId::CountAndHide,
                     std::nullopt, [s] { s->ToggleCountAndHideUsed(); });
    c.countAndHideToggleActive = hide.active;
    c.countAndHideTogglePasive = hide.passive;
    MenusSwitch areas =
        M::SwitchRow(list, n + "_HighlightAreas", "grid_on", InterfaceTextId::HighlightAreas,
                     InterfaceTextId::HighlightAreasHint, [s] { s->ToggleHighlightAreas(); });
    c.highlightAreasToggleActive = areas.active;
    c.highlightAreasTogglePasive = areas.passive;
    MenusSwitch underline =
        M::SwitchRow(list, n + "_Underline", "remove", InterfaceTextId::Underline, std::nullopt,
                     [s] { s->ToggleUnderlineNumber(); });
    c.underlineToggleActive = underline.active;
    c.underlineTogglePasive = underline.passive;

    M::Section(list, n + "_GeneralSection", InterfaceTextId::SectionGeneral);
    struct Link {
        const char* id;
        const char* icon;
        InterfaceTextId label;
        std::function<void(UIScreenFlow&)> call;
        bool screen = false;  // opens a full screen: left out over a paused game
    };
    const Link links[] = {
        {"Theme", "palette", InterfaceTextId::Theme,
         [](UIScreenFlow& f) { f.ActivateDialog(DialogNumber::ThemeChoice); }},
        {"Language", "language", InterfaceTextId::Language,
         [](UIScreenFlow& f) { f.ActivateDialog(DialogNumber::LanguageChoice); }},
        {"HowToPlay", "help", InterfaceTextId::HowToPlay,
         [](UIScreenFlow& f) { f.ActivateScreen(ScreenNumber::HowToPlay); }, true},
        {"ReplayTutorial", "school", InterfaceTextId::ReplayTutorial,
         [](UIScreenFlow&) {
             if (TutorialController::_instance != nullptr) {
                 TutorialController::_instance->ReplayFromSettings();
             }
         }},
        {"Leaderboards", "leaderboard", InterfaceTextId::Leaderboards,
         [](UIScreenFlow& f) { f.ActivateScreen(ScreenNumber::Leaderboards); }, true},
        {"SaveProgress", "cloud_upload", InterfaceTextId::SaveProgress,
         [](UIScreenFlow& f) { f.ActivateScreen(ScreenNumber::ProgressSync); }, true},
        {"FollowUs", "favorite", InterfaceTextId::FollowUs,
         [](UIScreenFlow& f) { f.ActivateDialog(DialogNumber::SocialFollow); }},
        {"RateUs", "star", InterfaceTextId::RateUs,
         [](UIScreenFlow& f) { f.ActivateDialog(DialogNumber::Rate1); }},
        {"Share", "share", InterfaceTextId::Share, [](UIScreenFlow& f) { f.ShareTheGame(); }},
        {"MoreGames", "apps", InterfaceTextId::MoreGames,
         [](UIScreenFlow& f) { f.MoreGamesButtonClick(); }},
        {"ContactUs", "mail", InterfaceTextId::ContactUs,
         [](UIScreenFlow& f) { f.ContactUsButtonClick(); }},
        {"Privacy", "policy", InterfaceTextId::PrivacyPolicy,
         [](UIScreenFlow& f) { f.ActivateDialog(DialogNumber::PrivacyNotice); }},
        {"About", "info", InterfaceTextId::About,
         [](UIScreenFlow& f) { f.ActivateScreen(ScreenNumber::About); }, true},
    };
    for (const Link& link : links) {
        GameObject* row =
            M::LinkRow(list, n + "_" + link.id, link.icon, link.label, M::FlowCall(link.call));
        if (link.screen) {
            screen->menuOnlyRows.push_back(row);
        }
    }
    return screen;
}
