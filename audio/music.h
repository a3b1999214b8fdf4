#pragma once

#include <string>
#include <vector>

#include "platform/audio_source.h"

// One music track of the music list.
struct Music {
    std::string musicName;
    platform::AudioSource* clip = nullptr;  // the source that plays the track
    float volume = 1.0f;                    // the track's full volume
};

using MusicFinal = std::vector<Music>;
