#pragma once

#include <memory>
#include <stop_token>

#include "platform/audio_clip.h"

// The game's own synthesizer: every sound effect and both music tracks are made here from
// oscillators, noise and envelopes, so the game ships no audio files. Output is mono float
// PCM in -1..1 that starts and ends at silence; music tracks loop seamlessly. Each clip is
// made on first request and shared from then on. Safe to call from any thread.
class SoundSynthesizer {
public:
    static constexpr int kSampleRate = 44100;

    // Sound `number` of the sound list (variation v of it where it has several);
    // nullptr for a number that names no sound. An effect takes a few milliseconds.
    static std::shared_ptr<const platform::AudioClip> MakeSound(int number, int variation = 0);
    // Track 0 the menu music, 1 the game music; nullptr otherwise, or when `stop` is
    // requested before the track is done. A track takes a good tenth of a second.
    static std::shared_ptr<const platform::AudioClip> MakeMusic(int track,
                                                                std::stop_token stop = {});

    // The clip if it has been made already, else nullptr; never synthesizes.
    static std::shared_ptr<const platform::AudioClip> FindSound(int number, int variation = 0);
    static std::shared_ptr<const platform::AudioClip> FindMusic(int track);

    // How many clips this process has synthesized so far.
    static int ClipsMade();
    // Drops the shared clips so the next requests make them afresh (tests and benchmarks
    // that look at a cold start). Clips already handed out stay valid.
    static void ForgetClips();

    SoundSynthesizer() = delete;
};
