// The audio part of the game scene: what building it costs, how soon a first tap sounds and
// how soon the menu music plays.
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "audio/audio_scene_builder.h"
#include "audio/sound_controller.h"
#include "platform/null_audio_output.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main() {
    platform::Services::ResetToDefaults();
    auto out = std::make_unique<platform::NullAudioOutput>();
    platform::NullAudioOutput* output = out.get();
    platform::Services::SetAudio(std::move(out));
    platform::Scene scene;
    platform::SceneDriver driver(scene);

    const Clock::time_point start = Clock::now();
    AudioSceneBuilder::Result built = AudioSceneBuilder::Build(*scene.root());
    const Clock::time_point built_at = Clock::now();
    driver.Frames(1);

    const Clock::time_point tap = Clock::now();
    built.sound->PlaySound(5);
    const Clock::time_point tapped = Clock::now();

    auto menuPlaying = [&] {
        for (const std::string& name : output->playedClipNames()) {
            if (name == "MenuMusic") {
                return true;
            }
        }
        return false;
    };
    while (!menuPlaying() && Ms(start, Clock::now()) < 10000.0) {
        driver.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Clock::time_point ready = Clock::now();

    std::printf("audio_scene_build_ms: %.2f ms\n", Ms(start, built_at));
    std::printf("effect_first_play_ms: %.3f ms\n", Ms(tap, tapped));
    std::printf("menu_track_ready_ms: %.2f ms\n", Ms(start, ready));
    return 0;
}
