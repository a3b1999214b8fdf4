#pragma once

#include <vector>

#include "audio/envelope.h"
#include "audio/wave.h"

// How one sound effect is made: its length, its loudness and the layers mixed into it, in the
// order they are mixed. Data only; the synthesizer plays it.
struct SoundRecipe {
    // A pitch in Hz, or a note number (middle C = 60) turned into Hz when the clip is made.
    // A zero pitch is no pitch (a tone without a glide).
    struct Pitch {
        float value = 0.0f;
        bool isNote = false;
    };

    struct Layer {
        enum class Kind {
            Tone,     // one tone, optionally gliding
            Notes,    // one tone per note, `step` apart, each `lengthStep` shorter than the last
            Noise,    // noise through a band-pass that glides from `pitch` to `glideTo`
            Sparkle,  // `count` short glass pings over `length`, from the note `pitch` up
        };
        // A length that lasts as long as the clip.
        static constexpr float kWholeClip = -1.0f;

        Kind kind = Kind::Tone;
        float start = 0.0f;
        float length = 0.0f;
        float level = 0.0f;
        Wave wave = Wave::Sine;
        Envelope envelope;
        Pitch pitch;
        Pitch glideTo;
        float q = 1.2f;  // noise: how narrow the band is
        std::vector<float> notes;
        float step = 0.0f;
        float lengthStep = 0.0f;
        int count = 0;
    };

    float seconds = 0.0f;
    float loudness = 1.0f;  // the clip's peak as a share of the effects' common peak
    // Each variation sounds two semitones above the one before (coins landing one by one).
    bool risesWithVariation = false;
    std::vector<Layer> layers;
};
