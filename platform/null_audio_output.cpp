#include "platform/null_audio_output.h"

namespace platform {

int NullAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) {
        return 0;
    }
    played_.push_back(clip->name);
    if (played_.size() > 10000) {
        played_.erase(played_.begin(), played_.begin() + 5000);
    }
    int id = nextVoice_++;
    voices_[id] = Voice{std::move(clip), volume, loop, loop};
    // A one-shot voice is over at once: nothing plays here, so nothing should wait on it.
    if (!loop) {
        voices_.erase(id);
    }
    return id;
}

void NullAudioOutput::Stop(int voice) {
    voices_.erase(voice);
}

void NullAudioOutput::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.volume = volume;
    }
}

bool NullAudioOutput::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

const NullAudioOutput::Voice* NullAudioOutput::voice(int id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace platform
