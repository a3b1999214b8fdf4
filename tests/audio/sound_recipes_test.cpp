// The recipe table: every sound the game plays has a recipe whose layers sound inside its clip,
// and a number outside the lists has none.
#include <gtest/gtest.h>

#include <string>

#include "audio/sound_number.h"
#include "audio/sound_recipes.h"

TEST(SoundRecipes, EverySoundHasLayersThatStartInsideItsClip) {
    using Kind = SoundRecipe::Layer::Kind;
    for (int n = 0; n < kSoundCount; ++n) {
        SCOPED_TRACE("sound " + std::to_string(n));
        const SoundRecipe* recipe = SoundRecipes::Effect(n);
        ASSERT_NE(recipe, nullptr);
        EXPECT_GT(recipe->seconds, 0.0f);
        EXPECT_GT(recipe->loudness, 0.0f);
        EXPECT_LE(recipe->loudness, 1.0f);
        ASSERT_FALSE(recipe->layers.empty());
        for (const SoundRecipe::Layer& layer : recipe->layers) {
            EXPECT_GE(layer.start, 0.0f);
            EXPECT_LT(layer.start, recipe->seconds);
            EXPECT_TRUE(layer.length > 0.0f || layer.length == SoundRecipe::Layer::kWholeClip);
            EXPECT_GT(layer.level, 0.0f);
            if (layer.kind == Kind::Tone || layer.kind == Kind::Noise) {
                EXPECT_GT(layer.pitch.value, 0.0f);
            }
            if (layer.kind == Kind::Noise) {
                EXPECT_GT(layer.glideTo.value, 0.0f) << "a noise band needs both ends";
            }
            if (layer.kind == Kind::Notes) {
                EXPECT_FALSE(layer.notes.empty());
                // The last note still has a length.
                EXPECT_GT(layer.length - layer.lengthStep * (layer.notes.size() - 1), 0.0f);
            }
            if (layer.kind == Kind::Sparkle) {
                EXPECT_GT(layer.count, 0);
            }
        }
    }
}

TEST(SoundRecipes, NumbersOutsideTheListsHaveNoRecipe) {
    EXPECT_EQ(SoundRecipes::Effect(-1), nullptr);
    EXPECT_EQ(SoundRecipes::Effect(kSoundCount), nullptr);
    EXPECT_NE(SoundRecipes::Song(0), nullptr);
    EXPECT_NE(SoundRecipes::Song(kMusicTrackCount - 1), nullptr);
    EXPECT_EQ(SoundRecipes::Song(-1), nullptr);
    EXPECT_EQ(SoundRecipes::Song(kMusicTrackCount), nullptr);
}
