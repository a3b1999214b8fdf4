#include "prefs/timer_controller.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "prefs/stored_moment.h"

using platform::DateTime;
using platform::Services;

void TimerController::Awake() {
    platform::PublishInstance(_instance, this);
}

void TimerController::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void TimerController::SaveSpinnerTime() {
    if (PlayerPrefs::HasKey(kSpinnerFinalTimeKey)) {
        return;
    }
    const DateTime now = Services::clock().UtcNow();
    const DateTime unlock(now.Ticks() + kSpinLockSeconds * DateTime::kTicksPerSecond);
    PlayerPrefs::SetString(kSpinnerFinalTimeKey, StoredMoment::ToTextUtc(unlock));
    spinnerTimeCounter = kSpinLockSeconds;
}

void TimerController::LoadSpinnerTime() {
    if (!PlayerPrefs::HasKey(kSpinnerFinalTimeKey)) {
        return;
    }
    std::optional<DateTime> unlock = StoredMoment::LoadUtc(kSpinnerFinalTimeKey);
    if (!unlock) {
        // An unreadable lock would block every later SaveSpinnerTime; drop it instead.
        platform::Log::Error("SpinnerFinalTime cannot be read; the spin lock is cleared");
        DeleteSpinnerTime();
        return;
    }
    // Measured in UTC so a daylight-saving change during the lock does not move its end.
    const std::int64_t remaining =
        (unlock->Ticks() - Services::clock().UtcNow().Ticks()) / DateTime::kTicksPerSecond;
    spinnerTimeCounter = static_cast<int>(std::clamp<std::int64_t>(
        remaining, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (spinnerTimeCounter <= 0) {
        DeleteSpinnerTime();
    }
}

void TimerController::DeleteSpinnerTime() {
    PlayerPrefs::DeleteKey(kSpinnerFinalTimeKey);
    PlayerPrefs::DeleteKey(kSpinAgainShownKey);
}

int TimerController::ReturnSpinnerTime() {
    LoadSpinnerTime();
    return spinnerTimeCounter;
}
