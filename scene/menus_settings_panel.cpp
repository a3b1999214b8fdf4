#include "scene/menus_settings_panel.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "scene/menu_link.h"
#include "scene/ui_kit.h"
#include "screens/settings_screen.h"
#include "screens/sudoku_settings_controller.h"
#include "tutorial/tutorial_controller.h"

using platform::GameObject;
using K = UiKit;

namespace {

using C = SudokuSettingsController;
using Slot = GameObject* C::*;

// One row of the settings list, top to bottom: a section heading, a switch that calls `toggle`
// and hands its two looks to the controller, or a link that runs `open` on the screen flow.
struct SettingsRow {
    enum class Kind { Section, Switch, Link };
    Kind kind = Kind::Section;
    MenuLink entry;  // its name, icon and text; a link's click
    std::optional<InterfaceTextId> hint;
    void (C::*toggle)() = nullptr;
    Slot active = nullptr;
    Slot passive = nullptr;
    Slot onText = nullptr;  // the words beside the switch, for the rows whose controller sets them
    Slot offText = nullptr;
    Slot fadeGroup = nullptr;  // the row fades as a whole (an opacity group)
    bool screen = false;       // opens a full screen: left out over a paused game
};

SettingsRow Section(const char* id, InterfaceTextId heading) {
    SettingsRow row;
    row.entry = {.id = id, .label = heading, .onClick = {}};
    return row;
}

SettingsRow Switch(const char* id, const char* icon, InterfaceTextId label,
                   std::optional<InterfaceTextId> hint, void (C::*toggle)(), Slot active,
                   Slot passive) {
    SettingsRow row;
    row.kind = SettingsRow::Kind::Switch;
    row.entry = {.id = id, .icon = icon, .label = label, .onClick = {}};
    row.hint = hint;
    row.toggle = toggle;
    row.active = active;
    row.passive = passive;
    return row;
}

SettingsRow WithOnOff(SettingsRow row, Slot onText, Slot offText) {
    row.onText = onText;
    row.offText = offText;
    return row;
}

SettingsRow Fading(SettingsRow row, Slot group) {
    row.fadeGroup = group;
    return row;
}

SettingsRow Link(const char* id, const char* icon, InterfaceTextId label,
                 std::function<void()> onClick, bool screen = false) {
    SettingsRow row;
    row.kind = SettingsRow::Kind::Link;
    row.entry = {.id = id, .icon = icon, .label = label, .onClick = std::move(onClick)};
    row.screen = screen;
    return row;
}

std::vector<SettingsRow> Rows() {
    using T = InterfaceTextId;
    const std::nullopt_t none = std::nullopt;
    return {
        Section("SoundSection", T::SectionSound),
        WithOnOff(Switch("Music", "music_note", T::Music, none, &C::ToggleMusic,
                         &C::musicToggleActive, &C::musicTogglePasive),
                  &C::musicOnText, &C::musicOffText),
        WithOnOff(Switch("Sound", "volume_up", T::Sound, none, &C::ToggleSound,
                         &C::soundToggleActive, &C::soundTogglePasive),
                  &C::soundOnText, &C::soundOffText),
        Switch("Notifications", "notifications", T::Notifications, T::NotificationsHint,
               &C::ToggleNotifications, &C::notifToggleActive, &C::notifTogglePasive),
        Section("GameSection", T::SectionGame),
        Switch("Timer", "timer", T::Timer, none, &C::ToggleTimer, &C::timerToggleActive,
               &C::timerTogglePasive),
        Switch("MistakesLimit", "favorite", T::MistakesLimit, T::MistakesLimitHint,
               &C::ToggleMistakesLimit, &C::limitMistakesToggleActive,
               &C::limitMistakesTogglePasive),
        Fading(Switch("Autocheck", "rule", T::Autocheck, T::AutocheckHint, &C::ToggleAutocheck,
                      &C::autocheckToggleActive, &C::autocheckTogglePasive),
               &C::cg_autocheckToggle),
        Switch("MistakesCounter", "close", T::MistakesCounter, none, &C::ToggleMistakesCounter,
               &C::mistakesCounterToggleActive, &C::mistakesCounterTogglePasive),
        Section("AssistsSection", T::SectionAssists),
        Switch("AutoRemoveNotes", "edit_note", T::AutoRemoveNotes, T::AutoRemoveNotesHint,
               &C::ToggleAutoRemoveNotes, &C::autoRemoveNotesToggleActive,
               &C::autoRemoveNotesTogglePasive),
        Switch("NumberFirst", "looks_one", T::NumberFirst, T::NumberFirstHint,
               &C::ToggleNumberFirst, &C::numberFirstToggleActive, &C::numberFirstTogglePasive),
        Switch("CountAndHide", "visibility_off", T::CountAndHide, none, &C::ToggleCountAndHideUsed,
               &C::countAndHideToggleActive, &C::countAndHideTogglePasive),
        Switch("HighlightAreas", "grid_on", T::HighlightAreas, T::HighlightAreasHint,
               &C::ToggleHighlightAreas, &C::highlightAreasToggleActive,
               &C::highlightAreasTogglePasive),
        Switch("Underline", "remove", T::Underline, none, &C::ToggleUnderlineNumber,
               &C::underlineToggleActive, &C::underlineTogglePasive),
        Section("GeneralSection", T::SectionGeneral),
        Link("Theme", "palette", T::Theme, K::DialogCall(DialogNumber::ThemeChoice)),
        Link("Language", "language", T::Language, K::DialogCall(DialogNumber::LanguageChoice)),
        Link("HowToPlay", "help", T::HowToPlay, K::ScreenCall(ScreenNumber::HowToPlay), true),
        Link("ReplayTutorial", "school", T::ReplayTutorial,
             [] {
                 if (TutorialController::_instance != nullptr) {
                     TutorialController::_instance->ReplayFromSettings();
                 }
             }),
        Link("Leaderboards", "leaderboard", T::Leaderboards,
             K::ScreenCall(ScreenNumber::Leaderboards), true),
        Link("SaveProgress", "cloud_upload", T::SaveProgress,
             K::ScreenCall(ScreenNumber::ProgressSync), true),
        Link("FollowUs", "favorite", T::FollowUs, K::DialogCall(DialogNumber::SocialFollow)),
        Link("RateUs", "star", T::RateUs, K::DialogCall(DialogNumber::Rate1)),
        Link("Share", "share", T::Share, K::FlowCall([](UIScreenFlow& f) { f.ShareTheGame(); })),
        Link("MoreGames", "apps", T::MoreGames,
             K::FlowCall([](UIScreenFlow& f) { f.MoreGamesButtonClick(); })),
        Link("ContactUs", "mail", T::ContactUs,
             K::FlowCall([](UIScreenFlow& f) { f.ContactUsButtonClick(); })),
        Link("Privacy", "policy", T::PrivacyPolicy, K::DialogCall(DialogNumber::PrivacyNotice)),
        Link("About", "info", T::About, K::ScreenCall(ScreenNumber::About), true),
    };
}

}  // namespace

SettingsScreen* MenusSettingsPanel::Build(GameObject* content, SudokuSettingsController& c) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<SettingsScreen>();
    GameObject* list = K::ScrollColumn(content, n + "_Scroll", 16.0f, 40.0f);
    C* controller = &c;
    for (const SettingsRow& row : Rows()) {
        const std::string name = n + "_" + row.entry.id;
        switch (row.kind) {
            case SettingsRow::Kind::Section:
                K::Section(list, name, row.entry.label);
                break;
            case SettingsRow::Kind::Switch: {
                auto toggle = row.toggle;
                KitSwitch s = K::SwitchRow(list, name, row.entry.icon, row.entry.label, row.hint,
                                           [controller, toggle] { (controller->*toggle)(); });
                if (row.onText != nullptr) {
                    c.*row.onText = s.onText;
                    c.*row.offText = s.offText;
                }
                c.*row.active = s.active;
                c.*row.passive = s.passive;
                if (row.fadeGroup != nullptr) {
                    s.row->AddCanvasGroup();
                    c.*row.fadeGroup = s.row;
                }
                break;
            }
            case SettingsRow::Kind::Link: {
                GameObject* link =
                    K::LinkRow(list, name, row.entry.icon, row.entry.label, row.entry.onClick);
                if (row.screen) {
                    screen->menuOnlyRows.push_back(link);
                }
                break;
            }
        }
    }
    return screen;
}
