#pragma once

#include "audio/song_recipe.h"
#include "audio/sound_recipe.h"

// The recipe of every sound effect and music track of the game.
class SoundRecipes {
public:
    // The recipe of sound `number`; nullptr for a number that names no sound.
    static const SoundRecipe* Effect(int number);
    // Track 0 the menu music, 1 the game music; nullptr otherwise.
    static const SongRecipe* Song(int track);

    SoundRecipes() = delete;
};
