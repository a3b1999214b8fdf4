#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/step_sequences.h"
#include "platform/timed_calls.h"

namespace platform {

// The one scene tree and its frame order; the timed calls and step sequences it runs are
// its own TimedCalls and StepSequences, on the game clock.
//
// Frame order (what one frame does, in this order):
//   1. BeginFrame(dt): time advances (frame time, smoothed time, time since start, count).
//   2. Input: the front end (or a test) writes Input and calls PointerDown/Move/Up, which
//      dispatch pointer events at once.
//   3. Update(): Start for components not yet started; Update of every active, enabled
//      component; due timed calls (in due order); step sequences whose wait is over (next
//      frame, seconds, until); LateUpdate; animators; layout groups and size fitters.
//   4. Drawing (the front end reads the tree).
//   5. EndFrame(): end-of-frame waits resume; destroyed objects are removed; input edges
//      (keys released this frame, wheel) are cleared.
// RunFrame(dt) does 1, 3 and 5 for headless use.
class Scene {
public:
    explicit Scene(Vec2 canvasSize = {1080.0f, 1920.0f});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently made and not yet destroyed (game code's "the scene").
    static Scene* Current();

    GameObject* root() const { return root_.get(); }
    Vec2 canvasSize() const { return canvasSize_; }
    // The front end gives a wide window a wide canvas (the height stays).
    void SetCanvasSize(Vec2 size) { canvasSize_ = size; }
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // The first active object with this name, in tree order (inactive subtrees are skipped).
    GameObject* Find(std::string_view name) const;
    // Removed at the end of the frame, after OnDisable and OnDestroy.
    void Destroy(GameObject* object);
    // Destroys everything not marked dontDestroyOnLoad, then builds the new content.
    void Load(const std::function<void(Scene&)>& build);
    // Starts over as at launch: every object (dontDestroyOnLoad ones too) is destroyed now,
    // its OnDestroy run, its timed calls and sequences ended; then `build` makes the new
    // content. Not from inside Update(): the host loop calls it between frames.
    void Reload(const std::function<void(Scene&)>& build);

    void BeginFrame(float deltaSeconds);
    // The first frame after the front end slept for `idleSeconds` (see Time::Advance).
    void BeginFrame(float deltaSeconds, double idleSeconds);
    void Update();
    void EndFrame();
    void RunFrame(float deltaSeconds);

    // Pointer input in canvas units; returns the object that took the event, if any.
    GameObject* PointerDown(Vec2 position, int pointerId = 0);
    void PointerMove(Vec2 position, int pointerId = 0);
    GameObject* PointerUp(Vec2 position, int pointerId = 0);
    // The mouse wheel over a scrolling view moves its content (a notch is kWheelStep canvas
    // units; y > 0 is a notch up). Returns the view that scrolled, if any.
    GameObject* Scroll(Vec2 position, Vec2 wheel);
    static constexpr float kWheelStep = 120.0f;
    // The topmost active raycast target under the point (before handler bubbling).
    GameObject* Raycast(Vec2 position) const;
    // The object whose pointer handlers would receive an event at the point.
    GameObject* PointerTarget(Vec2 position) const;

    // When the scene next needs a frame, in seconds of game time from now, after this frame's
    // Update: 0 when a component asked for frames (Component::KeepFramesComing) or a step
    // sequence waits for the next frame; else the earliest timed call or timed wait;
    // nullopt when only input can change anything.
    std::optional<double> SecondsUntilWake() const;
    void RequestFrame() { frameWanted_ = true; }

    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);
    // The game is closing: every active component hears it once.
    void ApplicationQuit();

    // Scheduling used by components.
    void AddTimedCall(Component* owner, const std::string& name, float delay, float rate,
                      std::function<void()> call);
    void CancelTimedCalls(Component* owner, const std::string* name);
    bool HasTimedCall(const Component* owner, const std::string* name) const;
    Coroutine StartCoroutine(Component* owner, Task task);
    void StopCoroutine(Component* owner, int id);
    void StopCoroutines(Component* owner);
    bool IsCoroutineRunning(int id) const;

private:
    friend class GameObject;
    void Sweep();
    void StartPending(GameObject* object);
    void UpdateTree(GameObject* object, bool late);
    void StepAnimators(GameObject* object);
    void ApplyLayout(GameObject* object);
    void FitSizes(GameObject* object);
    void Broadcast(GameObject* object, const std::function<void(Component&)>& call);
    void DestroyNow(GameObject* object);
    void ForgetComponent(Component* component);
    GameObject* RaycastIn(GameObject* object, Vec2 position) const;
    void ScrollBy(GameObject& view, Vec2 delta);

    Vec2 canvasSize_;
    std::unique_ptr<GameObject> root_;
    TimedCalls timedCalls_;
    StepSequences steps_;
    std::vector<GameObject*> pendingDestroy_;
    bool quitReported_ = false;
    bool frameWanted_ = false;

    struct Press {
        int pointerId;
        GameObject* target;
        GameObject* scrollView;
        Vec2 start;
        Vec2 last;
        bool dragging;
    };
    std::vector<Press> presses_;
    Scene* previous_ = nullptr;
};

// Shorthand for Scene::Current()->Find(name); nullptr when there is no scene.
GameObject* FindObject(std::string_view name);

}  // namespace platform
