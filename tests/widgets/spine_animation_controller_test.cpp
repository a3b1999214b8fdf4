/*
 * Checks which pose a controller starts for a screen location and what follows it. The fixture
 * registers four avatars, each with its own mascot, and a request by location selects the avatar
 * to play. The main menu walks through its poses in order, the lost and won screens play one pose
 * and then loop idle, and the splash screen picks through the random service. The pose names and
 * loop state are read back from the mascots.
 */
#include "widgets/spine_animation_controller.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/scripted_random.h"
#include "widget_test_state.h"
#include "widgets/mascot_builder.h"
#include "widgets/skeleton_graphic.h"

namespace {

class SpineAnimationControllerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        platform::GameObject* holder = scene.CreateObject("Avatars");
        controller = holder->AddComponent<SpineAnimationController>();
        Add("menu", CharacterLocations::MainMenu, {"wave", "think", "dance"});
        Add("lost", CharacterLocations::LevelLost, {"sad", "idle"});
        Add("won", CharacterLocations::LevelWon2, {"cheer", "idle"});
        Add("splash", CharacterLocations::SplashScreen, {"wave", "jump", "dance"});
    }
    // The entry is filled in completely before push_back copies it, so later changes must go
    // through controller->spineAvatars. Both lists grow in the same call, which keeps an index in
    // graphics valid for spineAvatars.
    SkeletonGraphic* Add(const std::string& name, CharacterLocations location,
                         std::vector<std::string> poses) {
        SkeletonGraphic* g = MascotBuilder::Build(scene.root(), name);
        SpineAvatars avatar;
        avatar.avatar_name = name;
        avatar.characterLocations = location;
        avatar.avatar_1_animation = g->gameObject();
        avatar.avatar_1_animationNames = std::move(poses);
        // The end-screen tests are timed around these two seconds.
        avatar.nextAnimTrasitionTime = 2.0f;
        controller->spineAvatars.push_back(avatar);
        graphics.push_back(g);
        return g;
    }
    SpineAnimationController* controller = nullptr;
    std::vector<SkeletonGraphic*> graphics;
};

TEST_F(SpineAnimationControllerTest, PublishesItself) {
    EXPECT_EQ(SpineAnimationController::instance, controller);
}

// Four requests against three poses show the wrap back to the first. The 2 in the log text is the
// zero-based index of "dance".
TEST_F(SpineAnimationControllerTest, MainMenuWalksThroughItsPosesInTurn) {
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        controller->DelayAnimationWhileScreenLoads(CharacterLocations::MainMenu);
        played.push_back(graphics[0]->currentAnimation());
        EXPECT_TRUE(graphics[0]->loop());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"wave", "think", "dance", "wave"}));
    EXPECT_TRUE(
        platform::Log::Contains("<color=blue>Play spine animation -- 2 -- name: dance</color>"));
    EXPECT_EQ(controller->skeletonGraphics, graphics[0]);
}

TEST_F(SpineAnimationControllerTest, EndScreenPoseSettlesIntoIdleAfterItsTime) {
    controller->DelayAnimationWhileScreenLoads(CharacterLocations::LevelLost);
    EXPECT_EQ(graphics[1]->currentAnimation(), "sad");
    EXPECT_FALSE(graphics[1]->loop());
    // The lost screen was registered second, hence index 1.
    EXPECT_EQ(controller->currentAvatar, 1);
    // The checks at 1.9 s and 2.1 s lie on both sides of the two-second switch.
    driver.Seconds(1.9f);
    EXPECT_EQ(graphics[1]->currentAnimation(), "sad");
    driver.Seconds(0.2f);
    EXPECT_EQ(graphics[1]->currentAnimation(), "idle");
    EXPECT_TRUE(graphics[1]->loop());
}

// The lost screen's switch is due at 2.0 s. The won screen starts at 1.5 s, so its own is due at
// 3.5 s. The checks at 2.5 s and 3.6 s show that the newer request replaced the older timer.
TEST_F(SpineAnimationControllerTest, ANewerEndScreenIsNotCutShortByAnEarlierOne) {
    controller->DelayAnimationWhileScreenLoads(CharacterLocations::LevelLost);
    driver.Seconds(1.5f);
    controller->DelayAnimationWhileScreenLoads(CharacterLocations::LevelWon2);
    driver.Seconds(1.0f);  // the lost screen's switch would have been due here
    EXPECT_EQ(graphics[2]->currentAnimation(), "cheer");
    driver.Seconds(1.1f);
    EXPECT_EQ(graphics[2]->currentAnimation(), "idle");
}

TEST_F(SpineAnimationControllerTest, OtherLocationsPickAtRandomAndEachRequestReinitialises) {
    // The scripted values serve as pose indexes: 2 is "dance" and 1 is "jump". The script must be
    // in place before the first request, and the next test's set-up resets the services.
    platform::Services::SetRandom(
        std::make_unique<platform::ScriptedRandom>(std::vector<int>{2, 1}));
    controller->DelayAnimationWhileScreenLoads(CharacterLocations::SplashScreen);
    EXPECT_EQ(graphics[3]->currentAnimation(), "dance");
    const int before = graphics[3]->initializeCount();
    controller->DelayAnimationWhileScreenLoads(CharacterLocations::SplashScreen);
    EXPECT_EQ(graphics[3]->currentAnimation(), "jump");
    EXPECT_EQ(graphics[3]->initializeCount(), before + 1);
}

// No avatar is registered for this location, so the controller keeps its initial null graphic and
// zero index.
TEST_F(SpineAnimationControllerTest, LocationWithoutAvatarDoesNothing) {
    controller->DelayAnimationWhileScreenLoads(CharacterLocations::DailyReady);
    EXPECT_EQ(controller->skeletonGraphics, nullptr);
    EXPECT_EQ(controller->currentAnimation, 0);
}

// With two poses the third request has to wrap by the length of the list, since index 2 would lie
// past its end.
TEST_F(SpineAnimationControllerTest, MainMenuWithFewerThanThreePosesStaysInRange) {
    controller->spineAvatars[0].avatar_1_animationNames = {"wave", "think"};
    std::vector<std::string> played;
    for (int i = 0; i < 3; ++i) {
        controller->DelayAnimationWhileScreenLoads(CharacterLocations::MainMenu);
        played.push_back(graphics[0]->currentAnimation());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"wave", "think", "wave"}));
}

}  // namespace
