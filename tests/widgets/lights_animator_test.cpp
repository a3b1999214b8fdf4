/*
 * Checks a chasing-lights decoration by stepping a simulated clock and reading which lights are
 * switched on. The fixture builds four groups of three lights under a hidden holder, and showing
 * the decoration starts the animation. The tests follow one full cycle, then compare hiding, which
 * also hides the holder and restarts the sequence, with an explicit stop, which freezes the lights
 * in view.
 */
#include "widgets/lights_animator.h"

#include <string>
#include <vector>

#include "widget_test_state.h"

namespace {

class LightsAnimatorTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        decoration = scene.CreateObject("Decoration");
        decoration->SetActive(false);
        holder = scene.CreateObject("Lights", decoration);
        for (int g = 0; g < 4; ++g) {
            platform::GameObject* group = scene.CreateObject("Group" + std::to_string(g), holder);
            for (int l = 0; l < 3; ++l) {
                scene.CreateObject("Light" + std::to_string(l), group);
            }
        }
        // The decoration is still inactive here, so the animator has its holder before it is first
        // shown.
        holder->SetActive(false);
        lights = decoration->AddComponent<LightsAnimator>();
        lights->lightsHolder = holder;
    }

    // Which light of each group is on: -1 none, -2 more than one.
    std::vector<int> Pattern() const {
        std::vector<int> out;
        for (const auto& group : holder->children()) {
            int on = -1;
            for (int l = 0; l < group->childCount(); ++l) {
                if (group->GetChild(l)->activeSelf()) {
                    // A second lit light turns the index into -2, and a third leaves it there:
                    // three lit lights go -1, 0, -2, -2.
                    on = on == -1 ? l : -2;
                }
            }
            out.push_back(on);
        }
        return out;
    }

    platform::GameObject* decoration = nullptr;
    platform::GameObject* holder = nullptr;
    LightsAnimator* lights = nullptr;
};

TEST_F(LightsAnimatorTest, ChasesThroughFourPatternsFromZeroPointNineSeconds) {
    decoration->SetActive(true);
    driver.Seconds(0.75f);
    EXPECT_FALSE(holder->activeSelf());
    driver.Seconds(0.1f);  // 0.85 s: shown, sequence not yet started
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(Pattern(), (std::vector<int>{-2, -2, -2, -2}));  // the lights as built, all on
    driver.Seconds(0.1f);                                      // 0.95 s
    // Samples fall about 0.05 s after each change, which keeps them clear of the 0.5 s boundaries.
    EXPECT_EQ(Pattern(), (std::vector<int>{0, -1, 0, -1}));
    driver.Seconds(0.5f);
    EXPECT_EQ(Pattern(), (std::vector<int>{-1, 1, -1, 1}));
    driver.Seconds(0.5f);
    EXPECT_EQ(Pattern(), (std::vector<int>{2, -1, 2, -1}));
    driver.Seconds(0.5f);
    EXPECT_EQ(Pattern(), (std::vector<int>{-1, 1, -1, 1}));
    driver.Seconds(0.5f);  // a whole cycle of 2 s later: the first pattern again
    EXPECT_EQ(Pattern(), (std::vector<int>{0, -1, 0, -1}));
}

TEST_F(LightsAnimatorTest, HidingStopsAndHidesAndShowingStartsOver) {
    decoration->SetActive(true);
    driver.Seconds(1.5f);
    decoration->SetActive(false);
    EXPECT_FALSE(holder->activeSelf());
    // The counter shows that the sequence itself has stopped, which the hidden holder alone would
    // not prove.
    const int counter = lights->lightCounter;
    driver.Seconds(2.0f);
    EXPECT_EQ(lights->lightCounter, counter);
    decoration->SetActive(true);
    // Counted from the second showing, so the initial delay applies again.
    driver.Seconds(0.95f);
    EXPECT_EQ(Pattern(), (std::vector<int>{0, -1, 0, -1}));
}

TEST_F(LightsAnimatorTest, StopKeepsTheLastPattern) {
    decoration->SetActive(true);
    driver.Seconds(1.5f);
    lights->StopLightsAnimation();
    const std::vector<int> last = Pattern();
    driver.Seconds(2.0f);
    EXPECT_EQ(Pattern(), last);
    EXPECT_TRUE(holder->activeSelf());
}

}  // namespace
