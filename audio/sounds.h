#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_source.h"

// One sound effect; its index in the sound list is its number.
struct Sounds {
    std::string soundName;
    platform::AudioSource* clip = nullptr;
    bool stopOtherSounds = false;
    bool stopOneSound = false;
    std::int32_t soundToStop = 0;
    bool cantPauseSound = false;
    bool stopSameSound = false;
    bool hasVariations = false;
    std::vector<platform::AudioSource*> variations;
    float soundVolume = 1.0f;
};

using SoundsFinal = std::vector<Sounds>;
