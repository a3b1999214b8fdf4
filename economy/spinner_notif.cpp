#include "economy/spinner_notif.h"

#include "economy/spinner_screen.h"
#include "platform/game_object.h"
#include "prefs/player_prefs.h"
#include "prefs/timer_controller.h"

namespace {
const char* const kRecheck = "RecheckSpinnerNotif";
}

void SpinnerNotif::OnEnable() {
    Refresh();
    InvokeRepeating(kRecheck, kRecheckSeconds, kRecheckSeconds, [this] { Refresh(); });
}

void SpinnerNotif::OnDisable() {
    CancelInvoke(kRecheck);
}

void SpinnerNotif::Refresh() {
    if (spinnerNotif == nullptr) {
        return;
    }
    // While a lock is stored the badge stays off, even past its end, until the wheel's screen
    // has removed the lock.
    const bool free = !PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey) &&
                      (SpinnerScreen::_instance == nullptr || !SpinnerScreen::_instance->busy());
    if (spinnerNotif->activeSelf() != free) {
        spinnerNotif->SetActive(free);
    }
}
