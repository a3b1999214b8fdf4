#pragma once

#include <memory>

#include "platform/audio_clip.h"
#include "platform/component.h"

namespace platform {

// Plays one clip at a time through the device's audio output.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    void Awake() override;
    void OnDestroy() override { Stop(); }

    void Play();
    void Stop();
    // Plays `other` once beside whatever this source plays, at volume × scale.
    void PlayOneShot(std::shared_ptr<const AudioClip> other, float volumeScale = 1.0f);
    bool isPlaying() const;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

private:
    float Effective() const { return mute_ ? 0.0f : volume_; }
    float volume_ = 1.0f;
    bool mute_ = false;
    int voice_ = 0;
};

}  // namespace platform
