/*
 * Checks how far SafeArea lowers the top edge of a full-screen panel for different display
 * heights, safe areas and Android SDK levels. Display values are set before the panel is created,
 * because the component starts in the frame that Panel() drives. Top and Bottom then turn the
 * panel's rect into edge offsets to compare.
 */
#include "widgets/safe_area.h"

#include <optional>

#include "widget_test_state.h"

namespace {

class SafeAreaTest : public WidgetTest {
protected:
    platform::GameObject* Panel(bool tutorial = false) {
        platform::GameObject* panel = scene.CreateObject("Panel");
        panel->rect.Stretch();
        SafeArea* area = panel->AddComponent<SafeArea>();
        // Has to be set before the frame below, in which the component starts.
        area->isTutorialScreen = tutorial;
        driver.Frames(1);  // Start
        return panel;
    }
    // The part above the pivot is the height times (1 - pivot). With position -50, size -100 and
    // pivot 0.5 the top is -50 - 50 = -100, and Bottom gives -50 + 50 = 0.
    static float Top(const platform::GameObject* panel) {
        const auto& r = panel->rect;
        return r.anchoredPosition.y + r.sizeDelta.y * (1.0f - r.pivot.y);
    }
    static float Bottom(const platform::GameObject* panel) {
        const auto& r = panel->rect;
        return r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y;
    }
};

TEST_F(SafeAreaTest, OldTallDisplayMovesTheTopDownByAHundred) {
    ScreenMetrics::SetDisplay({1080.0f, 2280.0f});
    ScreenMetrics::SetAndroidSdkInt(27);
    platform::GameObject* panel = Panel();
    EXPECT_FLOAT_EQ(Top(panel), -100.0f);
    EXPECT_FLOAT_EQ(Bottom(panel), 0.0f);
    EXPECT_FLOAT_EQ(panel->rect.sizeDelta.x, 0.0f);
    EXPECT_TRUE(platform::Log::Contains("getSDKInt: 27"));
}

TEST_F(SafeAreaTest, NewerVersionsWithoutCutOutKeepThePanelWhateverItsProportions) {
    struct Case {
        float height;
        int sdk;
    };
    // The last two cases are older versions with shorter displays: 2160 / 1080 = 2.0 leaves the
    // panel alone, while 2280 / 1080 = 2.11 moves it in the test above.
    for (Case k : {Case{2280.0f, 28}, Case{2400.0f, 33}, Case{1920.0f, 27}, Case{2160.0f, 26}}) {
        SCOPED_TRACE(k.sdk);
        ScreenMetrics::SetDisplay({1080.0f, k.height});
        ScreenMetrics::SetAndroidSdkInt(k.sdk);
        platform::GameObject* panel = Panel();
        EXPECT_FLOAT_EQ(Top(panel), 0.0f);
        scene.Destroy(panel);
        driver.Frames(1);
    }
}

// The cut-out is 2400 - 2310 = 90 high, yet the top moves by 100, the same step as on an old tall
// display.
TEST_F(SafeAreaTest, CutOutMovesTheTopOnAnyVersion) {
    ScreenMetrics::SetDisplay({1080.0f, 2400.0f});
    ScreenMetrics::SetSafeArea({0.0f, 0.0f, 1080.0f, 2310.0f});
    ScreenMetrics::SetAndroidSdkInt(33);
    EXPECT_FLOAT_EQ(Top(Panel()), -100.0f);
}

TEST_F(SafeAreaTest, TutorialScreenIsLeftAlone) {
    ScreenMetrics::SetDisplay({1080.0f, 2400.0f});
    ScreenMetrics::SetSafeArea({0.0f, 0.0f, 1080.0f, 2310.0f});
    EXPECT_FLOAT_EQ(Top(Panel(true)), 0.0f);
}

TEST_F(SafeAreaTest, HostWithoutAndroidVersionIsNotOld) {
    ScreenMetrics::SetDisplay({1080.0f, 2400.0f});
    ScreenMetrics::SetAndroidSdkInt(std::nullopt);
    // As a plain number -1 is below 27, so an unknown version needs its own handling to avoid
    // counting as old on this tall display.
    EXPECT_EQ(SafeArea::getSDKInt(), -1);
    EXPECT_FLOAT_EQ(Top(Panel()), 0.0f);
}

}  // namespace
