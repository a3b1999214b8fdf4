#pragma once

#include <functional>
#include <string>

#include "platform/task.h"

namespace platform {

class GameObject;
class Scene;

// Behaviour attached to a scene object. Lifecycle, in order: Awake (once, when the object is
// first active), OnEnable (each time it becomes active and enabled), Start (once, before its
// first Update), Update and LateUpdate (every frame while active and enabled), OnDisable,
// OnDestroy (once). OnApplicationPause/Focus reach every active component, and so does
// OnApplicationQuit, once, when the game is closing (before the pause that closing also
// reports; minimizing reports only the pause).
//
// Timed calls run by name in game time, also while the component is disabled; they end when
// it is destroyed. Step sequences stop when the object becomes inactive or is destroyed.
class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Scene* scene() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs `call` once after `delay` seconds. A second Invoke under the same name adds a second
    // pending call beside the first: the name only groups calls for IsInvoking and CancelInvoke.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    // Runs `call` after `delay` seconds, then every `rate` seconds.
    void InvokeRepeating(const std::string& name, float delay, float rate,
                         std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Called from Update while the component changes the screen by itself (an animation, a
    // fill, a fade): the front end then keeps drawing frames instead of sleeping until the
    // next input or timed call. Asks for the next frame only; call it again each frame.
    void KeepFramesComing();

    // Runs the sequence at once up to its first wait. Refused (logged) on an inactive object.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine& coroutine);
    void StopAllCoroutines();
    bool IsRunning(const Coroutine& coroutine) const;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
