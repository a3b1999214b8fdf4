#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The configuration of every sound of the list: its name, how it treats other sounds, its
// volume and how many variations the synthesizer makes of it.
struct SoundSpec {
    std::string_view name;
    bool stopOtherSounds = false;
    bool stopOneSound = false;
    std::int32_t soundToStop = 0;
    bool cantPauseSound = false;
    bool stopSameSound = false;
    int variations = 0;  // 0: one clip; n > 0: n variations picked at random
    float soundVolume = 1.0f;
};

class SoundCatalog {
public:
    // Indexed by sound number; kSoundCount entries.
    static std::span<const SoundSpec> Entries();
    static std::span<const std::string_view> MusicNames();

    SoundCatalog() = delete;
};
