#pragma once

#include <memory>

#include "platform/audio_clip.h"

// The game's own synthesizer: every sound effect and both music tracks are made here from
// oscillators, noise and envelopes, so the game ships no audio files. Output is mono float
// PCM in -1..1 that starts and ends at silence; music tracks loop seamlessly. Each clip is
// made on first request and shared from then on.
class SoundSynthesizer {
public:
    static constexpr int kSampleRate = 44100;

    // Sound `number` of the sound list (variation v of it where it has several);
    // nullptr for a number that names no sound.
    static std::shared_ptr<const platform::AudioClip> MakeSound(int number, int variation = 0);
    // Track 0 the menu music, 1 the game music; nullptr otherwise.
    static std::shared_ptr<const platform::AudioClip> MakeMusic(int track);

    SoundSynthesizer() = delete;
};
