#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"

using namespace platform;

namespace {

struct Button {
    GameObject* object;
    int downs = 0, ups = 0, clicks = 0;
};

Button MakeButton(Scene& scene, const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    Button b{scene.CreateObject(name, parent)};
    b.object->rect.Place({0, 0}, size, pos, {0, 0});
    b.object->AddImage();
    return b;
}

void Wire(Button& b) {
    PointerHandlers& p = b.object->AddPointerHandlers();
    p.onDown.Subscribe([&b](const PointerEventData&) { ++b.downs; });
    p.onUp.Subscribe([&b](const PointerEventData&) { ++b.ups; });
    p.onClick.Subscribe([&b](const PointerEventData&) { ++b.clicks; });
}

TEST(PointerInput, TopmostTargetTakesTheClickAndLabelsBubble) {
    Scene scene;
    SceneDriver driver(scene);
    Button under = MakeButton(scene, "Under", nullptr, {100, 100}, {200, 200});
    Button over = MakeButton(scene, "Over", nullptr, {150, 150}, {200, 200});
    Wire(under);
    Wire(over);
    GameObject* label = over.object->AddChild("Label");
    label->rect.Stretch();
    label->AddImage().raycastTarget = true;  // a child graphic bubbles up to its button

    EXPECT_EQ(driver.TapAt({200, 200}), over.object);
    EXPECT_EQ(over.clicks, 1);
    EXPECT_EQ(under.clicks, 0);
    EXPECT_EQ(driver.TapAt({120, 120}), under.object);
    EXPECT_EQ(under.clicks, 1);

    // Released elsewhere: up but no click.
    driver.PressAt({200, 200});
    driver.ReleaseAt({1000, 1800});
    EXPECT_EQ(over.downs, 2);
    EXPECT_EQ(over.ups, 2);
    EXPECT_EQ(over.clicks, 1);
}

TEST(PointerInput, NonInteractableGroupsAndHiddenObjectsTakeNothing) {
    Scene scene;
    SceneDriver driver(scene);
    GameObject* panel = scene.CreateObject("Panel");
    panel->rect.Stretch();
    Button b = MakeButton(scene, "B", panel, {0, 0}, {300, 300});
    Wire(b);
    panel->AddCanvasGroup().interactable = false;
    EXPECT_EQ(driver.Tap("B"), nullptr);
    panel->canvasGroup->interactable = true;
    b.object->pointer->interactable = false;
    EXPECT_EQ(driver.Tap("B"), nullptr);
    b.object->pointer->interactable = true;
    EXPECT_EQ(driver.Tap("B"), b.object);
    b.object->SetActive(false);
    EXPECT_EQ(driver.TapAt({10, 10}), nullptr);
    EXPECT_EQ(b.clicks, 1);
}

TEST(PointerInput, DragInScrollViewScrollsAndCancelsTheClick) {
    Scene scene;
    SceneDriver driver(scene);
    GameObject* view = scene.CreateObject("View");
    view->rect.Place({0, 0}, {500, 500}, {0, 0}, {0, 0});
    view->AddImage();
    GameObject* content = view->AddChild("Content");
    content->rect.Place({0, 1}, {500, 1500}, {0, 0}, {0, 1});
    view->AddScrollRect().content = content;
    view->scrollRect->horizontal = false;
    Button item = MakeButton(scene, "Item", content, {0, 0}, {500, 1500});
    Wire(item);

    driver.PressAt({250, 250});
    scene.PointerMove({250, 400});
    driver.ReleaseAt({250, 400});
    EXPECT_EQ(item.clicks, 0);
    EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, 150);
    // Dragging down past the top is clamped: no gap above the content.
    driver.PressAt({250, 250});
    scene.PointerMove({250, 0});
    scene.PointerMove({250, -500});
    driver.ReleaseAt({250, -500});
    EXPECT_NEAR(content->WorldBounds().y + content->WorldBounds().height, 500, 1e-3);
}

TEST(PointerInput, TheWheelScrollsTheViewUnderThePointer) {
    Scene scene;
    GameObject* view = scene.CreateObject("View");
    view->rect.Place({0, 0}, {500, 500}, {0, 0}, {0, 0});
    view->AddImage();
    GameObject* content = view->AddChild("Content");
    content->rect.Place({0, 1}, {500, 1500}, {0, 0}, {0, 1});
    view->AddScrollRect().content = content;
    view->scrollRect->horizontal = false;
    MakeButton(scene, "Item", content, {0, 0}, {500, 1500});
    GameObject* outside = scene.CreateObject("Outside");
    outside->rect.Place({0, 0}, {200, 200}, {700, 700}, {0, 0});
    outside->AddImage();

    // A notch down shows what is below.
    EXPECT_EQ(scene.Scroll({250, 250}, {0, -1}), view);
    EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, Scene::kWheelStep);
    // Up past the top stops at the top; far down stops at the bottom.
    scene.Scroll({250, 250}, {0, 5});
    EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, 0);
    scene.Scroll({250, 250}, {0, -50});
    EXPECT_NEAR(content->WorldBounds().y, 0, 1e-3);
    // Nowhere near a scrolling view, nothing moves.
    const float before = content->rect.anchoredPosition.y;
    EXPECT_EQ(scene.Scroll({800, 800}, {0, -1}), nullptr);
    EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, before);
}

TEST(KeyInput, ReleaseIsSeenForExactlyOneFrame) {
    Scene scene;
    Input::PressKey(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    scene.RunFrame(0.016f);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    scene.RunFrame(0.016f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Input::AddScroll({0, 2});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2);
    scene.RunFrame(0.016f);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0);
}

}  // namespace
