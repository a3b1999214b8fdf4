#pragma once

#include <string>

#include "audio/audio_scene_builder.h"
#include "audio/sound_controller.h"
#include "economy/reward_animator.h"
#include "economy/spinner_screen.h"
#include "economy_scene.h"
#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "platform/memory_settings_store.h"
#include "platform/null_audio_output.h"
#include "prefs/timer_controller.h"
#include "scene/rewards_scene_builder.h"

// The screens with the reward loop's part built on them: the wheel, the flying diamonds, the
// welcome-back dialog.
class RewardLoopScene : public EconomyScene {
protected:
    static constexpr const char* kSpin = "FullScreen_8_LuckySpin_Content_SpinButton";
    static constexpr const char* kStop = "FullScreen_8_LuckySpin_Content_StopButton";
    static constexpr const char* kCollect = "FullScreen_8_LuckySpin_Content_CollectButton";

    void BuildRewards() {
        auto output = std::make_unique<platform::NullAudioOutput>();
        audio = output.get();
        platform::Services::SetAudio(std::move(output));
        Build();
        AudioSceneBuilder::Build(*scene->CreateObject("Audio"));
        rewards = RewardsSceneBuilder::Build(screens);
        driver->Frames(2);
        flow().ActivateScreen(ScreenNumber::MainMenu);
        driver->Seconds(1.0f);
        balance().LoadBallance();
    }
    void OpenSpinner() {
        flow().ActivateScreen(ScreenNumber::LuckySpin);
        driver->Seconds(1.0f);
        ASSERT_EQ(Shown(), ScreenNumber::LuckySpin);
    }
    // The scene ends and a new one starts, as after a restart; the store stays.
    void Restart() {
        driver.reset();
        scene.reset();
        Constants::ResetToDefaults();
        BuildRewards();
    }
    bool Active(const char* name) const {
        platform::GameObject* o = Find(name);
        return o != nullptr && o->activeInHierarchy();
    }
    // Spin, stop at once and wait for the wheel to rest; the angle is then set to `angle`
    // (when given) before the prize is read.
    void SpinToRest(float angle = -1.0f) {
        ASSERT_NE(driver->Tap(kSpin), nullptr);
        driver->Seconds(0.5f);
        ASSERT_NE(driver->Tap(kStop), nullptr);
        for (int i = 0; i < 60 * 10 && spinner().spin; ++i) {
            driver->Frames(1);
        }
        ASSERT_FALSE(spinner().spin);
        if (angle >= 0.0f) {
            SetRestAngle(angle);
        }
        driver->Seconds(SpinnerScreen::kResultDelay + 0.05f);
        ASSERT_TRUE(spinner().resultShown());
    }
    // Puts the resting wheel at `angle` (as the engine reports it) through its animation,
    // which applies its pose every frame.
    void SetRestAngle(float angle) {
        spinner().spinnerAnimator->Play("Spin", (360.0f - angle) / 360.0f);
        driver->Frames(1);
        ASSERT_NEAR(spinner().WheelAngle(), angle, 0.01f);
    }
    // How often sound `number` has been played since the scene was built.
    int TimesPlayed(SoundNumber number) const {
        const Sounds& s = SoundController::_instance->sounds.at(static_cast<size_t>(number));
        if (s.clip == nullptr || !s.clip->clip) {
            return 0;
        }
        int n = 0;
        for (const std::string& name : audio->playedClipNames()) {
            n += name == s.clip->clip->name;
        }
        return n;
    }
    SpinnerScreen& spinner() { return *rewards.spinner; }
    RewardAnimator& animator() { return *rewards.rewardAnimator; }

    ::RewardsScene rewards;
    platform::NullAudioOutput* audio = nullptr;
};
