#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.h"

// An audio output for tests where every voice keeps playing until it is stopped, so sounds
// that stop or restart each other can be seen. It records each play with its clip's name.
class RecordingAudioOutput final : public platform::AudioOutput {
public:
    struct Voice {
        std::shared_ptr<const platform::AudioClip> clip;
        float volume = 0.0f;
        bool loop = false;
    };

    int Play(std::shared_ptr<const platform::AudioClip> clip, float volume, bool loop) override {
        if (!clip) {
            return 0;
        }
        played.push_back(clip->name);
        int id = next_++;
        voices[id] = Voice{std::move(clip), volume, loop};
        return id;
    }
    void Stop(int voice) override {
        if (voices.erase(voice) > 0) {
            ++stops;
        }
    }
    void SetVolume(int voice, float volume) override {
        auto it = voices.find(voice);
        if (it != voices.end()) {
            it->second.volume = volume;
        }
    }
    bool IsPlaying(int voice) const override { return voices.count(voice) > 0; }

    // Voices now playing this clip.
    int Playing(const std::string& name) const {
        int n = 0;
        for (const auto& [id, v] : voices) {
            n += v.clip->name == name ? 1 : 0;
        }
        return n;
    }
    // The volume the device hears for the (single) voice playing this clip; -1 if none.
    float VolumeOf(const std::string& name) const {
        for (const auto& [id, v] : voices) {
            if (v.clip->name == name) {
                return v.volume;
            }
        }
        return -1.0f;
    }

    std::map<int, Voice> voices;
    std::vector<std::string> played;
    int stops = 0;

private:
    int next_ = 1;
};
