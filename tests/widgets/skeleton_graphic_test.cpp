/*
 * Checks key sampling and playback of a skeleton whose parts are scene objects, then the mascot
 * built on it. The fixture makes a one-arm skeleton with a moving animation, "swing", and one
 * without tracks, "still". A test sets the starting animation and loop flag and then calls
 * Initialize, which puts them into effect, while the driver's frames move the time on. Poses are
 * checked on the arm's rect, where key values add to the rest pose.
 */
#include "widgets/skeleton_graphic.h"

#include "widget_test_state.h"
#include "widgets/mascot_builder.h"

namespace {

class SkeletonGraphicTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        root = scene.CreateObject("Skeleton");
        arm = scene.CreateObject("Arm", root);
        // Placed before AddPart so that it counts as the rest position. The end key's offset adds
        // to it: 10 + 100 = 110 in x.
        arm->rect.anchoredPosition = {10.0f, 20.0f};
        graphic = root->AddComponent<SkeletonGraphic>();
        const int part = graphic->AddPart("arm", arm);
        SkeletonTrack track;
        track.part = part;
        SkeletonKey start;
        SkeletonKey end;
        end.time = 1.0f;
        end.offset = {100.0f, 0.0f};
        end.rotation = 90.0f;
        track.keys = {start, end};
        graphic->animations.push_back({"swing", 1.0f, {track}});
        // With no tracks nothing writes to the arm, so a pose left over from "swing" would stay
        // visible.
        graphic->animations.push_back({"still", 1.0f, {}});
    }
    platform::GameObject* root = nullptr;
    platform::GameObject* arm = nullptr;
    SkeletonGraphic* graphic = nullptr;
};

// Time 2 lies halfway between the keys and gives 50. Time 1.5 is a quarter of the way, which eases
// to 0.15625 and gives 15.625. A track without keys yields a default key.
TEST(SkeletonTrackSample, HoldsOutsideTheKeysAndEasesBetween) {
    SkeletonTrack track;
    SkeletonKey a;
    a.time = 1.0f;
    SkeletonKey b;
    b.time = 3.0f;
    b.rotation = 100.0f;
    track.keys = {a, b};
    EXPECT_FLOAT_EQ(track.Sample(0.0f).rotation, 0.0f);
    EXPECT_FLOAT_EQ(track.Sample(2.0f).rotation, 50.0f);
    EXPECT_FLOAT_EQ(track.Sample(1.5f).rotation, 15.625f);  // 0.25 on the soft curve
    EXPECT_FLOAT_EQ(track.Sample(5.0f).rotation, 100.0f);
    EXPECT_FLOAT_EQ(SkeletonTrack{}.Sample(1.0f).rotation, 0.0f);
}

// After 1.25 s of a one-second loop the time is 0.25, and the arm is near 90 * 0.156 = 14 degrees.
// The tolerance of 0.02 allows for one frame of 1/60 s.
TEST_F(SkeletonGraphicTest, LoopingAnimationWrapsAround) {
    graphic->startingAnimation = "swing";
    graphic->startingLoop = true;
    graphic->Initialize();
    driver.Seconds(1.25f);
    EXPECT_NEAR(graphic->animationTime(), 0.25f, 0.02f);
    EXPECT_LT(arm->rect.rotation, 45.0f);
    EXPECT_FALSE(graphic->IsComplete());
}

// The run goes half a second past the end, so the values must be those of the last key and not a
// wrapped time.
TEST_F(SkeletonGraphicTest, OnceOnlyAnimationHoldsItsLastPose) {
    graphic->startingAnimation = "swing";
    graphic->startingLoop = false;
    graphic->Initialize();
    driver.Seconds(1.5f);
    EXPECT_TRUE(graphic->IsComplete());
    EXPECT_FLOAT_EQ(arm->rect.rotation, 90.0f);
    EXPECT_EQ(arm->rect.anchoredPosition, platform::Vec2(110.0f, 20.0f));
}

TEST_F(SkeletonGraphicTest, ReinitialisingRestartsFromRestAndTheBeginning) {
    graphic->startingAnimation = "swing";
    graphic->startingLoop = false;
    graphic->Initialize();
    driver.Seconds(0.6f);
    graphic->startingAnimation = "still";
    graphic->Initialize();
    EXPECT_EQ(graphic->currentAnimation(), "still");
    EXPECT_FLOAT_EQ(graphic->animationTime(), 0.0f);
    // At 0.6 s the arm was well away from rest, and "still" moves nothing, so Initialize itself
    // has to put it back.
    EXPECT_FLOAT_EQ(arm->rect.rotation, 0.0f);
    EXPECT_EQ(arm->rect.anchoredPosition, platform::Vec2(10.0f, 20.0f));
    graphic->startingAnimation = "swing";
    graphic->Initialize();
    driver.Frames(1);
    // One frame is about 0.017 s. Had the old time carried on, it would be above 0.6.
    EXPECT_LT(graphic->animationTime(), 0.05f);
}

TEST_F(SkeletonGraphicTest, UnknownAnimationIsLoggedAndLeavesTheRestPose) {
    graphic->startingAnimation = "fly";
    graphic->Initialize();
    driver.Seconds(0.5f);
    EXPECT_TRUE(platform::Log::Contains("no animation named fly", platform::LogLevel::Error));
    EXPECT_EQ(graphic->currentAnimation(), "");
    EXPECT_FLOAT_EQ(arm->rect.rotation, 0.0f);
}

TEST_F(SkeletonGraphicTest, MascotHasEveryPoseAndMoves) {
    SkeletonGraphic* mascot = MascotBuilder::Build(scene.root(), "Mascot");
    for (const char* pose : {"idle", "wave", "jump", "think", "dance", "cheer", "sad"}) {
        ASSERT_TRUE(mascot->HasAnimation(pose)) << pose;
        mascot->startingAnimation = pose;
        // The same mascot serves all seven poses, and Initialize returns its parts to rest before
        // the next pose is measured.
        mascot->Initialize();
        const auto rest = mascot->parts;
        driver.Seconds(0.4f);
        bool moved = false;
        // One part that differs from its rest position, rotation or scale is enough, since a pose
        // need not move them all.
        for (const SkeletonPart& part : mascot->parts) {
            moved = moved || part.object->rect.anchoredPosition != part.restPosition ||
                    part.object->rect.rotation != part.restRotation ||
                    part.object->rect.localScale != part.restScale;
        }
        EXPECT_TRUE(moved) << pose;
    }
}

}  // namespace
