#pragma once

#include "platform/game_object.h"

class MusicController;
class SoundController;

// Builds the audio part of the game scene: "MusicController" with one looping source per
// track and "SoundController" with one source per sound (and per variation), their clips made
// by the synthesizer.
class AudioSceneBuilder {
public:
    struct Result {
        MusicController* music = nullptr;
        SoundController* sound = nullptr;
    };
    static Result Build(platform::GameObject& parent);

    AudioSceneBuilder() = delete;
};
