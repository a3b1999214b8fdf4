// The clips of the built scene arrive after the first frame: nothing is synthesized while the
// scene is built, a sound played early is made on the spot, a track asked for early starts
// once its clip is handed over, and the loader's thread is joined when the scene goes.
#include <gtest/gtest.h>

#include "support/process_state.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_clip_loader.h"
#include "audio/audio_scene_builder.h"
#include "audio/music_controller.h"
#include "audio/sound_catalog.h"
#include "audio/sound_controller.h"
#include "audio/sound_number.h"
#include "audio/sound_synthesizer.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "recording_audio_output.h"
#include "records/constants.h"

using platform::AudioSource;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Clips the whole scene needs: one per take of each sound, one per track.
int ClipsOfTheScene() {
    int clips = kMusicTrackCount;
    for (const SoundSpec& sound : SoundCatalog::Entries()) {
        clips += std::max(1, sound.variations);
    }
    return clips;
}

// Each test starts cold, as a fresh process does: no clip made yet.
class ClipLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        SoundSynthesizer::ForgetClips();
        AudioClipLoader::mode = AudioClipLoader::Mode::Manual;
        auto out = std::make_unique<RecordingAudioOutput>();
        output = out.get();
        platform::Services::SetAudio(std::move(out));
        NewScene();
    }
    void TearDown() override {
        driver.reset();
        scene.reset();
        AudioClipLoader::mode = AudioClipLoader::Mode::Worker;
        platform::Services::ResetToDefaults();
    }

    void NewScene() {
        driver.reset();
        scene.reset();
        scene = std::make_unique<platform::Scene>();
        driver = std::make_unique<platform::SceneDriver>(*scene, kFrame);
        built = AudioSceneBuilder::Build(*scene->root());
    }

    Sounds& Sound(SoundNumber n) { return built.sound->sounds[static_cast<std::size_t>(n)]; }
    AudioSource* Track(MusicTrack t) {
        return built.music->music[static_cast<std::size_t>(t)].clip;
    }

    int Plays(const std::string& name) const {
        return static_cast<int>(std::count(output->played.begin(), output->played.end(), name));
    }

    // Every source, with the clip the synthesizer shares for it.
    template <class Fn>
    void ForEachSource(Fn&& fn) {
        for (int t = 0; t < kMusicTrackCount; ++t) {
            fn(built.music->music[static_cast<std::size_t>(t)].clip,
               SoundSynthesizer::FindMusic(t));
        }
        for (int n = 0; n < kSoundCount; ++n) {
            Sounds& s = built.sound->sounds[static_cast<std::size_t>(n)];
            fn(s.clip, SoundSynthesizer::FindSound(n));
            for (std::size_t v = 0; v < s.variations.size(); ++v) {
                fn(s.variations[v], SoundSynthesizer::FindSound(n, static_cast<int>(v)));
            }
        }
    }

    RecordingAudioOutput* output = nullptr;
    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<platform::SceneDriver> driver;
    AudioSceneBuilder::Result built;
};

TEST_F(ClipLoaderTest, BuildingTheSceneAndItsFirstFrameSynthesizeNothing) {
    for (AudioClipLoader::Mode mode :
         {AudioClipLoader::Mode::Manual, AudioClipLoader::Mode::Worker}) {
        SCOPED_TRACE(mode == AudioClipLoader::Mode::Manual ? "manual" : "worker");
        AudioClipLoader::mode = mode;
        SoundSynthesizer::ForgetClips();
        const int before = SoundSynthesizer::ClipsMade();
        NewScene();
        EXPECT_EQ(SoundSynthesizer::ClipsMade(), before);
        int sources = 0;
        ForEachSource([&](AudioSource* source, const auto&) {
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->clip, nullptr);
            ++sources;
        });
        EXPECT_EQ(sources, ClipsOfTheScene() + 1) << "a varied sound's main source shares take 0";
        EXPECT_FALSE(built.loader->AllReady());
        EXPECT_EQ(built.sound->clipLoader, built.loader);
        // The first frame plays nothing yet, so it makes nothing either; the thread starts
        // after it.
        driver->Frames(1);
        EXPECT_EQ(SoundSynthesizer::ClipsMade(), before);
        EXPECT_TRUE(output->played.empty());
    }
}

TEST_F(ClipLoaderTest, ASoundPlayedBeforeItsClipIsReadyIsMadeOnTheSpot) {
    driver->Frames(1);
    const int before = SoundSynthesizer::ClipsMade();
    built.sound->PlaySound(SoundNumber::CellTap);
    EXPECT_EQ(output->played, (std::vector<std::string>{"CellTap"}));
    EXPECT_EQ(SoundSynthesizer::ClipsMade(), before + 1) << "only the clip that plays";
    EXPECT_EQ(Sound(SoundNumber::CellTap).clip->clip, SoundSynthesizer::FindSound(5));
    EXPECT_EQ(Sound(SoundNumber::BoardSolved).clip->clip, nullptr);
    // Played again: the same clip, restarted by its stop rule, nothing made.
    built.sound->PlaySound(SoundNumber::CellTap);
    EXPECT_EQ(Plays("CellTap"), 2);
    EXPECT_EQ(output->Playing("CellTap"), 1);
    EXPECT_EQ(SoundSynthesizer::ClipsMade(), before + 1);

    // A sound with takes gets all of them, and one of them plays.
    built.sound->PlaySound(SoundNumber::DiamondLand);
    ASSERT_EQ(output->played.size(), 3u);
    EXPECT_EQ(output->played.back().rfind("DiamondLand", 0), 0u) << output->played.back();
    for (const AudioSource* take : Sound(SoundNumber::DiamondLand).variations) {
        EXPECT_NE(take->clip, nullptr);
    }
    EXPECT_EQ(SoundSynthesizer::ClipsMade(), before + 4);

    // With the sound switched off nothing plays, so nothing is made.
    PlayerPrefs::SetBool(SoundController::kSoundKey, false);
    built.sound->PlaySound(SoundNumber::BoardSolved);
    EXPECT_EQ(SoundSynthesizer::ClipsMade(), before + 4);
    EXPECT_EQ(Sound(SoundNumber::BoardSolved).clip->clip, nullptr);
    PlayerPrefs::SetBool(SoundController::kSoundKey, true);

    // The loader's own pass skips what is made: every clip exactly once in all.
    while (built.loader->RunNext()) {
    }
    driver->Frames(1);
    EXPECT_TRUE(built.loader->AllReady());
    EXPECT_EQ(SoundSynthesizer::ClipsMade(), before + ClipsOfTheScene());
    ForEachSource([](AudioSource* source, const auto& shared) {
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(source->clip, shared);
    });

    // A scene built later in the process has every clip from the start.
    const int menuPlays = Plays("MenuMusic");
    NewScene();
    EXPECT_TRUE(built.loader->AllReady());
    driver->Frames(1);
    EXPECT_FALSE(built.loader->RunNext());
    EXPECT_EQ(Plays("MenuMusic"), menuPlays + 1) << "at once, from its first frame";
    EXPECT_EQ(SoundSynthesizer::ClipsMade(), before + ClipsOfTheScene());
}

TEST_F(ClipLoaderTest, TheMenuTrackStartsWhenItsClipArrivesAndFadesOnFromThere) {
    driver->Frames(1);
    EXPECT_EQ(Plays("MenuMusic"), 0);
    EXPECT_TRUE(built.music->IsWaitingForClip(0));
    driver->Frames(5);
    // The fade runs on the source meanwhile.
    const float waited = Track(MusicTrack::Menu)->volume();
    EXPECT_GT(waited, 0.0f);
    EXPECT_LT(waited, 0.1f);

    ASSERT_TRUE(built.loader->RunNext());  // the menu track comes first
    EXPECT_EQ(Plays("MenuMusic"), 0) << "handed over on the main thread's next frame";
    driver->Frames(1);
    EXPECT_EQ(Plays("MenuMusic"), 1);
    EXPECT_FALSE(built.music->IsWaitingForClip(0));
    EXPECT_TRUE(output->voices.begin()->second.loop);
    EXPECT_GE(output->VolumeOf("MenuMusic"), waited);
    EXPECT_LT(output->VolumeOf("MenuMusic"), 0.15f);
    driver->Seconds(1.0f);
    EXPECT_FLOAT_EQ(output->VolumeOf("MenuMusic"), 1.0f);
    EXPECT_EQ(Track(MusicTrack::Game)->clip, nullptr);
    EXPECT_FALSE(built.music->IsWaitingForClip(1));

    // A game starts before its track is made: the fades run, the track follows.
    built.music->PlayMusic_FadeOut(0, 0.5f, 1.0f);
    built.music->PlayMusic_FadeIn(1, 0.5f, true);
    EXPECT_TRUE(built.music->IsWaitingForClip(1));
    driver->Frames(3);
    EXPECT_EQ(Plays("GameMusic"), 0);
    // The effects come before it: a sound made late costs the main thread, a track only a
    // later start under its fade.
    ASSERT_TRUE(built.loader->RunNext());
    driver->Frames(1);
    EXPECT_NE(Sound(SoundNumber::ButtonClick).clip->clip, nullptr);
    EXPECT_EQ(Plays("GameMusic"), 0);
    while (built.loader->RunNext()) {
    }
    driver->Frames(1);
    EXPECT_EQ(Plays("GameMusic"), 1);
    driver->Seconds(0.6f);
    EXPECT_FLOAT_EQ(output->VolumeOf("GameMusic"), 1.0f);
    EXPECT_FLOAT_EQ(output->VolumeOf("MenuMusic"), 0.0f);
    EXPECT_EQ(Plays("MenuMusic"), 1) << "the menu track was not restarted";
}

TEST_F(ClipLoaderTest, ATrackStoppedOrSwitchedOffWhileWaitingStaysQuiet) {
    // Stopped before it arrived: it does not start on its own.
    driver->Frames(1);
    built.music->StopMusic();
    EXPECT_FALSE(built.music->IsWaitingForClip(0));
    ASSERT_TRUE(built.loader->RunNext());
    driver->Frames(1);
    EXPECT_EQ(Plays("MenuMusic"), 0);
    EXPECT_NE(Track(MusicTrack::Menu)->clip, nullptr);

    // Music switched off: it starts, silent, so switching on resumes it where it is.
    PlayerPrefs::SetBool(MusicController::kMusicKey, false);
    SoundSynthesizer::ForgetClips();
    NewScene();
    driver->Frames(2);
    ASSERT_TRUE(built.loader->RunNext());
    driver->Frames(1);
    EXPECT_EQ(Plays("MenuMusic"), 1);
    EXPECT_FLOAT_EQ(output->VolumeOf("MenuMusic"), 0.0f);
    driver->Seconds(1.0f);
    EXPECT_FLOAT_EQ(output->VolumeOf("MenuMusic"), 0.0f);
    built.music->SetMusic(true);
    EXPECT_FLOAT_EQ(output->VolumeOf("MenuMusic"), 1.0f);
    EXPECT_EQ(Plays("MenuMusic"), 1);
}

// The real thread. Its timing is not fixed, so the test waits (boundedly) for it to finish
// and checks only what must hold whatever it is.
TEST_F(ClipLoaderTest, TheWorkerThreadMakesEveryClipAndIsJoinedWithTheScene) {
    AudioClipLoader::mode = AudioClipLoader::Mode::Worker;
    // Closed while the thread is on the first track: closing waits for it and nothing leaks.
    NewScene();
    driver->Frames(2);
    NewScene();
    driver->Frames(2);
    // A tap at once, while the thread works: made here, beside it.
    built.sound->PlaySound(SoundNumber::CellTap);
    EXPECT_EQ(Plays("CellTap"), 1);
    for (int i = 0; i < 20000 && !built.loader->AllReady(); ++i) {
        driver->Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(built.loader->AllReady());
    ForEachSource([](AudioSource* source, const auto& shared) {
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(source->clip, shared);
    });
    EXPECT_EQ(Plays("MenuMusic"), 1);
    EXPECT_GE(SoundSynthesizer::ClipsMade(), ClipsOfTheScene());
    built.sound->PlaySound(SoundNumber::BoardSolved);
    EXPECT_EQ(Plays("BoardSolved"), 1);
    EXPECT_FALSE(platform::Log::Contains("", platform::LogLevel::Error));
}

}  // namespace
