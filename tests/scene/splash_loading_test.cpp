// The splash's loading words and their running dots, in the whole game: the dots follow the
// words in reading order, after the last word on the right in left-to-right languages and on
// the left in Arabic.
#include <gtest/gtest.h>

#include "support/scene_fixture.h"

#include <memory>
#include <string>

#include "localization/language_control_script.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "scene/game_scene_builder.h"
#include "screens/localization_and_language_controller.h"

using platform::GameObject;
using platform::TextAlign;

namespace {

const std::string kSplash = "FullScreen_12_Splash_Content";

class SplashLoading : public SceneFixture {};

TEST_F(SplashLoading, TheDotsFollowTheWordsInReadingOrder) {
    struct Case {
        const char* key;
        int index;
        bool rightToLeft;
    };
    for (const Case& c :
         {Case{"Engleski", 0, false}, Case{"Arapski", 9, true}, Case{"Nemacki", 5, false}}) {
        SCOPED_TRACE(c.key);
        PlayerPrefs::SetString(LanguageControlScript::kLanguageKey, c.key);
        PlayerPrefs::SetInt(LocalizationAndLanguageController::kActiveLanguageKey, c.index);
        Constants::ResetToDefaults();
        scene = std::make_unique<platform::Scene>();
        GameSceneBuilder::Build(*scene);
        driver = std::make_unique<platform::SceneDriver>(*scene);
        driver->Seconds(1.0f);
        GameObject* words = Find(kSplash + "_LoadingText");
        GameObject* dots = Find(kSplash + "_Dots");
        ASSERT_TRUE(words != nullptr && dots != nullptr);
        EXPECT_FALSE(words->text->text.empty());
        EXPECT_FALSE(dots->text->text.empty()) << "the dots are running";
        const platform::RectF w = words->WorldBounds();
        const platform::RectF d = dots->WorldBounds();
        if (c.rightToLeft) {
            EXPECT_NEAR(d.x + d.width, w.x, 0.5f) << "the dots end where the words start";
            EXPECT_EQ(words->text->alignment, TextAlign::MiddleLeft);
            EXPECT_EQ(dots->text->alignment, TextAlign::MiddleRight);
        } else {
            EXPECT_NEAR(w.x + w.width, d.x, 0.5f) << "the dots start where the words end";
            EXPECT_EQ(words->text->alignment, TextAlign::MiddleRight);
            EXPECT_EQ(dots->text->alignment, TextAlign::MiddleLeft);
        }
        driver.reset();
        scene.reset();
    }
}

}  // namespace
