#pragma once

#include <array>

#include "audio/wave.h"

// A calm music loop: pad chords, a soft bass and a light arpeggio, one chord per bar over eight
// bars. Data only; the synthesizer plays it.
struct SongRecipe {
    const char* name;
    float bpm;
    std::array<std::array<float, 4>, 8> chords;  // four note numbers per bar, root first
    std::array<int, 8> arpeggio;                 // chord-tone index per eighth; -1 rests
    float arpOctave;
    Wave arpWave;
    float arpLevel;
};
