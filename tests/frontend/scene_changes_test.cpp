// The front end draws a frame only when something on screen changed, and on the software
// renderer only the part that changed.
#include <gtest/gtest.h>

#include "frontend/scene_changes.h"
#include "platform/canvas_group.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace frontend {
namespace {

using platform::GameObject;

class SceneChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        background = scene.CreateObject("Background");
        background->rect.Stretch();
        background->AddImage();
        panel = scene.CreateObject("Panel");
        panel->rect.Place({0.0f, 0.0f}, {200.0f, 100.0f}, {300.0f, 400.0f}, {0.0f, 0.0f});
        label = panel->AddChild("Label");
        label->rect.Stretch();
        label->AddText().text = "12:00";
        corner = scene.CreateObject("Corner");
        corner->rect.Place({1.0f, 1.0f}, {50.0f, 50.0f}, {-25.0f, -25.0f});
        corner->AddImage();
        ASSERT_TRUE(changes.Look(scene));  // the first look is all new
        EXPECT_FALSE(changes.changedArea().has_value());
    }
    // The change lies inside the box and the box stays near it.
    static void ExpectAround(const platform::RectF& area, const platform::RectF& object) {
        EXPECT_LE(area.x, object.x);
        EXPECT_LE(area.y, object.y);
        EXPECT_GE(area.x + area.width, object.x + object.width);
        EXPECT_GE(area.y + area.height, object.y + object.height);
        EXPECT_LT(area.width, object.width + 100.0f);
        EXPECT_LT(area.height, object.height + 100.0f);
    }

    platform::Scene scene;
    SceneChanges changes;
    GameObject* background = nullptr;
    GameObject* panel = nullptr;
    GameObject* label = nullptr;
    GameObject* corner = nullptr;
};

TEST_F(SceneChangesTest, AStillSceneNeedsNoFrame) {
    EXPECT_FALSE(changes.Look(scene));
    EXPECT_FALSE(changes.Look(scene));
}

TEST_F(SceneChangesTest, OnlyWhatChangedIsToBeRedrawn) {
    label->text->text = "12:01";
    ASSERT_TRUE(changes.Look(scene));
    ASSERT_TRUE(changes.changedArea().has_value());
    ExpectAround(*changes.changedArea(), {300.0f, 400.0f, 200.0f, 100.0f});
    EXPECT_FALSE(changes.Look(scene));
}

TEST_F(SceneChangesTest, AMoveCoversWhereItWasAndWhereItGoes) {
    // The panel draws nothing itself; its label moves with it.
    panel->rect.anchoredPosition = {300.0f, 600.0f};
    ASSERT_TRUE(changes.Look(scene));
    ExpectAround(*changes.changedArea(), {300.0f, 400.0f, 200.0f, 300.0f});
}

TEST_F(SceneChangesTest, HiddenFadedAndShownObjectsCount) {
    struct Case {
        const char* what;
        void (*change)(GameObject*);
    };
    const Case cases[] = {
        {"hidden", [](GameObject* o) { o->SetActive(false); }},
        {"shown again", [](GameObject* o) { o->SetActive(true); }},
        {"faded", [](GameObject* o) { o->AddCanvasGroup().alpha = 0.5f; }},
        {"recoloured", [](GameObject* o) { o->image->color = platform::Color::Black(); }},
        {"turned", [](GameObject* o) { o->rect.rotation = 10.0f; }},
        {"faded out", [](GameObject* o) { o->AddCanvasGroup().alpha = 0.0f; }},
    };
    for (const Case& c : cases) {
        c.change(corner);
        ASSERT_TRUE(changes.Look(scene)) << c.what;
        ASSERT_TRUE(changes.changedArea().has_value()) << c.what;
        ExpectAround(*changes.changedArea(), {1030.0f, 1870.0f, 50.0f, 50.0f});
        EXPECT_FALSE(changes.Look(scene)) << c.what;
    }
}

TEST_F(SceneChangesTest, AnotherOrderOrCanvasIsAChangeEverywhere) {
    corner->SetAsFirstSibling();
    EXPECT_TRUE(changes.Look(scene));
    changes.Forget();
    EXPECT_TRUE(changes.Look(scene));
    EXPECT_FALSE(changes.changedArea().has_value());
}

}  // namespace
}  // namespace frontend
