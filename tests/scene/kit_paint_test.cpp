// The kit paints each part in what its builder names: a role follows the theme, a colour of
// the part's own stays.
#include <gtest/gtest.h>

#include "support/process_state.h"

#include <memory>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "scene/ui_kit.h"
#include "themes/default_themes.h"
#include "themes/theme_color_object.h"
#include "themes/theme_controller.h"

using platform::Color;
using platform::GameObject;
using K = UiKit;

namespace {

class KitPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        scene = std::make_unique<platform::Scene>();
        themes = scene->CreateObject("GameServices")->AddComponent<ThemeController>();
        panel = scene->CreateObject("Panel");
        driver = std::make_unique<platform::SceneDriver>(*scene);
    }
    void TearDown() override {
        driver.reset();
        scene.reset();
    }

    static Color Of(int theme, ThemeColorType role) {
        return DefaultThemes::All()[static_cast<size_t>(theme)]->GetColor(role);
    }
    static const ThemeColorObject* RoleOf(const GameObject* part) {
        return part->GetComponent<ThemeColorObject>();
    }

    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<platform::SceneDriver> driver;
    ThemeController* themes = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(KitPaintTest, RolesFollowTheThemeAndOwnColoursStay) {
    GameObject* text = K::Label(panel, "Text", "Games won", 40.0f, K::kTextRole);
    GameObject* card =
        K::Box(panel, "Card", {0.5f, 0.5f}, {200.0f, 100.0f}, {}, K::kSurfaceRole, 20.0f);
    GameObject* close = K::IconButton(panel, "Close", "close", ThemeColorType::IconXDialog, {});
    GameObject* gold = K::Icon(panel, "Star", "star", 60.0f, K::kGold);
    GameObject* light = K::Label(panel, "Light", "Off", 30.0f, K::kMuted);
    GameObject* glyph = close->FindChild("Close_Icon");
    ASSERT_NE(glyph, nullptr);

    ASSERT_NE(RoleOf(text), nullptr);
    EXPECT_EQ(RoleOf(text)->colorType, K::kTextRole);
    ASSERT_NE(RoleOf(card), nullptr);
    EXPECT_EQ(RoleOf(card)->colorType, K::kSurfaceRole);
    ASSERT_NE(RoleOf(glyph), nullptr);
    EXPECT_EQ(RoleOf(glyph)->colorType, ThemeColorType::IconXDialog);
    // A colour is never read as a role, not even one of the kit's light colours.
    EXPECT_EQ(RoleOf(gold), nullptr);
    EXPECT_EQ(RoleOf(light), nullptr);
    EXPECT_EQ(RoleOf(close), nullptr) << "the button's own round face stays clear";
    EXPECT_EQ(text->text->color, Of(0, K::kTextRole)) << "painted at once, before any switch";

    driver->Seconds(1.5f);
    themes->SwitchTheme(4);
    driver->Seconds(0.5f);
    EXPECT_EQ(text->text->color, Of(4, K::kTextRole));
    EXPECT_EQ(card->image->color, Of(4, K::kSurfaceRole));
    EXPECT_EQ(glyph->text->color, Of(4, ThemeColorType::IconXDialog));
    EXPECT_NE(text->text->color, Of(0, K::kTextRole)) << "Black's text differs from White's";
    EXPECT_EQ(gold->text->color, K::kGold);
    EXPECT_EQ(light->text->color, K::kMuted);
    EXPECT_EQ(close->image->color, Color::Clear());
}

}  // namespace
