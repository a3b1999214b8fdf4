#pragma once

#include <string>
#include <vector>

namespace platform {

// Mono PCM samples in -1..1; the game's synthesizer makes them, the front end plays them.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    double DurationSeconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

}  // namespace platform
