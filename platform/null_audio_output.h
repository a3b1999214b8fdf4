#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio_output.h"

namespace platform {

// Silent output: remembers what was asked so tests can check which sounds played. A voice
// counts as playing while it loops or until stopped (time is not simulated here).
class NullAudioOutput final : public AudioOutput {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
    };

    int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    const std::vector<std::string>& playedClipNames() const { return played_; }
    const Voice* voice(int id) const;

private:
    std::map<int, Voice> voices_;
    std::vector<std::string> played_;
    int nextVoice_ = 1;
};

}  // namespace platform
