#include "economy/spinner_screen.h"

#include <cmath>
#include <string>

#include "audio/sound_number.h"
#include "economy/ballance_controller.h"
#include "economy/booster_stock.h"
#include "economy/reward_animator.h"
#include "economy/reward_text.h"
#include "economy/spinner_field.h"
#include "host/ad_controller.h"
#include "navigation/flow_calls.h"
#include "navigation/notice_toast.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/services.h"
#include "platform/time.h"
#include "prefs/helper_class.h"
#include "prefs/player_prefs.h"
#include "prefs/timer_controller.h"
#include "records/constants.h"

namespace {

const char* const kAutoStop = "AutoStop";
const char* const kResult = "ShowResult";
const char* const kPulse = "StartPulse";
const char* const kTick = "SpinnerCountdown";

void Show(platform::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

void SetText(platform::GameObject* object, const std::string& value) {
    if (object != nullptr && object->text) {
        object->text->text = value;
    }
}

// The wheel turns clockwise: the engine's angle is 360 minus the turn so far.
float FractionOfTurn(float reportedAngle) {
    const float f = (360.0f - reportedAngle) / 360.0f;
    return f - std::floor(f);
}

}  // namespace

void SpinnerScreen::Awake() {
    platform::PublishInstance(_instance, this);
}

void SpinnerScreen::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

int SpinnerScreen::FieldForAngle(float degrees, int previous) {
    if (!std::isfinite(degrees)) {
        return previous;
    }
    float a = std::fmod(std::fabs(degrees), 360.0f);
    if (a == 0.0f) {
        return previous;
    }
    // (0, 45] is field 0, (45, 90] field 1, ... (315, 360) field 7.
    const int field = static_cast<int>(std::ceil(a / 45.0f)) - 1;
    return std::clamp(field, 0, kFieldCount - 1);
}

float SpinnerScreen::WheelAngle() const {
    if (rotator == nullptr) {
        return 0.0f;
    }
    float a = std::fmod(rotator->rect.rotation, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    return a >= 360.0f ? 0.0f : a;
}

float SpinnerScreen::wheelSpeed() const {
    return playbackSpeed_;
}

void SpinnerScreen::SetSpeed(float v) {
    playbackSpeed_ = v;
    if (spinnerAnimator != nullptr) {
        spinnerAnimator->speed = v * turnRate_;
    }
}

SpinnerField* SpinnerScreen::Field(int index) const {
    if (index < 0 || index >= static_cast<int>(fields.size()) ||
        fields[static_cast<size_t>(index)] == nullptr) {
        return nullptr;
    }
    return fields[static_cast<size_t>(index)]->GetComponent<SpinnerField>();
}

void SpinnerScreen::OnEnable() {
    SetTimerOnEnable();
}

void SpinnerScreen::OnDisable() {
    CancelInvoke(kTick);
    CancelInvoke(kPulse);
}

void SpinnerScreen::OnApplicationPause(bool paused) {
    if (!paused && isActiveAndEnabled() && !busy()) {
        SetTimerOnEnable();
    }
}

void SpinnerScreen::SetTimerOnEnable() {
    spinnerTimeCounter =
        TimerController::_instance != nullptr ? TimerController::_instance->ReturnSpinnerTime() : 0;
    // The controller keeps its last count when no lock is stored; no lock means a free spin.
    if (!PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey)) {
        spinnerTimeCounter = 0;
    }
    if (spinnerTimeCounter <= 0) {
        CancelInvoke(kTick);
        Show(spinAgainButtonHolder, false);
        Show(noAdsButtonHolder, false);
        // A wheel at rest with its prize on show keeps its collect controls.
        if (!busy()) {
            Show(spinButtonHolder, true);
            CancelInvoke(kPulse);
            Invoke(kPulse, kPulseDelay, [this] {
                if (buttonPulseAnim != nullptr) {
                    buttonPulseAnim->SetBool(std::string(kPulseParameter), true);
                }
            });
        }
        return;
    }
    CancelInvoke(kTick);
    if (Constants::CheckInternetConnection()) {
        const bool seen = PlayerPrefs::HasKey(TimerController::kSpinAgainShownKey);
        Show(spinAgainButtonTexts[0], !seen);
        Show(spinAgainButtonTexts[1], seen);
        if (!seen) {
            PlayerPrefs::SetString(TimerController::kSpinAgainShownKey, "shown");
        }
        Show(noAdsButtonHolder, false);
        Show(spinAgainButtonHolder, !spin);
    } else {
        Show(spinAgainButtonHolder, false);
        Show(noAdsButtonHolder, !spin);
    }
    CountdownTick();
    InvokeRepeating(kTick, 1.0f, 1.0f, [this] { CountdownTick(); });
    Show(spinButtonHolder, false);
}

void SpinnerScreen::ShowTimerTexts() {
    const std::string shown = HelperClass::FormatTime(std::max(spinnerTimeCounter, 0));
    SetText(timerSpinAgainTXT, shown);
    SetText(timerNoInternetTXT, shown);
}

void SpinnerScreen::CountdownTick() {
    --spinnerTimeCounter;
    ShowTimerTexts();
    if (spinnerTimeCounter <= 0) {
        // Worked out again from the stored moment: a lock that has passed is removed and the
        // free spin offered; one still running (the clock was set back) counts on.
        CancelInvoke(kTick);
        SetTimerOnEnable();
    }
}

void SpinnerScreen::StartSpin_ButtonClick() {
    if (busy()) {
        return;
    }
    if (TimerController::_instance != nullptr &&
        TimerController::_instance->ReturnSpinnerTime() > 0) {
        platform::Log::Debug("SpinnerScreen: the free spin is locked");
        return;
    }
    StartSpin();
}

void SpinnerScreen::StartSpin() {
    spin = true;
    stopWheel = false;
    Constants::blockUI = true;
    turnRate_ = platform::Services::random().Range(0.9f, 1.1f);
    const std::string parameter(kSpinParameter);
    if (spinnerAnimator != nullptr) {
        const float fraction = FractionOfTurn(WheelAngle());
        spinnerAnimator->SetBool(parameter, true);
        // The turn goes on from where the wheel rests.
        spinnerAnimator->Play(spinnerAnimator->currentState(), fraction);
    }
    if (spinnerPositionAnimator != nullptr) {
        spinnerPositionAnimator->SetBool(parameter, true);
    }
    CancelInvoke(kPulse);
    if (buttonPulseAnim != nullptr) {
        buttonPulseAnim->SetBool(std::string(kPulseParameter), false);
    }
    Show(stopActiveButton, true);
    Show(stopPasiveButton, false);
    Show(spinButtonHolder, false);
    Show(stopButtonHolder, true);
    if (!PlayerPrefs::HasKey(kStopPointerShownKey)) {
        PlayerPrefs::SetString(kStopPointerShownKey, "shown");
        Show(stopHandPointer, true);
    }
    Show(spinnerNotif, false);
    if (spinAgain) {
        spinAgain = false;
        Show(spinAgainButtonHolder, false);
        Show(noAdsButtonHolder, false);
        PlayerPrefs::DeleteKey(TimerController::kSpinAgainShownKey);
    }
    CancelInvoke(kAutoStop);
    Invoke(kAutoStop, kAutoStopSeconds, [this] { StopSpin_ButtonClick(); });
}

void SpinnerScreen::Update() {
    // The wheel, the pointer, the pulse and the hand move by themselves.
    const bool pulsing = buttonPulseAnim != nullptr &&
                         buttonPulseAnim->GetBool(std::string(kPulseParameter)) &&
                         spinButtonHolder != nullptr && spinButtonHolder->activeInHierarchy();
    if (spin || pulsing) {
        KeepFramesComing();
    }
    if (!spin) {
        return;
    }
    const float dt = platform::Time::deltaTime();
    float v = wheelSpeed();
    if (!stopWheel) {
        v = v >= kMaxSpeed ? kMaxSpeed : v + acceleration * dt * speed / 20.0f;
        SetSpeed(v);
        return;
    }
    v -= acceleration * dt * speed / 100.0f;
    if (v > 0.0f) {
        SetSpeed(v);
        return;
    }
    // At rest: the wheel must not creep backwards.
    SetSpeed(0.0f);
    if (spinnerPositionAnimator != nullptr) {
        spinnerPositionAnimator->SetBool(std::string(kSpinParameter), false);
    }
    spin = false;
    resultPending_ = true;
    Invoke(kResult, kResultDelay, [this] { ShowResult(); });
}

void SpinnerScreen::StopSpin_ButtonClick() {
    if (!spin || stopWheel) {
        return;
    }
    CancelInvoke(kAutoStop);
    Show(stopHandPointer, false);
    Show(stopActiveButton, false);
    Show(stopPasiveButton, true);
    stopWheel = true;
}

void SpinnerScreen::ShowResult() {
    resultPending_ = false;
    Show(stopButtonHolder, false);
    Show(stopActiveButton, true);
    Show(stopPasiveButton, false);
    winingField = FieldForAngle(WheelAngle(), winingField);
    SpinnerField* field = Field(winingField);
    const int amount = field != nullptr ? std::max(field->reward, 0) : 0;
    SetText(rewardTXT, RewardText::Plus(amount));
    diamondReward = field != nullptr && field->diamondsReward;
    hintReward = field != nullptr && field->hintsReward;
    solutionReward = field != nullptr && field->solutionsReward;
    Show(diamondIco, false);
    Show(hintIco, false);
    Show(solutionIco, false);
    if (diamondReward) {
        Show(diamondIco, true);
    } else if (hintReward) {
        Show(hintIco, true);
    } else if (solutionReward) {
        Show(solutionIco, true);
    }
    resultShown_ = true;
    Show(collectButtonHolder, true);
    Show(collectUltimateButton, true);
    FlowCalls::PlaySound(static_cast<int>(SoundNumber::SpinReward));
}

void SpinnerScreen::CollectReward_ButtonClick() {
    if (!resultShown_ || collecting_) {
        return;
    }
    resultShown_ = false;
    SpinnerField* field = Field(winingField);
    const int amount = field != nullptr ? std::max(field->reward, 0) : 0;
    if (diamondReward) {
        collecting_ = true;
        RewardAnimator* animator = RewardAnimator::_instance;
        const bool flying =
            animator != nullptr && animator->AnimateReward(RewardAnimator::Screens::Spinner, 0);
        if (BallanceController::_instance != nullptr) {
            BallanceController::_instance->IncreaseBallance(amount);
        } else {
            platform::Log::Error("No balance in the scene: the wheel's diamonds were not added");
        }
        if (!flying) {
            // No flight will call back: the screen moves on by itself.
            Constants::blockUI = false;
            SetButtonsAfterCollecting();
        }
        return;
    }
    Constants::blockUI = false;
    if (hintReward) {
        BoosterStock::AddHints(amount);
    } else if (solutionReward) {
        BoosterStock::AddSolutions(amount);
    } else {
        platform::Log::Error("Wheel field " + std::to_string(winingField) +
                             " has no prize kind; nothing was collected");
    }
    SetButtonsAfterCollecting();
}

void SpinnerScreen::SetButtonsAfterCollecting() {
    collecting_ = false;
    resultShown_ = false;
    Show(collectButtonHolder, false);
    Show(collectUltimateButton, false);
    const bool online = Constants::CheckInternetConnection();
    Show(spinAgainButtonHolder, online);
    Show(noAdsButtonHolder, !online);
    if (TimerController::_instance != nullptr) {
        TimerController::_instance->SaveSpinnerTime();
    } else {
        platform::Log::Error("No TimerController in the scene: the wheel is not locked");
    }
    SetTimerOnEnable();
    Constants::rewardCollected_spinner = true;
}

void SpinnerScreen::SpinAgain_ButtonClick() {
    if (busy()) {
        return;
    }
    AdController::ShowRewardedVideo(RewaredVideoLocation::Spinner, "lucky_spin");
    if (!AdController::IsRewardedVideoAvailable()) {
        NoticeToast::ShowNotAvailableHere();
    }
}

void SpinnerScreen::VideoWatched_SpinAgain() {
    if (busy()) {
        return;
    }
    spinAgain = true;
    StartSpin();
}
