// The whole game built and switched between themes: parts that must follow the theme take its
// colours, and parts whose builders name a colour of their own keep it.
#include <gtest/gtest.h>

#include "support/scene_fixture.h"

#include <memory>

#include "navigation/dialog_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "scene/game_scene_builder.h"
#include "themes/default_themes.h"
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

// The language list in Black: rows on the theme's page colour, names in its text colours, and
// the backing that hides the chosen entry's regular name in the row's colour too.
TEST_F(EveryScreenTheme, TheLanguageListFollowsASwitchToBlack) {
    Build();
    driver->Seconds(7.5f);
    UIScreenFlow* flow = UIScreenFlow::Find();
    ASSERT_NE(flow, nullptr);
    flow->ActivateDialog(DialogNumber::LanguageChoice);
    driver->Seconds(1.0f);
    themes->SwitchTheme(4);
    driver->Seconds(1.0f);
    const ThemesSO& black = *DefaultThemes::All()[4];
    const std::string list = "Dialog_7_Language_Content_Language";
    for (int entry : {0, 1}) {
        SCOPED_TRACE(entry);
        const std::string rn = list + std::to_string(entry);
        GameObject* row = Find(rn);
        GameObject* plain = Find(rn + "_PasiveTXT");
        ASSERT_NE(row, nullptr);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(row->image->color, black.GetColor(ThemeColorType::MainBackgroundColor));
        EXPECT_EQ(plain->text->color, black.GetColor(ThemeColorType::ChooseLanguagePasiveText));
    }
    // English is the chosen entry on a first start.
    GameObject* chosen = Find(list + "0_ActiveTXT");
    GameObject* backing = Find(list + "0_NameBacking");
    GameObject* check = Find(list + "0_Checkmark");
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(backing, nullptr);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(chosen->activeInHierarchy());
    EXPECT_EQ(chosen->text->color, black.GetColor(ThemeColorType::ChooseLanguageActiveText));
    EXPECT_EQ(check->text->color, black.GetColor(ThemeColorType::CheckmarkChooseLanguage));
    EXPECT_EQ(backing->image->color, Find(list + "0")->image->color);
    EXPECT_FALSE(Find(list + "1_NameBacking")->activeInHierarchy()) << "only under the chosen";
}

}  // namespace
