// The whole game in each theme: parts whose builders name a colour of their own keep it
// through theme switches.
#include <gtest/gtest.h>

#include "support/scene_fixture.h"

#include <memory>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "scene/game_scene_builder.h"
#include "themes/theme_color_object.h"
#include "themes/theme_controller.h"

using platform::Color;
using platform::GameObject;

namespace {

bool SameRgb(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class EveryScreenTheme : public SceneFixture {
protected:
    void Build() {
        Constants::ResetToDefaults();
        scene = std::make_unique<platform::Scene>();
        GameSceneBuilder::Build(*scene);
        driver = std::make_unique<platform::SceneDriver>(*scene);
        themes = scene->root()->GetComponentInChildren<ThemeController>(true);
        ASSERT_NE(themes, nullptr);
    }
    ThemeController* themes = nullptr;
};

// The splash's loading bar fills in white on the accent in every theme, as its words do; in
// Dark and Black a fill in the dialogs' colour was a dark bar.
TEST_F(EveryScreenTheme, TheSplashBarFillsInWhiteInEveryTheme) {
    for (int theme : {0, 3, 4}) {
        SCOPED_TRACE(theme);
        PlayerPrefs::SetInt(ThemeController::kActiveThemeKey, theme);
        Build();
        driver->Seconds(1.0f);
        GameObject* fill = Find("FullScreen_12_Splash_Content_LoadingBarFill");
        GameObject* words = Find("FullScreen_12_Splash_Content_LoadingText");
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(words, nullptr);
        EXPECT_TRUE(SameRgb(fill->image->color, Color::White()));
        EXPECT_TRUE(SameRgb(fill->image->color, words->text->color));
        EXPECT_EQ(fill->GetComponent<ThemeColorObject>(), nullptr);
        themes->SwitchTheme(theme == 4 ? 3 : 4);
        driver->Seconds(0.5f);
        EXPECT_TRUE(SameRgb(fill->image->color, Color::White())) << "a switch leaves it white";
        driver.reset();
        scene.reset();
    }
}

}  // namespace
