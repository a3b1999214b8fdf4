// The audio part of the game scene at a cold start: what building it costs, how soon a first
// tap sounds, how soon the menu music plays and how long each effect takes on its first play
// when nothing has made it yet.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_clip_loader.h"
#include "audio/audio_scene_builder.h"
#include "audio/music_controller.h"
#include "audio/sound_controller.h"
#include "audio/sound_number.h"
#include "audio/sound_synthesizer.h"
#include "platform/null_audio_output.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool Played(const platform::NullAudioOutput& output, const std::string& name) {
    const auto& names = output.playedClipNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

platform::NullAudioOutput* SilentOutput() {
    auto out = std::make_unique<platform::NullAudioOutput>();
    platform::NullAudioOutput* output = out.get();
    platform::Services::SetAudio(std::move(out));
    return output;
}

// The game as it starts: the loader's thread makes the clips while frames go on.
void ColdStart() {
    platform::NullAudioOutput* output = SilentOutput();
    AudioClipLoader::mode = AudioClipLoader::Mode::Worker;
    platform::Scene scene;
    platform::SceneDriver driver(scene);

    const Clock::time_point start = Clock::now();
    AudioSceneBuilder::Result built = AudioSceneBuilder::Build(*scene.root());
    const Clock::time_point builtAt = Clock::now();
    driver.Frames(1);
    const Clock::time_point firstFrame = Clock::now();
    driver.Frames(1);

    // A tap on the second frame, while the thread is busy with the menu track.
    const Clock::time_point tap = Clock::now();
    built.sound->PlaySound(SoundNumber::CellTap);
    const Clock::time_point tapped = Clock::now();

    Clock::time_point menuAt{};
    Clock::time_point gameAt{};
    while (!built.loader->AllReady() && Ms(start, Clock::now()) < 20000.0) {
        driver.Frames(1);
        if (menuAt == Clock::time_point{} && Played(*output, "MenuMusic")) {
            menuAt = Clock::now();
        }
        if (gameAt == Clock::time_point{} && built.music->music[1].clip->clip) {
            gameAt = Clock::now();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Clock::time_point allAt = Clock::now();

    std::printf("audio_scene_build_ms: %.3f ms\n", Ms(start, builtAt));
    std::printf("audio_first_frame_ms: %.3f ms\n", Ms(start, firstFrame));
    std::printf("cell_tap_first_play_ms: %.3f ms\n", Ms(tap, tapped));
    std::printf("menu_track_ready_ms: %.1f ms\n", Ms(start, menuAt));
    std::printf("game_track_ready_ms: %.1f ms\n", Ms(start, gameAt));
    std::printf("all_clips_ready_ms: %.1f ms\n", Ms(start, allAt));
}

// Every effect played once before anything made it: the wait a first tap can cost.
void FirstPlays() {
    SilentOutput();
    SoundSynthesizer::ForgetClips();
    AudioClipLoader::mode = AudioClipLoader::Mode::Manual;
    platform::Scene scene;
    platform::SceneDriver driver(scene);
    AudioSceneBuilder::Result built = AudioSceneBuilder::Build(*scene.root());
    driver.Frames(1);

    std::vector<double> times;
    int slowest = 0;
    for (int n = 0; n < kSoundCount; ++n) {
        const Clock::time_point from = Clock::now();
        built.sound->PlaySound(n);
        times.push_back(Ms(from, Clock::now()));
        if (times.back() > times[static_cast<std::size_t>(slowest)]) {
            slowest = n;
        }
    }
    const double slowestMs = times[static_cast<std::size_t>(slowest)];
    const auto over = std::count_if(times.begin(), times.end(), [](double t) { return t > 3.0; });
    std::sort(times.begin(), times.end());
    std::printf("effect_first_play_ms: %.3f ms\n", times[times.size() / 2]);
    std::printf("effect_first_play_max_ms: %.3f ms\n", slowestMs);
    std::printf("effect_first_play_slowest_sound: %d number\n", slowest);
    std::printf("effects_over_3ms: %d count\n", static_cast<int>(over));
    AudioClipLoader::mode = AudioClipLoader::Mode::Worker;
}

}  // namespace

int main() {
    platform::Services::ResetToDefaults();
    ColdStart();
    FirstPlays();
    return 0;
}
