#include "audio/sound_controller.h"

#include <string>

#include "audio/audio_clip_loader.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"

using platform::AudioSource;
using platform::Log;

namespace {

void StopIfPlaying(AudioSource* source) {
    if (source != nullptr && source->isPlaying()) {
        source->Stop();
    }
}

// Everything that may be sounding for an entry: its clip and, when it has them, its
// variations (which are what actually plays).
template <class Fn>
void ForEachSource(Sounds& s, Fn&& fn) {
    if (s.clip != nullptr) {
        fn(s.clip);
    }
    if (s.hasVariations) {
        for (AudioSource* v : s.variations) {
            if (v != nullptr) {
                fn(v);
            }
        }
    }
}

}  // namespace

void SoundController::Awake() {
    platform::PublishInstance(_instance, this);
}

void SoundController::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void SoundController::Start() {
    SetSoundVolume();
}

void SoundController::OnApplicationFocus(bool focused) {
    if (focused && soundTesting) {
        SetSoundVolume();
    }
}

bool SoundController::IsSoundOn() const {
    // Only a stored false silences: a switch never stored counts as on.
    return PlayerPrefs::GetBool(kSoundKey, true);
}

void SoundController::PlaySound(int sound) {
    if (sound < 0 || sound >= static_cast<int>(sounds.size())) {
        Log::Error("SoundController.PlaySound: no sound number " + std::to_string(sound));
        return;
    }
    if (!IsSoundOn()) {
        return;
    }
    Sounds& entry = sounds[static_cast<std::size_t>(sound)];
    if (entry.stopOtherSounds) {
        StopAllSounds();
    } else if (entry.stopOneSound) {
        StopOneSound(entry.soundToStop);
    } else if (entry.stopSameSound) {
        StopIfPlaying(entry.clip);
    }

    if (clipLoader != nullptr) {
        clipLoader->PrepareSound(sound);
    }

    if (entry.hasVariations) {
        if (entry.clip == nullptr || entry.variations.empty()) {
            return;
        }
        int pick = platform::Services::random().Range(0, static_cast<int>(entry.variations.size()));
        if (AudioSource* v = entry.variations[static_cast<std::size_t>(pick)]) {
            v->Play();
        }
        return;
    }
    if (entry.clip != nullptr) {
        entry.clip->Play();
    }
}

void SoundController::StopAllSounds() {
    for (Sounds& s : sounds) {
        if (s.cantPauseSound) {
            continue;
        }
        ForEachSource(s, StopIfPlaying);
    }
}

void SoundController::StopOneSound(int soundToStop) {
    if (soundToStop < 0 || soundToStop >= static_cast<int>(sounds.size())) {
        Log::Error("SoundController.StopOneSound: no sound number " + std::to_string(soundToStop));
        return;
    }
    ForEachSource(sounds[static_cast<std::size_t>(soundToStop)], StopIfPlaying);
}

void SoundController::SetSounds(bool active) {
    for (Sounds& s : sounds) {
        if (s.clip != nullptr) {
            s.clip->SetMute(!active);
        }
    }
    PlayerPrefs::SetBool(kSoundKey, active);
}

void SoundController::SetSoundVolume() {
    for (Sounds& s : sounds) {
        if (s.hasVariations) {
            for (AudioSource* v : s.variations) {
                if (v != nullptr) {
                    v->SetVolume(s.soundVolume);
                }
            }
        } else if (s.clip != nullptr) {
            s.clip->SetVolume(s.soundVolume);
        }
    }
}
