#include "frontend/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace frontend {

using platform::AudioClip;

namespace {
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log::Warning(std::string("No audio device (") + SDL_GetError() +
                               "); the game runs silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        platform::Log::Warning(std::string("The audio device cannot be opened (") + Mix_GetError() +
                               "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1) {
        platform::Log::Warning("The audio device has an unusable format; the game runs silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(rate, channels));
}

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : chunks_) {
        Mix_FreeChunk(converted.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<short> SdlAudioOutput::Convert(const AudioClip& clip, int rate, int channels) {
    std::vector<short> out;
    if (clip.samples.empty() || clip.sampleRate <= 0 || rate <= 0 || channels <= 0) {
        return out;
    }
    const double step = static_cast<double>(clip.sampleRate) / rate;
    const auto frames = static_cast<std::size_t>(std::floor(clip.samples.size() / step));
    out.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        double at = i * step;
        auto index = static_cast<std::size_t>(at);
        double frac = at - static_cast<double>(index);
        float a = clip.samples[std::min(index, clip.samples.size() - 1)];
        float b = clip.samples[std::min(index + 1, clip.samples.size() - 1)];
        float v = static_cast<float>(a + (b - a) * frac);
        if (!std::isfinite(v)) {
            v = 0.0f;
        }
        // Music clips run to millions of samples: plain rounding, not lround.
        float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
        auto sample = static_cast<short>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
        for (int c = 0; c < channels; ++c) {
            out.push_back(sample);
        }
    }
    return out;
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) {
        return it->second.chunk;
    }
    DropUnusedChunks();
    Converted converted;
    converted.clip = clip;
    converted.samples = Convert(*clip, rate_, channels_);
    if (converted.samples.empty()) {
        return nullptr;
    }
    converted.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(converted.samples.data()),
                          static_cast<Uint32>(converted.samples.size() * sizeof(short)));
    if (converted.chunk == nullptr) {
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    chunks_.emplace(clip.get(), std::move(converted));
    return chunk;
}

void SdlAudioOutput::DropUnusedChunks() {
    // Clips only the cache still holds (the game let go of them) and no channel plays.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool playing = false;
        for (int c = 0; c < kChannels; ++c) {
            playing =
                playing || (chunkOnChannel_[static_cast<std::size_t>(c)] == it->second.chunk &&
                            Mix_Playing(c) != 0);
        }
        if (!playing && it->second.clip.use_count() == 1) {
            for (auto& slot : chunkOnChannel_) {
                if (slot == it->second.chunk) {
                    slot = nullptr;
                }
            }
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) {
        return 0;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return 0;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        platform::Log::Debug(std::string("No free audio channel: ") + Mix_GetError());
        return 0;
    }
    Mix_Volume(channel, ToMixVolume(volume));
    int voice = nextVoice_++;
    voiceOnChannel_[static_cast<std::size_t>(channel)] = voice;
    chunkOnChannel_[static_cast<std::size_t>(channel)] = chunk;
    return voice;
}

void SdlAudioOutput::Stop(int voice) {
    for (int c = 0; c < kChannels; ++c) {
        if (voice != 0 && voiceOnChannel_[static_cast<std::size_t>(c)] == voice) {
            Mix_HaltChannel(c);
            voiceOnChannel_[static_cast<std::size_t>(c)] = 0;
        }
    }
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
    for (int c = 0; c < kChannels; ++c) {
        if (voice != 0 && voiceOnChannel_[static_cast<std::size_t>(c)] == voice) {
            Mix_Volume(c, ToMixVolume(volume));
        }
    }
}

bool SdlAudioOutput::IsPlaying(int voice) const {
    for (int c = 0; c < kChannels; ++c) {
        if (voice != 0 && voiceOnChannel_[static_cast<std::size_t>(c)] == voice) {
            return Mix_Playing(c) != 0;
        }
    }
    return false;
}

}  // namespace frontend
