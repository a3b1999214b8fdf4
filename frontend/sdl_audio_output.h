#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio_output.h"

struct Mix_Chunk;

namespace frontend {

// Plays the engine's audio sources through SDL2_mixer. A clip (mono floats) is converted once
// to the device's format and rate and kept while the clip lives. Each Play takes a mixer
// channel; its voice number stays valid until the channel is reused.
class SdlAudioOutput final : public platform::AudioOutput {
public:
    // Opens the audio device; nullptr (logged once) when there is none, so the caller keeps the
    // silent output.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int Play(std::shared_ptr<const platform::AudioClip> clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    // Converts mono float samples to interleaved 16-bit at `rate` with `channels` channels.
    static std::vector<short> Convert(const platform::AudioClip& clip, int rate, int channels);
    static constexpr int kChannels = 32;

private:
    SdlAudioOutput(int rate, int channels) : rate_(rate), channels_(channels) {}
    Mix_Chunk* ChunkFor(const std::shared_ptr<const platform::AudioClip>& clip);
    void DropUnusedChunks();

    struct Converted {
        std::shared_ptr<const platform::AudioClip> clip;  // keeps the key's address unique
        std::vector<short> samples;
        Mix_Chunk* chunk = nullptr;
    };
    int rate_;
    int channels_;
    std::map<const platform::AudioClip*, Converted> chunks_;
    std::vector<int> voiceOnChannel_ = std::vector<int>(kChannels, 0);
    std::vector<Mix_Chunk*> chunkOnChannel_ = std::vector<Mix_Chunk*>(kChannels, nullptr);
    int nextVoice_ = 1;
};

}  // namespace frontend
