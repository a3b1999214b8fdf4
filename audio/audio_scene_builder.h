#pragma once

#include "platform/game_object.h"

class AudioClipLoader;
class MusicController;
class SoundController;

// Builds the audio part of the game scene: "MusicController" with one looping source per
// track, "SoundController" with one source per sound (and per variation), and
// "AudioClipLoader", which gives them the synthesizer's clips after the first frame.
class AudioSceneBuilder {
public:
    struct Result {
        MusicController* music = nullptr;
        SoundController* sound = nullptr;
        AudioClipLoader* loader = nullptr;
    };
    static Result Build(platform::GameObject& parent);

    AudioSceneBuilder() = delete;
};
