#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "platform/time.h"

using namespace platform;

namespace {

struct Host : Component {};

TEST(TimedCalls, FireOnlyAfterTheirDelay) {
    Scene scene;
    SceneDriver driver(scene, 0.05f);
    Host* host = scene.CreateObject("H")->AddComponent<Host>();
    int fired = 0;
    host->Invoke("Later", 0.1f, [&] { ++fired; });
    EXPECT_TRUE(host->IsInvoking("Later"));
    driver.Frames(1);  // 0.05 s
    EXPECT_EQ(fired, 0);
    driver.Frames(3);  // 0.20 s
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host->IsInvoking("Later"));
}

TEST(TimedCalls, RepeatCancelAndRunWhileInactive) {
    Scene scene;
    SceneDriver driver(scene, 0.1f);
    GameObject* obj = scene.CreateObject("H");
    Host* host = obj->AddComponent<Host>();
    int ticks = 0;
    int other = 0;
    host->InvokeRepeating("Tick", 1.0f, 1.0f, [&] { ++ticks; });
    host->Invoke("Other", 0.5f, [&] { ++other; });
    host->CancelInvoke("Other");
    obj->SetActive(false);  // timed calls keep running on an inactive object
    driver.Seconds(3.05f);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(other, 0);
    host->CancelInvoke();
    driver.Seconds(2.0f);
    EXPECT_EQ(ticks, 3);
}

TEST(TimedCalls, DestroyedOwnerNeverFires) {
    Scene scene;
    SceneDriver driver(scene);
    GameObject* obj = scene.CreateObject("H");
    int fired = 0;
    obj->AddComponent<Host>()->Invoke("X", 0.1f, [&] { ++fired; });
    scene.Destroy(obj);
    driver.Seconds(1.0f);
    EXPECT_EQ(fired, 0);
}

struct Sequencer : Component {
    std::vector<std::string> steps;
    Task Child() {
        steps.push_back("child-start");
        co_await WaitForSeconds{0.5f};
        steps.push_back("child-end");
    }
    Task Run() {
        steps.push_back("start");
        co_await NextFrame{};
        steps.push_back("frame " + std::to_string(Time::frameCount()));
        co_await Child();
        steps.push_back("after-child");
        co_await EndOfFrame{};
        steps.push_back("end-of-frame");
    }
    Task Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame{};
        }
    }
};

TEST(StepSequences, WaitsForFramesSecondsChildrenAndEndOfFrame) {
    Scene scene;
    SceneDriver driver(scene, 0.1f);
    auto* seq = scene.CreateObject("S")->AddComponent<Sequencer>();
    Coroutine c = seq->StartCoroutine(seq->Run());
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"start"}));  // runs to its first wait
    driver.Frames(1);
    EXPECT_EQ(seq->steps.back(), "child-start");
    driver.Frames(4);  // 0.4 s of the child's 0.5 s
    EXPECT_EQ(seq->steps.back(), "child-start");
    driver.Frames(1);
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"start", "frame 1", "child-start", "child-end",
                                                    "after-child", "end-of-frame"}));
    EXPECT_FALSE(seq->IsRunning(c));
}

TEST(StepSequences, StopByHandleDeactivationAndDestruction) {
    Scene scene;
    SceneDriver driver(scene);
    GameObject* obj = scene.CreateObject("S");
    auto* seq = obj->AddComponent<Sequencer>();
    Coroutine c = seq->StartCoroutine(seq->Forever());
    driver.Frames(2);
    EXPECT_EQ(seq->steps.size(), 3u);
    seq->StopCoroutine(c);
    driver.Frames(2);
    EXPECT_EQ(seq->steps.size(), 3u);

    seq->StartCoroutine(seq->Forever());
    obj->SetActive(false);  // deactivation stops sequences
    driver.Frames(2);
    EXPECT_EQ(seq->steps.size(), 4u);
    Log::Clear();
    EXPECT_FALSE(seq->StartCoroutine(seq->Forever()).valid());
    EXPECT_TRUE(Log::Contains("inactive", LogLevel::Warning));

    obj->SetActive(true);
    seq->StartCoroutine(seq->Forever());
    scene.Destroy(obj);  // frees the component; its sequence must never run again
    driver.Frames(3);
}

// What the front end reads to sleep while nothing happens, and what it must wake for.
struct Animating : Component {
    bool on = false;
    void Update() override {
        if (on) {
            KeepFramesComing();
        }
    }
};

TEST(IdleWake, EarliestTimedCallWaitOrFrameRequest) {
    Scene scene;
    SceneDriver driver(scene, 0.1f);
    GameObject* object = scene.CreateObject("W");
    auto* anim = object->AddComponent<Animating>();
    auto* seq = object->AddComponent<Sequencer>();
    driver.Frames(1);
    EXPECT_FALSE(scene.SecondsUntilWake().has_value());  // only input can change anything

    anim->Invoke("Tick", 2.0f, [] {});
    ASSERT_TRUE(scene.SecondsUntilWake().has_value());
    EXPECT_NEAR(*scene.SecondsUntilWake(), 2.0, 1e-4);
    seq->StartCoroutine(seq->Child());  // waits 0.5 s
    EXPECT_NEAR(*scene.SecondsUntilWake(), 0.5, 1e-4);
    anim->on = true;
    driver.Frames(1);
    EXPECT_EQ(*scene.SecondsUntilWake(), 0.0);
    anim->on = false;
    driver.Frames(1);
    EXPECT_NEAR(*scene.SecondsUntilWake(), 0.3, 1e-4);
    seq->StartCoroutine(seq->Forever());  // a sequence stepping every frame
    EXPECT_EQ(*scene.SecondsUntilWake(), 0.0);
}

TEST(IdleWake, ASleepPassesOnTheClockButStepsOneFrame) {
    Scene scene;
    Host* host = scene.CreateObject("H")->AddComponent<Host>();
    int fired = 0;
    host->InvokeRepeating("Second", 1.0f, 1.0f, [&] { ++fired; });
    scene.RunFrame(1.0f / 60);
    const double before = Time::time();
    // The front end slept until the call was due, then runs one short frame.
    scene.BeginFrame(1.0f / 60, *scene.SecondsUntilWake());
    scene.Update();
    scene.EndFrame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    EXPECT_NEAR(Time::time() - before, 1.0, 1e-3);
    EXPECT_EQ(fired, 1);
}

TEST(Events, HandlersMayUnsubscribeWhileRaised) {
    Event<int> changed;
    std::vector<int> seen;
    Event<int>::Id second = 0;
    changed.Subscribe([&](int v) {
        seen.push_back(v);
        changed.Unsubscribe(second);
    });
    second = changed.Subscribe([&](int v) { seen.push_back(v * 100); });
    changed.Invoke(1);
    changed.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
