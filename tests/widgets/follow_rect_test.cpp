#include "widgets/follow_rect.h"
#include "widget_test_state.h"
#include "widgets/pointing_hand.h"

namespace {

using platform::GameObject;
using platform::RectF;

void ExpectSameRect(RectF a, RectF b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.width, b.width, 0.01f);
    EXPECT_NEAR(a.height, b.height, 0.01f);
}

class FollowRectTest : public WidgetTest {};

// The follower lands on the target as drawn, whatever moves and scales either branch of the
// tree: a board shifted and shrunk by its layout, a panel layer slid along with its screen.
TEST_F(FollowRectTest, CoversTheTargetThroughMovedAndScaledParents) {
    GameObject* boardLayer = Box("BoardLayer");
    boardLayer->rect.Place({0.5f, 0.5f}, {900.0f, 900.0f}, {-150.0f, 40.0f});
    boardLayer->rect.localScale = {0.6f, 0.6f, 1.0f};
    GameObject* cell = Box("Cell", boardLayer);
    cell->rect.Place({0.0f, 1.0f}, {100.0f, 100.0f}, {60.0f, -60.0f}, {0.0f, 1.0f});

    GameObject* overlay = Box("Overlay");
    overlay->rect.Stretch();
    overlay->rect.anchoredPosition = {25.0f, -300.0f};
    GameObject* follower = Box("Follower", overlay);
    auto* follow = follower->AddComponent<FollowRect>();
    follow->target = cell;
    follow->Follow();
    ExpectSameRect(follower->WorldBounds(), cell->WorldBounds());

    // The target moves on: the next frame's late update follows it, with its padding.
    boardLayer->rect.anchoredPosition = {210.0f, -80.0f};
    follow->padding = 5.0f;
    driver.Frames(1);
    RectF want = cell->WorldBounds();
    ExpectSameRect(follower->WorldBounds(),
                   {want.x - 5.0f, want.y - 5.0f, want.width + 10.0f, want.height + 10.0f});
}

// What the follower holds is drawn at the target's scale, not at its own layer's: a ring laid
// from a grown board layer over an upright button is as big as the button's own parts, and one
// from an upright layer over a shrunk board as small as the board's.
TEST_F(FollowRectTest, ItsContentsTakeTheTargetsScale) {
    struct Case {
        float layerScale;
        float targetScale;
    };
    for (const Case c : {Case{1.5f, 1.0f}, Case{1.0f, 0.6f}, Case{1.5f, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << c.layerScale << " over " << c.targetScale);
        GameObject* column = Box("Column");
        column->rect.Place({0.5f, 0.5f}, {400.0f, 800.0f}, {200.0f, 0.0f});
        column->rect.localScale = {c.targetScale, c.targetScale, 1.0f};
        GameObject* button = Box("Button", column);
        button->rect.Place({0.5f, 0.0f}, {120.0f, 120.0f}, {30.0f, 200.0f});

        GameObject* layer = Box("Layer");
        layer->rect.Place({0.5f, 0.5f}, {600.0f, 600.0f}, {-250.0f, 50.0f});
        layer->rect.localScale = {c.layerScale, c.layerScale, 1.0f};
        GameObject* follower = Box("Follower", layer);
        GameObject* ring = Box("Ring", follower);
        ring->rect.Place({0.5f, 0.5f}, {100.0f, 100.0f});
        auto* follow = follower->AddComponent<FollowRect>();
        follow->target = button;
        follow->Follow();
        ExpectSameRect(follower->WorldBounds(), button->WorldBounds());
        const RectF drawn = ring->WorldBounds();
        EXPECT_NEAR(drawn.width, 100.0f * c.targetScale, 0.01f);
        EXPECT_NEAR(drawn.Center().x, button->WorldBounds().Center().x, 0.01f);
        EXPECT_NEAR(drawn.Center().y, button->WorldBounds().Center().y, 0.01f);
    }
}

TEST_F(FollowRectTest, FindsATargetByNameOnceItExists) {
    GameObject* holder = Box("Holder");
    GameObject* follower = Box("Follower");
    auto* follow = follower->AddComponent<FollowRect>();
    follow->searchRoot = holder;
    follow->targetName = "Field_7";
    const RectF before = follower->WorldBounds();
    driver.Frames(1);
    ExpectSameRect(follower->WorldBounds(), before);  // nothing to follow yet: left alone

    GameObject* cell = Box("Field_7", holder);
    cell->rect.Place({1.0f, 0.0f}, {40.0f, 40.0f}, {-20.0f, 20.0f});
    driver.Frames(1);
    ExpectSameRect(follower->WorldBounds(), cell->WorldBounds());
}

// One tap a period: drawn back, in to the touch (pressed a little), and back out.
TEST(PointingHandTap, ComesInRestsOnTheTouchAndDrawsBack) {
    const platform::Vec2 lift{40.0f, -60.0f};
    const float period = 1.0f;
    struct Case {
        float seconds;
        float away;  // share of the lift
        float scale;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f},  {0.2f, 0.5f, 1.0f}, {0.45f, 0.0f, 0.9f},
        {0.55f, 0.0f, 0.9f}, {0.8f, 0.5f, 1.0f}, {1.45f, 0.0f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        platform::Vec2 offset = PointingHand::OffsetAt(c.seconds, period, lift);
        EXPECT_NEAR(offset.x, lift.x * c.away, 0.01f);
        EXPECT_NEAR(offset.y, lift.y * c.away, 0.01f);
        EXPECT_FLOAT_EQ(PointingHand::ScaleAt(c.seconds, period), c.scale);
    }
}

}  // namespace
