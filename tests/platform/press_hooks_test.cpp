#include "platform/press_hooks.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/scene.h"

using namespace platform;

namespace {

struct Counts {
    int downs = 0;
    int ups = 0;
};

void Hang(PressHooks& hooks, GameObject* object, Counts& c) {
    hooks.Attach(
        object, [&c](const PointerEventData&) { ++c.downs; },
        [&c](const PointerEventData&) { ++c.ups; });
}

void PressAndRelease(GameObject* object) {
    object->pointer->onDown.Invoke(PointerEventData{});
    object->pointer->onUp.Invoke(PointerEventData{});
}

TEST(PressHooks, HangingAgainReplacesTheHandlersAndDetachLeavesOthersAlone) {
    Scene scene;
    GameObject* button = scene.CreateObject("Button");
    ASSERT_FALSE(button->pointer);
    Counts mine;
    Counts other;
    PressHooks hooks;
    Hang(hooks, button, mine);  // gives the object its pointer events
    ASSERT_TRUE(button->pointer);
    button->pointer->onDown.Subscribe([&other](const PointerEventData&) { ++other.downs; });
    Hang(hooks, button, mine);  // shown again: still one press, one call
    PressAndRelease(button);
    EXPECT_EQ(mine.downs, 1);
    EXPECT_EQ(mine.ups, 1);

    hooks.Detach(button);
    hooks.Detach(button);  // twice is harmless
    PressAndRelease(button);
    EXPECT_EQ(mine.downs, 1);
    EXPECT_EQ(mine.ups, 1);
    EXPECT_EQ(other.downs, 2) << "someone else's handler stays";
    EXPECT_TRUE(button->pointer->onUp.empty());
}

TEST(PressHooks, DetachWithoutAnObjectOrPointerEventsDoesNothing) {
    Scene scene;
    GameObject* plain = scene.CreateObject("Plain");
    PressHooks hooks;
    hooks.Detach(nullptr);
    hooks.Detach(plain);
    EXPECT_FALSE(plain->pointer);
}

}  // namespace
