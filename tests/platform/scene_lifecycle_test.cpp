#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/published_instance.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"

using namespace platform;

namespace {

std::vector<std::string>* g_journal = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Log(const char* what) { g_journal->push_back(tag + ":" + what); }
    void Awake() override { Log("awake"); }
    void OnEnable() override { Log("enable"); }
    void Start() override { Log("start"); }
    void Update() override { Log("update"); }
    void LateUpdate() override { Log("late"); }
    void OnDisable() override { Log("disable"); }
    void OnDestroy() override { Log("destroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "pause" : "resume"); }
};

class SceneLifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_journal = &journal; }
    void TearDown() override { g_journal = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(SceneLifecycle, CallsHooksInFrameOrder) {
    Scene scene;
    GameObject* obj = scene.CreateObject("A");
    obj->AddComponent<Recorder>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
    scene.RunFrame(0.016f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late"}));
    journal.clear();
    obj->SetActive(false);
    obj->SetActive(true);
    scene.Destroy(obj);
    EXPECT_EQ(scene.Find("A"), nullptr);  // gone from lookups at once
    scene.RunFrame(0.016f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:disable", "a:enable", "a:disable", "a:destroy"}));
}

TEST_F(SceneLifecycle, InactiveObjectWakesOnFirstActivation) {
    Scene scene;
    GameObject* parent = scene.CreateObject("P");
    parent->SetActive(false);
    GameObject* child = parent->AddChild("C");
    child->AddComponent<Recorder>("c");
    scene.RunFrame(0.016f);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    scene.RunFrame(0.016f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:update", "c:late"}));
}

TEST_F(SceneLifecycle, PauseReachesActiveComponentsOnly) {
    Scene scene;
    scene.CreateObject("A")->AddComponent<Recorder>("a");
    GameObject* b = scene.CreateObject("B");
    b->AddComponent<Recorder>("b");
    b->SetActive(false);
    journal.clear();
    scene.SetApplicationPause(true);
    scene.SetApplicationPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:pause", "a:resume"}));
}

struct OnlyOne : Component {
    static inline OnlyOne* _instance = nullptr;
    void Awake() override { PublishInstance(_instance, this); }
    void OnDestroy() override { WithdrawInstance(_instance, this); }
};

// A copy that wakes takes over; the older one going away leaves the newer one published.
TEST(PublishedInstance, TheNewestCopyStaysUntilItIsDestroyed) {
    Scene scene;
    GameObject* inactive = scene.CreateObject("Later");
    inactive->SetActive(false);
    inactive->AddComponent<OnlyOne>();
    EXPECT_EQ(OnlyOne::_instance, nullptr) << "published when it wakes, not when it is added";
    GameObject* first = scene.CreateObject("First");
    OnlyOne* a = first->AddComponent<OnlyOne>();
    EXPECT_EQ(OnlyOne::_instance, a);
    GameObject* second = scene.CreateObject("Second");
    OnlyOne* b = second->AddComponent<OnlyOne>();
    EXPECT_EQ(OnlyOne::_instance, b);
    scene.Destroy(first);
    scene.RunFrame(0.016f);
    EXPECT_EQ(OnlyOne::_instance, b);
    scene.Destroy(second);
    scene.RunFrame(0.016f);
    EXPECT_EQ(OnlyOne::_instance, nullptr);
    scene.Destroy(inactive);
    scene.RunFrame(0.016f);
}

TEST(SceneFind, FindsOnlyActiveObjectsAndChildPaths) {
    Scene scene;
    GameObject* menu = scene.CreateObject("Menu");
    GameObject* button = menu->AddChild("Button");
    button->AddChild("Label");
    EXPECT_EQ(scene.Find("Button"), button);
    menu->SetActive(false);
    EXPECT_EQ(scene.Find("Button"), nullptr);
    EXPECT_EQ(menu->FindChild("Button/Label"), button->GetChild(0));
    EXPECT_EQ(menu->FindChild("Button/Missing"), nullptr);
    EXPECT_EQ(menu->FindDeep("Label"), button->GetChild(0));
}

TEST(SceneHierarchy, ReparentingActivatesAndRefusesCycles) {
    Scene scene;
    GameObject* hidden = scene.CreateObject("Hidden");
    hidden->SetActive(false);
    GameObject* shown = scene.CreateObject("Shown");
    GameObject* item = shown->AddChild("Item");
    ASSERT_TRUE(item->SetParent(hidden));
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_FALSE(hidden->SetParent(item));  // would be its own ancestor
    ASSERT_TRUE(item->SetParent(shown));
    EXPECT_TRUE(item->activeInHierarchy());
    GameObject* second = shown->AddChild("Second");
    second->SetAsFirstSibling();
    EXPECT_EQ(shown->GetChild(0), second);
    EXPECT_EQ(item->GetSiblingIndex(), 1);
}

TEST(SceneGeometry, AnchorsPivotAndScaleGiveCanvasPositions) {
    Scene scene;  // 1080 x 1920, origin lower left
    GameObject* panel = scene.CreateObject("Panel");
    panel->rect.Place({0.5f, 1.0f}, {400, 200}, {0, -100}, {0.5f, 1.0f});
    RectF r = panel->WorldBounds();
    EXPECT_FLOAT_EQ(r.x, 340);
    EXPECT_FLOAT_EQ(r.y, 1920 - 100 - 200);
    EXPECT_FLOAT_EQ(r.width, 400);
    GameObject* child = panel->AddChild("Child");
    child->rect.Stretch(10, 10, 10, 10);
    EXPECT_FLOAT_EQ(child->Size().x, 380);
    panel->rect.localScale = {2, 2, 1};
    RectF scaled = panel->WorldBounds();
    EXPECT_FLOAT_EQ(scaled.width, 800);
    EXPECT_FLOAT_EQ(scaled.y + scaled.height, 1820);  // scaled about the top pivot
    child->SetPosition({540, 1000});
    EXPECT_NEAR(child->position().x, 540, 1e-3);
    EXPECT_NEAR(child->position().y, 1000, 1e-3);
}

TEST(SceneLayout, VerticalGroupStacksFromTheTopAndFitterGrows) {
    Scene scene;
    GameObject* list = scene.CreateObject("List");
    list->rect.Place({0.5f, 0.5f}, {300, 10});
    LayoutGroup& g = list->AddLayoutGroup();
    g.kind = LayoutKind::Vertical;
    g.spacing = 10;
    g.padding = {5, 5, 5, 5};
    g.childAlignment = {0.5f, 1.0f};
    list->AddSizeFitter().vertical = true;
    for (const char* n : {"a", "b", "c"}) {
        list->AddChild(n)->rect.sizeDelta = {100, 50};
    }
    list->GetChild(1)->SetActive(false);
    scene.RunFrame(0.016f);
    EXPECT_FLOAT_EQ(list->Size().y, 5 + 50 + 10 + 50 + 5);
    RectF top = list->LocalRect();
    EXPECT_FLOAT_EQ(list->GetChild(0)->localPosition().y, top.y + top.height - 5 - 25);
    EXPECT_FLOAT_EQ(list->GetChild(2)->localPosition().y, top.y + top.height - 5 - 50 - 10 - 25);
}

}  // namespace
