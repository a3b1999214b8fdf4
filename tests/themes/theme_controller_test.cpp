// Switching themes across the interface: the stored choice, themed elements shown, hidden and
// shown late, sprite swaps, and the developer keys.
#include <gtest/gtest.h>

#include "support/process_state.h"

#include <memory>
#include <vector>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/services.h"
#include "platform/time.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "themes/default_themes.h"
#include "themes/developer_mode.h"
#include "themes/theme_color_object.h"
#include "themes/theme_controller.h"

using platform::Color;
using platform::GameObject;
using platform::KeyCode;
using platform::Log;
using platform::LogLevel;

namespace {

class ThemeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        Log::Clear();
        scene = std::make_unique<platform::Scene>();
        driver = std::make_unique<platform::SceneDriver>(*scene);
    }
    void TearDown() override {
        driver.reset();
        scene.reset();
    }

    ThemeController* AddController() {
        GameObject* object = scene->CreateObject("ThemeController");
        return object->AddComponent<ThemeController>();
    }

    // A themed element with an image and a text, shown or hidden from the start.
    ThemeColorObject* AddElement(const char* name, ThemeColorType role, bool shown = true) {
        GameObject* object = scene->CreateObject(name);
        object->AddImage().color = Color::Clear();
        object->AddText().color = Color::Clear();
        // Configured while inactive, as the scene is built, then shown (or left hidden).
        object->SetActive(false);
        auto* element = object->AddComponent<ThemeColorObject>();
        element->colorType = role;
        object->SetActive(shown);
        return element;
    }

    static Color Painted(const ThemeColorObject* element) {
        return element->gameObject()->image->color;
    }
    static Color Expected(int theme, ThemeColorType role, float alpha = 1.0f) {
        return DefaultThemes::All()[theme]->GetColor(role).WithAlpha(alpha);
    }

    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<platform::SceneDriver> driver;
};

TEST_F(ThemeControllerTest, FirstStartActivatesAndStoresThemeZero) {
    ThemeController* controller = AddController();
    EXPECT_EQ(ThemeController::instance, controller);
    driver->Frames(1);
    EXPECT_EQ(controller->GetActiveThemeIndex(), 0);
    EXPECT_EQ(controller->activeTheme, DefaultThemes::All()[0]);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveTheme", -1), 0);
    EXPECT_EQ(controller->allThemes.size(), 5u);
}

TEST_F(ThemeControllerTest, StoredThemeIsRestoredAndABadOneFallsBackToWhite) {
    PlayerPrefs::SetInt("ActiveTheme", 3);
    ThemeController* controller = AddController();
    // Already chosen at Awake, so nothing painted before Start sees no theme.
    EXPECT_EQ(controller->activeTheme, DefaultThemes::All()[3]);
    driver->Frames(1);
    EXPECT_EQ(controller->GetActiveThemeIndex(), 3);
    scene.reset();

    scene = std::make_unique<platform::Scene>();
    driver = std::make_unique<platform::SceneDriver>(*scene);
    PlayerPrefs::SetInt("ActiveTheme", 9);
    controller = AddController();
    driver->Frames(1);
    EXPECT_EQ(controller->GetActiveThemeIndex(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveTheme", -1), 0);
    EXPECT_TRUE(Log::Contains("ActiveTheme 9", LogLevel::Error));
}

TEST_F(ThemeControllerTest, InstanceFlagIsSetOneSecondAfterTheControllerWakes) {
    AddController();
    driver->Seconds(0.9f);
    EXPECT_FALSE(Constants::themeInstanceCreated);
    driver->Seconds(0.2f);
    EXPECT_TRUE(Constants::themeInstanceCreated);
}

TEST_F(ThemeControllerTest, ElementShownBeforeTheFlagPaintsAfterATenthOfASecond) {
    AddController();
    ThemeColorObject* header = AddElement("Header", ThemeColorType::HeaderColor);
    driver->Seconds(0.05f);
    EXPECT_EQ(Painted(header), Color::Clear());
    EXPECT_FALSE(header->subscribed());
    driver->Seconds(0.1f);
    EXPECT_EQ(Painted(header), Expected(0, ThemeColorType::HeaderColor));
    EXPECT_EQ(header->gameObject()->text->color, Expected(0, ThemeColorType::HeaderColor));
    EXPECT_TRUE(header->subscribed());
}

TEST_F(ThemeControllerTest, SwitchRepaintsShownElementsAtOnceAndHiddenOnesWhenShown) {
    ThemeController* controller = AddController();
    ThemeColorObject* shown = AddElement("Shown", ThemeColorType::GameplayNormalNumbers);
    ThemeColorObject* button = AddElement("Button", ThemeColorType::PrimaryButtonColor);
    button->changeButtonSprite = true;
    button->normalButtonSprite = "button_light";
    button->darkThemeButtonSprite = "button_dark";
    ThemeColorObject* hidden = AddElement("Hidden", ThemeColorType::HeaderColor);
    driver->Seconds(1.2f);
    ASSERT_TRUE(Constants::themeInstanceCreated);
    EXPECT_EQ(button->gameObject()->image->sprite, "button_light");
    hidden->gameObject()->SetActive(false);
    const Color hiddenBefore = Painted(hidden);

    int raised = 0;
    int indexWhenRaised = -1;
    controller->themeChanged.Subscribe([&] {
        ++raised;
        indexWhenRaised = controller->themeIndex;
    });
    controller->SwitchTheme(3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(indexWhenRaised, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveTheme", -1), 3);
    EXPECT_EQ(Painted(shown), Expected(3, ThemeColorType::GameplayNormalNumbers));
    EXPECT_EQ(Painted(button), Expected(3, ThemeColorType::PrimaryButtonColor));
    EXPECT_EQ(button->gameObject()->image->sprite, "button_dark");
    EXPECT_EQ(Painted(hidden), hiddenBefore);

    // Shown again after the flag: paints at once, in the theme now active.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(Painted(hidden), Expected(3, ThemeColorType::HeaderColor));
    // A new element shown later paints in theme 3 too.
    ThemeColorObject* late = AddElement("Late", ThemeColorType::DialogBckgColor);
    EXPECT_EQ(Painted(late), Expected(3, ThemeColorType::DialogBckgColor));

    controller->SwitchTheme(1);
    EXPECT_EQ(button->gameObject()->image->sprite, "button_light");
    EXPECT_EQ(Painted(late), Expected(1, ThemeColorType::DialogBckgColor));
}

TEST_F(ThemeControllerTest, AnElementHiddenBeforeItsLateStepStaysUnsubscribed) {
    ThemeController* controller = AddController();
    ThemeColorObject* element = AddElement("Quick", ThemeColorType::HeaderColor);
    driver->Seconds(0.05f);
    element->gameObject()->SetActive(false);
    driver->Seconds(0.5f);
    EXPECT_FALSE(element->subscribed());
    controller->SwitchTheme(4);
    EXPECT_EQ(Painted(element), Color::Clear());
    // Shown and hidden twice: one subscription at most, none while hidden.
    element->gameObject()->SetActive(true);
    driver->Seconds(0.2f);
    element->gameObject()->SetActive(false);
    element->gameObject()->SetActive(true);
    driver->Seconds(0.2f);
    EXPECT_EQ(controller->themeChanged.size(), 1u);
}

TEST_F(ThemeControllerTest, OpacityComesFromTheElementNotTheTheme) {
    auto custom = std::make_shared<ThemesSO>(DefaultThemes::White());
    custom->headerColor = Color{0.2f, 0.4f, 0.6f, 0.1f};
    ThemeController* controller = AddController();
    controller->allThemes = {custom};
    controller->SwitchTheme(0);
    ThemeColorObject* faded = AddElement("Faded", ThemeColorType::HeaderColor);
    faded->alpha = 0.4f;
    ThemeColorObject* splash = AddElement("Splash", ThemeColorType::HeaderColor);
    splash->alpha = 0.4f;
    splash->splashAnimation = true;
    ThemeColorObject* unknown = AddElement("Unknown", static_cast<ThemeColorType>(27));
    driver->Seconds(0.2f);
    EXPECT_EQ(Painted(faded), (Color{0.2f, 0.4f, 0.6f, 0.4f}));
    EXPECT_EQ(Painted(splash), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(Painted(unknown), custom->bordersColor);
}

TEST_F(ThemeControllerTest, SpriteElementsSwapPerThemeAndKeepTheirColour) {
    ThemeController* controller = AddController();
    ThemeColorObject* balance = AddElement("Balance", ThemeColorType::HeaderColor);
    balance->changeBallanceSprite = true;
    balance->whiteThemeSprite = "bal_white";
    balance->brownThemeSprite = "bal_brown";
    balance->purpleThemeSprite = "bal_purple";
    balance->darkThemeSprite = "bal_dark";
    balance->blackThemeSprite = "bal_black";
    ThemeColorObject* holder = AddElement("Holder", ThemeColorType::HeaderColor);
    holder->changeDiamondsHolder = true;
    holder->whiteDiamondsHolder = "hold_white";
    holder->brownDiamondsHolder = "hold_brown";
    holder->purpleDiamondsHolder = "hold_purple";
    holder->darkDiamondsHolder = "hold_dark";
    holder->blackDiamondsHolder = "hold_black";
    driver->Seconds(1.2f);
    const char* balances[] = {"bal_white", "bal_brown", "bal_purple", "bal_dark", "bal_black"};
    const char* holders[] = {"hold_white", "hold_brown", "hold_purple", "hold_dark", "hold_black"};
    for (int theme : {2, 4, 1, 3, 0}) {
        controller->SwitchTheme(theme);
        EXPECT_EQ(balance->gameObject()->image->sprite, balances[theme]);
        EXPECT_EQ(holder->gameObject()->image->sprite, holders[theme]);
    }
    EXPECT_EQ(Painted(balance), Color::Clear());
    EXPECT_EQ(Painted(holder), Color::Clear());
}

TEST_F(ThemeControllerTest, SwitchToANumberWithoutThemeChangesNothing) {
    ThemeController* controller = AddController();
    driver->Frames(1);
    controller->SwitchTheme(2);
    int raised = 0;
    controller->themeChanged.Subscribe([&] { ++raised; });
    for (int bad : {5, -1, 100}) {
        controller->SwitchTheme(bad);
    }
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(controller->GetActiveThemeIndex(), 2);
    EXPECT_EQ(controller->activeTheme, DefaultThemes::All()[2]);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveTheme", -1), 2);
    EXPECT_TRUE(Log::Contains("no theme number 5", LogLevel::Error));
}

TEST_F(ThemeControllerTest, DeveloperKeysAreOffUnlessDeveloperModeIsOn) {
    ThemeController* controller = AddController();
    driver->Frames(1);
    EXPECT_FALSE(controller->developerKeysOn);
    driver->Key(KeyCode::F);
    EXPECT_EQ(controller->GetActiveThemeIndex(), 0);
    scene.reset();

    PlayerPrefs::SetInt("DeveloperMode", 1);
    scene = std::make_unique<platform::Scene>();
    driver = std::make_unique<platform::SceneDriver>(*scene);
    controller = AddController();
    driver->Frames(1);
    ASSERT_TRUE(controller->developerKeysOn);
    const std::vector<std::pair<KeyCode, int>> keys{
        {KeyCode::D, 2}, {KeyCode::F, 3}, {KeyCode::G, 4}, {KeyCode::A, 0}};
    for (auto [key, theme] : keys) {
        driver->Key(key);
        EXPECT_EQ(controller->GetActiveThemeIndex(), theme);
    }
    driver->Key(KeyCode::B);
    EXPECT_EQ(controller->GetActiveThemeIndex(), 0);
}

}  // namespace

namespace {

TEST(DeveloperModeSetting, StoredSettingWinsOverTheBuildDefault) {
    platform::Services::ResetToDefaults();
    EXPECT_EQ(DeveloperMode::IsOn(), DeveloperMode::BuildDefault());
#ifndef SUDOKU_DEVELOPER_MODE_DEFAULT
    EXPECT_FALSE(DeveloperMode::IsOn()) << "players' builds start with developer mode off";
#endif
    PlayerPrefs::SetInt("DeveloperMode", 1);
    EXPECT_TRUE(DeveloperMode::IsOn());
    PlayerPrefs::SetInt("DeveloperMode", 0);
    EXPECT_FALSE(DeveloperMode::IsOn());
}

}  // namespace
