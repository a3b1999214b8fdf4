#include "widgets/keep_on_canvas.h"
#include "widget_test_state.h"

namespace {

using platform::GameObject;

// The move that brings a rectangle back between the margins; a rectangle taller than the room
// keeps its bottom edge on the canvas.
TEST(KeepOnCanvasNudge, BringsTheRectangleBetweenTheMargins) {
    struct Case {
        float bottom, top, want;
    };
    const Case cases[] = {
        {100.0f, 400.0f, 0.0f},      // inside
        {12.0f, 400.0f, 0.0f},       // on the margin
        {-80.0f, 250.0f, 92.0f},     // off the bottom: up
        {1700.0f, 1950.0f, -42.0f},  // off the top: down
        {-50.0f, 2000.0f, 62.0f},    // taller than the canvas: bottom on the margin
        {600.0f, 2600.0f, -588.0f},  // taller, off the top: down to the bottom margin
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(KeepOnCanvas::Nudge(c.bottom, c.top, 1920.0f, 12.0f), c.want)
            << c.bottom << " .. " << c.top;
    }
}

class KeepOnCanvasTest : public WidgetTest {};

// A panel in a grown layer that the layout puts below the canvas comes up onto it, and goes
// back to the layout's place once the layer leaves it room.
TEST_F(KeepOnCanvasTest, MovesUpWhileTheLayoutLeavesNoRoomAndBackAfter) {
    GameObject* layer = Box("Layer");
    layer->rect.localScale = {1.5f, 1.5f, 1.0f};
    GameObject* panel = Box("Panel", layer);
    panel->rect.Place({0.5f, 0.5f}, {300.0f, 200.0f}, {0.0f, 0.0f});
    panel->AddComponent<KeepOnCanvas>();
    const float canvasBottom = scene.root()->WorldBounds().y;
    // The panel's bottom 50 units below the canvas's bottom edge.
    layer->rect.anchoredPosition.y = 0.0f;
    const float bottomAt = panel->WorldBounds().y - canvasBottom;
    layer->rect.anchoredPosition.y = -bottomAt - 50.0f;
    driver.Frames(2);
    EXPECT_NEAR(panel->WorldBounds().y - canvasBottom, 12.0f, 0.01f);
    EXPECT_NEAR(panel->rect.anchoredPosition.y, 62.0f / 1.5f, 0.01f) << "in the layer's units";

    layer->rect.anchoredPosition.y = 0.0f;
    driver.Frames(2);
    EXPECT_NEAR(panel->rect.anchoredPosition.y, 0.0f, 0.01f) << "back where the layout puts it";
}

}  // namespace
