#include "audio/music_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_number.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/time.h"
#include "prefs/player_prefs.h"

using platform::Log;

namespace {

float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The start volume moved towards the target by at most s: fades of a small distance arrive
// early and then hold: a dialog dims the music quickly and restores it just as quickly.
float Towards(float start, float target, float s) {
    float distance = std::abs(target - start);
    if (distance <= s) {
        return target;
    }
    return start + (target > start ? s : -s);
}

}  // namespace

void MusicController::Awake() {
    platform::PublishInstance(_instance, this);
}

void MusicController::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void MusicController::Start() {
    SetVolumeForTracks();
    // A player who turned music off hears nothing, not even the first frames of the fade.
    if (!IsMusicOn()) {
        for (Music& m : music) {
            if (m.clip != nullptr) {
                m.clip->SetMute(true);
            }
        }
    }
    PlayMusic_FadeIn(static_cast<int>(MusicTrack::Menu), kStartFadeSeconds, true);
}

bool MusicController::IsMusicOn() const {
    return PlayerPrefs::GetBool(kMusicKey, true);
}

Music* MusicController::Track(int track, std::string_view operation) {
    if (track < 0 || track >= static_cast<int>(music.size())) {
        Log::Error("MusicController." + std::string(operation) + ": no music track " +
                   std::to_string(track));
        return nullptr;
    }
    Music& m = music[static_cast<std::size_t>(track)];
    if (m.clip == nullptr) {
        Log::Warning("MusicController." + std::string(operation) + ": track " +
                     std::to_string(track) + " has no audio source");
        return nullptr;
    }
    return &m;
}

void MusicController::SetVolumeForTracks() {
    for (Music& m : music) {
        if (m.clip != nullptr) {
            m.clip->SetVolume(m.volume);
        }
    }
}

void MusicController::PlayMusic(int sound) {
    Music* m = Track(sound, "PlayMusic");
    if (m == nullptr) {
        return;
    }
    if (!m->clip->clip) {
        waiting_.resize(std::max(waiting_.size(), music.size()));
        waiting_[static_cast<std::size_t>(sound)] = true;
        return;
    }
    m->clip->Play();
}

void MusicController::TrackReady(int track) {
    if (!IsWaitingForClip(track)) {
        return;
    }
    waiting_[static_cast<std::size_t>(track)] = false;
    PlayMusic(track);
}

bool MusicController::IsWaitingForClip(int track) const {
    return track >= 0 && track < static_cast<int>(waiting_.size()) &&
           waiting_[static_cast<std::size_t>(track)];
}

void MusicController::StopMusic() {
    waiting_.assign(waiting_.size(), false);
    for (Music& m : music) {
        if (m.clip != nullptr && m.clip->isPlaying()) {
            m.clip->Stop();
        }
    }
}

void MusicController::SetMusic(bool active) {
    for (Music& m : music) {
        if (m.clip != nullptr) {
            m.clip->SetMute(!active);
        }
    }
    PlayerPrefs::SetBool(kMusicKey, active);
}

void MusicController::MuteMusicForRewardedVideoAd(bool mute) {
    if (!IsMusicOn()) {
        return;
    }
    for (Music& m : music) {
        if (m.clip != nullptr) {
            m.clip->SetMute(mute);
        }
    }
}

void MusicController::PlayMusic_FadeIn(int track, float fadeInSpeed, bool fadeFromZero) {
    if (Track(track, "PlayMusic_FadeIn") == nullptr) {
        return;
    }
    StartCoroutine(Music_FadeIn(track, fadeInSpeed, fadeFromZero));
}

void MusicController::PlayMusic_FadeOut(int track, float fadeoutSpeed, float fadeValue) {
    Music* m = Track(track, "PlayMusic_FadeOut");
    if (m == nullptr) {
        return;
    }
    StartCoroutine(Music_FadeOut(track, fadeoutSpeed, std::max(0.0f, m->volume - fadeValue)));
}

platform::Task MusicController::Music_FadeIn(int track, float fadeInSpeed, bool fadeFromZero) {
    platform::AudioSource* source = music[static_cast<std::size_t>(track)].clip;
    const float target = music[static_cast<std::size_t>(track)].volume;
    float start = source->volume();
    if (fadeFromZero) {
        start = 0.0f;
        source->SetVolume(0.0f);
        PlayMusic(track);
    }
    float t = 0.0f;
    while (true) {
        if (t >= 1.0f || fadeInSpeed <= 0.0f) {
            source->SetVolume(target);
            co_return;
        }
        t += platform::Time::deltaTime() / fadeInSpeed;
        source->SetVolume(Towards(start, target, Smoothstep(t)));
        co_await platform::NextFrame{};
    }
}

platform::Task MusicController::Music_FadeOut(int track, float fadeoutSpeed, float target) {
    platform::AudioSource* source = music[static_cast<std::size_t>(track)].clip;
    const float start = source->volume();
    if (fadeoutSpeed <= 0.0f) {
        source->SetVolume(target);
        co_return;
    }
    float t = 0.0f;
    while (t < 1.0f) {
        t += platform::Time::deltaTime() / fadeoutSpeed;
        source->SetVolume(Towards(start, target, Smoothstep(t)));
        co_await platform::NextFrame{};
    }
}
