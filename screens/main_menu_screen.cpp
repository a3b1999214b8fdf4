#include "screens/main_menu_screen.h"

#include <string>

#include "gameplay/saved_game_check.h"
#include "navigation/dialog_number.h"
#include "navigation/flow_calls.h"
#include "navigation/ui_screen_flow.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "prefs/helper_class.h"
#include "prefs/player_prefs.h"
#include "prefs/stored_moment.h"
#include "records/constants.h"
#include "screens/interface_text.h"

namespace {

const std::string kDailyCall = "DailyMarker";

void Show(platform::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void MainMenuScreen::OnEnable() {
    SetupContinueButton();
    CancelInvoke(kDailyCall);
    Invoke(kDailyCall, kDailyMarkerDelay, [this] {
        CheckDailyPuzzle();
        CheckWelcomeBack();
    });
}

void MainMenuScreen::OnDisable() {
    // Left within the second: the gift waits for the next showing instead of opening over
    // another screen, and the exit time is kept for it.
    CancelInvoke(kDailyCall);
}

void MainMenuScreen::DelaySetupFirstTime() {
    SetupContinueButton();
}

void MainMenuScreen::SetupContinueButton() {
    // A stored game that cannot be continued is not offered; it stays stored until a new game
    // replaces it, and the log says once why it is not offered.
    bool saved = SavedGameCheck::HasSavedGame();
    if (saved) {
        if (std::optional<std::string> why = SavedGameCheck::WhyNotContinuable()) {
            saved = false;
            if (*why != loggedWhy_) {
                platform::Log::Error("Continue is not offered: " + *why);
                loggedWhy_ = *why;
            }
        }
    }
    if (saved && continueTimerTXT != nullptr) {
        continueTimerTXT->text = HelperClass::FormatTime(Constants::currentTime) + " - " +
                                 InterfaceText::LocalizedDifficulty(Constants::selectedDifficulty);
    }
    Show(continueGameButton, saved);
    Show(newGamePasiveButton, saved);
    Show(newGameActiveButton, !saved);
}

void MainMenuScreen::CheckDailyPuzzle() {
    if (FlowCalls::IsDailySudokuCompleted()) {
        Show(dailyNotifIco, false);
        return;
    }
    Show(dailyNotifIco, true);
    if (dailyButtonAnim != nullptr) {
        dailyButtonAnim->SetTrigger(std::string(kDailyAvailableTrigger));
    }
}

long long MainMenuScreen::DaysAway() {
    const platform::DateTime now = StoredMoment::LocalNow();
    const platform::DateTime exit = StoredMoment::Load(kExitTimeKey).value_or(now);
    return static_cast<long long>(now.SecondsSince(exit) / 86400.0);
}

void MainMenuScreen::CheckWelcomeBack() {
    const long long days = DaysAway();
    if (days >= 3) {
        Constants::churn_3_days = days < 7;
        if (UIScreenFlow* flow = UIScreenFlow::Find()) {
            flow->ActivateDialog(DialogNumber::WelcomeBack);
        }
    }
    PlayerPrefs::DeleteKey(kExitTimeKey);
}
