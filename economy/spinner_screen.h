#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/component.h"

class SpinnerField;

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

// The lucky spin (screen 8): one free spin every 4 hours. The player starts the wheel, stops
// it (or it stops by itself after 10 s) and collects the prize of the field under the pointer;
// then the wheel is locked and the screen counts down to the next free spin.
//
// The wheel turns by the rotation animation on `rotator`; each frame the screen sets that
// animation's playback speed. Rotation is clockwise, and the prize is read from the resting
// angle: field i lies under the pointer while the angle is in (45 i, 45 i + 45].
class SpinnerScreen : public platform::Component {
public:
    static constexpr std::string_view kSpinParameter = "spin";
    static constexpr std::string_view kPulseParameter = "Pulse";
    static constexpr std::string_view kStopPointerShownKey = "SpinnerStopPointerShown";
    static constexpr float kAutoStopSeconds = 10.0f;
    static constexpr float kResultDelay = 0.5f;
    static constexpr float kPulseDelay = 3.0f;
    static constexpr float kMaxSpeed = 10.0f;
    static constexpr int kFieldCount = 8;

    static inline SpinnerScreen* _instance = nullptr;

    platform::Animator* spinnerAnimator = nullptr;
    platform::Animator* spinnerPositionAnimator = nullptr;
    bool spin = false;
    bool stopWheel = false;
    bool spinAgain = false;
    int winingField = 0;
    float speed = 1.0f;
    float acceleration = 200.0f;
    int spinnerTimeCounter = 0;
    platform::GameObject* rotator = nullptr;
    platform::GameObject* spinButtonHolder = nullptr;
    platform::GameObject* stopButtonHolder = nullptr;
    platform::GameObject* collectButtonHolder = nullptr;
    platform::GameObject* spinAgainButtonHolder = nullptr;
    platform::GameObject* noAdsButtonHolder = nullptr;
    platform::GameObject* stopPasiveButton = nullptr;
    platform::GameObject* stopActiveButton = nullptr;
    platform::GameObject* stopHandPointer = nullptr;
    platform::GameObject* diamondIco = nullptr;
    platform::GameObject* hintIco = nullptr;
    platform::GameObject* solutionIco = nullptr;
    platform::GameObject* rewardTXT = nullptr;
    std::vector<platform::GameObject*> fields;  // eight, each with a SpinnerField, by angle
    platform::GameObject* timerSpinAgainTXT = nullptr;
    platform::GameObject* timerNoInternetTXT = nullptr;
    std::array<platform::GameObject*, 2> spinAgainButtonTexts{};
    platform::GameObject* spinnerNotif = nullptr;
    platform::Animator* buttonPulseAnim = nullptr;
    platform::GameObject* collectUltimateButton = nullptr;
    bool diamondReward = false;
    bool hintReward = false;
    bool solutionReward = false;

    // The prize field for a resting angle in degrees (any value; read as the engine reports
    // it, 0 <= a < 360). Exactly 0 keeps `previous`.
    static int FieldForAngle(float degrees, int previous);
    // The wheel's angle as the engine reports it: 0 <= a < 360.
    float WheelAngle() const;

    void StartSpin_ButtonClick();
    void StopSpin_ButtonClick();
    void CollectReward_ButtonClick();
    void SpinAgain_ButtonClick();
    void VideoWatched_SpinAgain();
    void SetButtonsAfterCollecting();
    void SetTimerOnEnable();

    // The wheel's state for tests and the frame benchmark.
    bool resultShown() const { return resultShown_; }
    // Turning, about to show or showing its prize, or waiting for the prize's flight.
    bool busy() const { return spin || resultPending_ || resultShown_ || collecting_; }
    float wheelSpeed() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    // Back from the background: the countdown is worked out again from the stored moment.
    void OnApplicationPause(bool paused) override;

private:
    void StartSpin();
    void ShowResult();
    void CountdownTick();
    void ShowTimerTexts();
    void SetSpeed(float v);
    SpinnerField* Field(int index) const;

    bool resultPending_ = false;
    bool resultShown_ = false;
    bool collecting_ = false;
    float playbackSpeed_ = 0.0f;
    // How fast this spin turns against the animation's own pace (0.9 to 1.1, drawn per spin),
    // so a wheel left to stop by itself does not land the same distance on every time.
    float turnRate_ = 1.0f;
};
