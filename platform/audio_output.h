#pragma once

#include <memory>

#include "platform/audio_clip.h"

namespace platform {

// The device side of audio sources. Voices are numbered by the output; 0 means "not playing".
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace platform
