/*
 * Checks a button that shrinks by 0.05 when pressed and grows back when released, each over 0.1 s
 * on a smoothstep curve. The component takes its base scale when the button is shown, derives the
 * pressed scale from it and restores the base when hidden. The tests step whole frames at 60 a
 * second and compare the scale with the same Ease function, which has its own table test.
 */
#include "widgets/simple_button_animation.h"

#include "widget_test_state.h"

namespace {

class SimpleButtonAnimationTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        button = Box("Button");
        // Set before the component is added, because the scale at showing becomes the base of the
        // animation.
        button->rect.localScale = {1.0f, 1.0f, 1.0f};
        animation = button->AddComponent<SimpleButtonAnimation>();
        driver.Frames(1);
    }
    platform::GameObject* button = nullptr;
    SimpleButtonAnimation* animation = nullptr;
};

// The curve is 3c² - 2c³ with c clamped to 0..1. For c = 0.25 that is 0.1875 - 0.03125 = 0.15625.
TEST(SimpleButtonAnimationEase, SmoothstepOfClampedFraction) {
    struct Case {
        float c, u;
    };
    for (Case k : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.15625f}, Case{0.5f, 0.5f},
                   Case{0.75f, 0.84375f}, Case{1.0f, 1.0f}, Case{3.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(SimpleButtonAnimation::Ease(k.c), k.u) << "c = " << k.c;
    }
}

TEST_F(SimpleButtonAnimationTest, ShowingTakesTheScaleAndThePressedScale) {
    button->SetActive(false);
    // Changed while hidden, so the new base can only come from showing the button again. The
    // pressed scale is a fixed 0.05 less in x and y, not a percentage, and z stays as it is.
    button->rect.localScale = {2.0f, 1.5f, 1.0f};
    button->SetActive(true);
    EXPECT_EQ(animation->initButtonScale, platform::Vec3(2.0f, 1.5f, 1.0f));
    EXPECT_FLOAT_EQ(animation->scaleFactor.x, 1.95f);
    EXPECT_FLOAT_EQ(animation->scaleFactor.y, 1.45f);
    EXPECT_FLOAT_EQ(animation->scaleFactor.z, 1.0f);
}

// The first step has t = 1/6 and u = 0.074, so the scale is about 0.9963. The second has t = 1/3
// and u = 0.259, about 0.9870.
TEST_F(SimpleButtonAnimationTest, PressShrinksOnTheCurveAndEndsExactlyOnTarget) {
    driver.Press("Button");
    // The first step runs in the press frame: t = (1/60) / 0.1.
    const float u = SimpleButtonAnimation::Ease((1.0f / 60.0f) / 0.1f);
    EXPECT_NEAR(button->rect.localScale.x, 1.0f - 0.05f * u, 1e-5f);
    EXPECT_GT(button->rect.localScale.x, 0.95f);
    driver.Frames(1);
    const float u2 = SimpleButtonAnimation::Ease((2.0f / 60.0f) / 0.1f);
    EXPECT_NEAR(button->rect.localScale.x, 1.0f - 0.05f * u2, 1e-5f);
    driver.Seconds(0.2f);
    EXPECT_EQ(button->rect.localScale, platform::Vec3(0.95f, 0.95f, 1.0f));
    driver.Release("Button");
    driver.Seconds(0.2f);
    EXPECT_EQ(button->rect.localScale, platform::Vec3(1.0f, 1.0f, 1.0f));
}

// Two steps down the scale is about 0.987. The growth starts from the full pressed scale instead,
// so one step after the release it reads about 0.9537.
TEST_F(SimpleButtonAnimationTest, EarlyReleaseJumpsToThePressedScaleAndGrowsBack) {
    driver.Press("Button");
    driver.Frames(1);  // part way down
    driver.Release("Button");
    const float u = SimpleButtonAnimation::Ease((1.0f / 60.0f) / 0.1f);
    EXPECT_NEAR(button->rect.localScale.x, 0.95f + 0.05f * u, 1e-5f);
    driver.Seconds(0.2f);
    EXPECT_EQ(button->rect.localScale, platform::Vec3(1.0f, 1.0f, 1.0f));
}

TEST_F(SimpleButtonAnimationTest, HidingWhilePressedRestoresTheShownScale) {
    driver.Press("Button");
    driver.Frames(2);
    ASSERT_LT(button->rect.localScale.x, 1.0f);
    button->SetActive(false);
    // Without this restore, the next showing would take the shrunken scale as its base and the
    // button would get smaller each time.
    EXPECT_EQ(button->rect.localScale, platform::Vec3(1.0f, 1.0f, 1.0f));
    // Shown again, one press runs one animation from the shown scale.
    button->SetActive(true);
    EXPECT_EQ(animation->initButtonScale, platform::Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(button->pointer->onDown.size(), 1u);
    driver.Press("Button");
    driver.Seconds(0.2f);
    EXPECT_EQ(button->rect.localScale, platform::Vec3(0.95f, 0.95f, 1.0f));
}

}  // namespace
