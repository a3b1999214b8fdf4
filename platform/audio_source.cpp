#include "platform/audio_source.h"

#include <algorithm>

#include "platform/services.h"

namespace platform {

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Play() {
    Stop();
    if (clip) {
        voice_ = Services::audio().Play(clip, Effective(), loop);
    }
}

void AudioSource::Stop() {
    if (voice_ != 0) {
        Services::audio().Stop(voice_);
        voice_ = 0;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> other, float volumeScale) {
    if (other && !mute_) {
        Services::audio().Play(std::move(other), volume_ * volumeScale, false);
    }
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && Services::audio().IsPlaying(voice_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) {
        Services::audio().SetVolume(voice_, Effective());
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ != 0) {
        Services::audio().SetVolume(voice_, Effective());
    }
}

}  // namespace platform
