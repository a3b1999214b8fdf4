#include <memory>

#include "economy_scene.h"
#include "scene/game_scene_builder.h"

namespace {

// The whole game: leaving stores the exit time, and the main menu of a later start opens the
// gift when the player has been away three days or more.
class WelcomeBackGame : public EconomyScene {
protected:
    // Starts the game and waits past the splash onto the main menu and its checks.
    void Start() {
        driver.reset();
        scene.reset();
        Constants::ResetToDefaults();
        scene = std::make_unique<platform::Scene>();
        GameSceneBuilder::Build(*scene);
        driver = std::make_unique<platform::SceneDriver>(*scene);
        driver->Seconds(7.5f);
    }
    platform::GameObject* Gift() const { return Find("Dialog_9_WelcomeBack"); }
};

TEST_F(WelcomeBackGame, FourDaysAwayBringsTheGiftAndCollectingPaysItOnce) {
    Start();
    EXPECT_FALSE(Gift()->activeSelf()) << "no gift on the first start";
    scene->SetApplicationPause(true);
    scene->SetApplicationPause(false);
    scene->ApplicationQuit();

    clock->Advance(4 * 86400.0);
    Start();
    ASSERT_TRUE(Gift()->activeSelf());
    EXPECT_TRUE(Constants::churn_3_days);
    ASSERT_EQ(Constants::ballance, 100);
    ASSERT_NE(driver->Tap("Dialog_9_WelcomeBack_Content_CollectButton"), nullptr);
    EXPECT_EQ(Constants::ballance, 300);  // a free hint in stock: not short of resources
    driver->Seconds(3.0f);
    EXPECT_FALSE(Gift()->activeSelf());
    scene->ApplicationQuit();
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance", -1), 300);

    // The gift came once: the next start opens none.
    Start();
    EXPECT_FALSE(Gift()->activeSelf());
    EXPECT_EQ(Constants::ballance, 300);
}

TEST_F(WelcomeBackGame, ClosingTheGameOnTheGiftStillGivesItNextTime) {
    Start();
    scene->SetApplicationPause(true);
    scene->ApplicationQuit();
    clock->Advance(8 * 86400.0);
    Start();
    ASSERT_TRUE(Gift()->activeSelf());
    scene->ApplicationQuit();
    Start();
    EXPECT_EQ(Constants::ballance, 400);  // 100 and the week's 300
}

}  // namespace
