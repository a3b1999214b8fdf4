// Music fades and switches, sound effects by number with their stop rules, and the audio part
// of the scene as the game builds it.
#include <gtest/gtest.h>

#include "support/process_state.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_clip_loader.h"
#include "audio/audio_scene_builder.h"
#include "audio/music_controller.h"
#include "audio/sound_catalog.h"
#include "audio/sound_controller.h"
#include "audio/sound_number.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/scripted_random.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "recording_audio_output.h"
#include "records/constants.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;
using platform::Log;
using platform::LogLevel;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples = {0.0f, 0.5f, 0.0f};
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        Log::Clear();
        AudioClipLoader::mode = AudioClipLoader::Mode::Manual;
        auto out = std::make_unique<RecordingAudioOutput>();
        output = out.get();
        platform::Services::SetAudio(std::move(out));
        scene = std::make_unique<platform::Scene>();
        driver = std::make_unique<platform::SceneDriver>(*scene, kFrame);
    }
    void TearDown() override {
        driver.reset();
        scene.reset();
        AudioClipLoader::mode = AudioClipLoader::Mode::Worker;
        platform::Services::ResetToDefaults();
    }

    AudioSource* Source(GameObject& parent, const std::string& name, bool loop) {
        auto* source = parent.AddChild(name)->AddComponent<AudioSource>();
        source->clip = Clip(name);
        source->loop = loop;
        return source;
    }

    // Track 0 "menu" and track 1 "game", with the given full volumes.
    MusicController* AddMusic(float menuVolume = 1.0f, float gameVolume = 1.0f) {
        GameObject* object = scene->CreateObject("MusicController");
        auto* music = object->AddComponent<MusicController>();
        music->music.push_back({"menu", Source(*object, "menu", true), menuVolume});
        music->music.push_back({"game", Source(*object, "game", true), gameVolume});
        return music;
    }

    // Sounds "s0".."s<n-1>" with default flags; tests set the flags they need.
    SoundController* AddSounds(int count) {
        GameObject* object = scene->CreateObject("SoundController");
        auto* sound = object->AddComponent<SoundController>();
        for (int i = 0; i < count; ++i) {
            Sounds s;
            s.soundName = "s" + std::to_string(i);
            s.clip = Source(*object, s.soundName, false);
            sound->sounds.push_back(s);
        }
        return sound;
    }

    RecordingAudioOutput* output = nullptr;
    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<platform::SceneDriver> driver;
};

using MusicTest = AudioTest;
using SoundTest = AudioTest;

TEST_F(MusicTest, StartFadesTheMenuTrackInFromSilenceOverOneSecond) {
    MusicController* music = AddMusic();
    EXPECT_EQ(MusicController::_instance, music);
    driver->Frames(1);
    ASSERT_EQ(output->Playing("menu"), 1);
    EXPECT_EQ(output->Playing("game"), 0);
    // Each frame the volume is the smoothstep of the elapsed share of the second.
    for (int frame = 1; frame <= 60; ++frame) {
        EXPECT_NEAR(output->VolumeOf("menu"), Smoothstep(frame * kFrame), 1e-4f) << frame;
        driver->Frames(1);
    }
    driver->Frames(2);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 1.0f);
}

TEST_F(MusicTest, DialogFadesLowerAndRestoreTheRightTrack) {
    MusicController* music = AddMusic();
    driver->Seconds(1.1f);
    // Main menu: a dialog lowers the menu track to 0.7 over half a second...
    music->PlayMusic_FadeOut(0, 0.5f, 0.3f);
    driver->Seconds(0.1f);
    float partWay = output->VolumeOf("menu");
    EXPECT_GT(partWay, 0.7f);
    EXPECT_LT(partWay, 1.0f);
    driver->Seconds(0.45f);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 0.7f);
    driver->Seconds(1.0f);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 0.7f);
    // ...and closing it brings it back to full from where it is.
    music->PlayMusic_FadeIn(0, 0.5f, false);
    driver->Seconds(0.55f);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 1.0f);
    EXPECT_EQ(output->played.size(), 1u) << "a fade from the current volume does not restart";

    // In a game the game track goes to 0.8 and back.
    music->PlayMusic_FadeOut(0, 0.5f, 1.0f);
    music->PlayMusic_FadeIn(1, 0.5f, true);
    driver->Seconds(0.6f);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 0.0f);
    EXPECT_EQ(output->Playing("menu"), 1) << "a track faded to silence keeps playing";
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 1.0f);
    music->PlayMusic_FadeOut(1, 0.5f, 0.2f);
    driver->Seconds(0.6f);
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 0.8f);
    music->PlayMusic_FadeIn(1, 0.5f, false);
    driver->Seconds(0.6f);
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 1.0f);
}

TEST_F(MusicTest, AFadeToAHalfVolumeTrackArrivesWhenTheCurvePassesAHalf) {
    MusicController* music = AddMusic(1.0f, 0.5f);
    driver->Frames(1);
    music->PlayMusic_FadeIn(1, 0.5f, true);
    EXPECT_EQ(output->Playing("game"), 1);
    driver->Seconds(0.2f);  // t = 0.4: s = 0.352
    EXPECT_NEAR(output->VolumeOf("game"), Smoothstep(0.4f + kFrame / 0.5f), 1e-3f);
    driver->Seconds(0.1f);  // t = 0.6: s > 0.5, so the target holds
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 0.5f);
    driver->Seconds(0.5f);
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 0.5f);
    // A fade-down never goes below silence.
    music->PlayMusic_FadeOut(1, 0.5f, 3.0f);
    driver->Seconds(0.6f);
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 0.0f);
}

TEST_F(MusicTest, FadeFromZeroRestartsTheTrack) {
    MusicController* music = AddMusic();
    driver->Seconds(1.1f);
    music->PlayMusic_FadeIn(0, 0.5f, true);
    EXPECT_EQ(output->played, (std::vector<std::string>{"menu", "menu"}));
    EXPECT_EQ(output->Playing("menu"), 1);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), Smoothstep(kFrame / 0.5f));
}

TEST_F(MusicTest, MusicSwitchMutesWithoutStoppingAndIsStored) {
    MusicController* music = AddMusic();
    driver->Seconds(1.1f);
    music->SetMusic(false);
    EXPECT_FALSE(PlayerPrefs::GetBool("Music", true));
    EXPECT_EQ(output->Playing("menu"), 1);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 0.0f);
    // Fades while off stay silent.
    music->PlayMusic_FadeIn(1, 0.5f, true);
    driver->Seconds(0.6f);
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 0.0f);
    // The rewarded-video mute leaves a switched-off player alone.
    music->MuteMusicForRewardedVideoAd(false);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 0.0f);

    music->SetMusic(true);
    EXPECT_TRUE(PlayerPrefs::GetBool("Music", false));
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 1.0f);
    EXPECT_EQ(output->played.size(), 2u) << "unmuting resumes, it does not restart";
    music->MuteMusicForRewardedVideoAd(true);
    EXPECT_FLOAT_EQ(output->VolumeOf("menu"), 0.0f);
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 0.0f);
    music->MuteMusicForRewardedVideoAd(false);
    EXPECT_FLOAT_EQ(output->VolumeOf("game"), 1.0f);
    music->StopMusic();
    EXPECT_TRUE(output->voices.empty());
}

TEST_F(MusicTest, StoredMusicOffIsSilentFromTheFirstFrame) {
    PlayerPrefs::SetBool("Music", false);
    AddMusic();
    for (int frame = 0; frame < 70; ++frame) {
        driver->Frames(1);
        ASSERT_FLOAT_EQ(output->VolumeOf("menu"), 0.0f) << frame;
    }
}

TEST_F(MusicTest, UnknownTrackIsLoggedAndIgnored) {
    MusicController* music = AddMusic();
    driver->Frames(1);
    music->PlayMusic(2);
    music->PlayMusic_FadeIn(-1, 0.5f, true);
    music->PlayMusic_FadeOut(7, 0.5f, 1.0f);
    EXPECT_TRUE(Log::Contains("no music track 2", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("no music track -1", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("no music track 7", LogLevel::Error));
    EXPECT_EQ(output->played.size(), 1u);
}

TEST_F(SoundTest, SoundSwitchSilencesPlaySound) {
    SoundController* sound = AddSounds(6);
    driver->Frames(1);
    sound->PlaySound(5);  // never stored: on
    EXPECT_EQ(output->played, (std::vector<std::string>{"s5"}));
    sound->SetSounds(false);
    EXPECT_FALSE(PlayerPrefs::GetBool("Sound", true));
    EXPECT_TRUE(sound->sounds[5].clip->mute());
    sound->PlaySound(5);
    sound->PlaySound(SoundNumber::CellTap);
    EXPECT_EQ(output->played.size(), 1u);
    sound->SetSounds(true);
    EXPECT_FALSE(sound->sounds[5].clip->mute());
    sound->PlaySound(5);
    EXPECT_EQ(output->played.size(), 2u);
    // Stored false by another route (the settings record at start) silences too.
    PlayerPrefs::SetBool("Sound", false);
    sound->PlaySound(3);
    EXPECT_EQ(output->played.size(), 2u);
}

TEST_F(SoundTest, BadNumbersAreLoggedAndPlayNothing) {
    SoundController* sound = AddSounds(kSoundCount);
    driver->Frames(1);
    for (int bad : {-1, kSoundCount, 1000}) {
        Log::Clear();
        sound->PlaySound(bad);
        EXPECT_TRUE(Log::Contains("no sound number " + std::to_string(bad), LogLevel::Error));
    }
    sound->StopOneSound(99);
    EXPECT_TRUE(Log::Contains("no sound number 99", LogLevel::Error));
    EXPECT_TRUE(output->played.empty());
}

TEST_F(SoundTest, StopRulesRestartStopOthersAndSpareTheUnpausable) {
    SoundController* sound = AddSounds(6);
    sound->sounds[0].stopSameSound = true;
    sound->sounds[2].cantPauseSound = true;
    sound->sounds[4].stopOtherSounds = true;
    sound->sounds[5].stopOneSound = true;
    sound->sounds[5].soundToStop = 1;
    driver->Frames(1);

    sound->PlaySound(0);
    sound->PlaySound(0);
    EXPECT_EQ(output->Playing("s0"), 1) << "restarts rather than overlapping";
    EXPECT_EQ(output->played.size(), 2u);
    sound->PlaySound(1);
    sound->PlaySound(1);
    EXPECT_EQ(output->Playing("s1"), 1) << "one source plays one clip at a time";
    sound->PlaySound(2);
    sound->PlaySound(3);

    sound->PlaySound(5);
    EXPECT_EQ(output->Playing("s1"), 0);
    EXPECT_EQ(output->Playing("s0"), 1);

    sound->PlaySound(4);
    EXPECT_EQ(output->Playing("s0"), 0);
    EXPECT_EQ(output->Playing("s3"), 0);
    EXPECT_EQ(output->Playing("s5"), 0);
    EXPECT_EQ(output->Playing("s2"), 1) << "cantPauseSound survives StopAllSounds";
    EXPECT_EQ(output->Playing("s4"), 1);
}

TEST_F(SoundTest, VariationsArePickedAtRandomAndNeedTheMainClip) {
    platform::Services::SetRandom(
        std::make_unique<platform::ScriptedRandom>(std::vector<int>{2, 0}));
    SoundController* sound = AddSounds(2);
    GameObject* object = sound->gameObject();
    for (int v = 0; v < 3; ++v) {
        sound->sounds[1].variations.push_back(Source(*object, "v" + std::to_string(v), false));
    }
    sound->sounds[1].hasVariations = true;
    driver->Frames(1);
    sound->PlaySound(1);
    sound->PlaySound(1);
    EXPECT_EQ(output->played, (std::vector<std::string>{"v2", "v0"}));
    // Muting the sounds leaves the variations as they were.
    sound->SetSounds(false);
    EXPECT_FALSE(sound->sounds[1].variations[0]->mute());
    sound->SetSounds(true);
    // Stopping the sound stops what actually plays: its variations.
    sound->StopOneSound(1);
    EXPECT_EQ(output->Playing("v2"), 0);
    EXPECT_EQ(output->Playing("v0"), 0);

    sound->sounds[1].clip = nullptr;
    sound->PlaySound(1);
    EXPECT_EQ(output->played.size(), 2u);
}

TEST_F(SoundTest, VolumesAreAppliedAtStartAndAgainOnFocusWhenTesting) {
    SoundController* sound = AddSounds(2);
    sound->sounds[0].soundVolume = 0.4f;
    sound->sounds[1].soundVolume = 0.6f;
    driver->Frames(1);
    EXPECT_FLOAT_EQ(sound->sounds[0].clip->volume(), 0.4f);
    EXPECT_FLOAT_EQ(sound->sounds[1].clip->volume(), 0.6f);
    sound->sounds[0].clip->SetVolume(1.0f);
    scene->SetApplicationFocus(true);
    EXPECT_FLOAT_EQ(sound->sounds[0].clip->volume(), 1.0f);
    sound->soundTesting = true;
    scene->SetApplicationFocus(false);
    EXPECT_FLOAT_EQ(sound->sounds[0].clip->volume(), 1.0f);
    scene->SetApplicationFocus(true);
    EXPECT_FLOAT_EQ(sound->sounds[0].clip->volume(), 0.4f);
    sound->PlaySound(1);
    EXPECT_FLOAT_EQ(output->VolumeOf("s1"), 0.6f);
}

TEST_F(AudioTest, TheBuiltSceneHasEveryNumberedSoundAndBothTracks) {
    AudioSceneBuilder::Result built = AudioSceneBuilder::Build(*scene->root());
    ASSERT_NE(built.music, nullptr);
    ASSERT_NE(built.sound, nullptr);
    ASSERT_NE(built.loader, nullptr);
    // The clips come after the scene is built, from the first frame on: made here at once.
    driver->Frames(1);
    while (built.loader->RunNext()) {
    }
    driver->Frames(1);
    EXPECT_TRUE(built.loader->AllReady());
    EXPECT_EQ(SoundController::_instance, built.sound);
    ASSERT_EQ(built.sound->sounds.size(), static_cast<std::size_t>(kSoundCount));
    for (int n = 0; n < kSoundCount; ++n) {
        const Sounds& s = built.sound->sounds[static_cast<std::size_t>(n)];
        SCOPED_TRACE(s.soundName);
        ASSERT_NE(s.clip, nullptr);
        ASSERT_NE(s.clip->clip, nullptr);
        EXPECT_FALSE(s.clip->clip->samples.empty());
        EXPECT_EQ(s.soundName, SoundCatalog::Entries()[n].name);
        for (const AudioSource* v : s.variations) {
            ASSERT_NE(v, nullptr);
            ASSERT_NE(v->clip, nullptr);
        }
        EXPECT_EQ(s.hasVariations, !s.variations.empty());
    }
    ASSERT_EQ(built.music->music.size(), 2u);
    EXPECT_EQ(built.music->music[0].musicName, "MenuMusic");
    EXPECT_EQ(built.music->music[1].musicName, "GameMusic");
    EXPECT_TRUE(built.music->music[0].clip->loop);
    EXPECT_TRUE(built.music->music[1].clip->loop);

    driver->Seconds(1.1f);
    EXPECT_FLOAT_EQ(output->VolumeOf("MenuMusic"), 1.0f);
    // Every number the game's code plays reaches a clip.
    for (int n : {5, 9, 11, 12, 24, 27, 30, 40, 47, 48, 49, 50}) {
        std::size_t before = output->played.size();
        built.sound->PlaySound(n);
        ASSERT_EQ(output->played.size(), before + 1) << n;
        EXPECT_EQ(output->played.back(), built.sound->sounds[n].clip->clip->name);
    }
    // The solved board clears the air but the flying diamonds go on.
    built.sound->PlaySound(SoundNumber::DiamondsFly);
    built.sound->PlaySound(SoundNumber::CellTap);
    built.sound->PlaySound(SoundNumber::BoardSolved);
    EXPECT_EQ(output->Playing("DiamondsFly"), 1);
    EXPECT_EQ(output->Playing("CellTap"), 0);
    EXPECT_EQ(output->Playing("BoardSolved"), 1);
}

}  // namespace
