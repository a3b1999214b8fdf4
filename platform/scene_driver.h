#pragma once

#include <string_view>

#include "platform/key_code.h"
#include "platform/scene.h"

namespace platform {

// Drives a scene headless for tests: frames of a fixed step, pointer presses on named
// objects (at their centre, through the real hit test), and key releases.
class SceneDriver {
public:
    explicit SceneDriver(Scene& scene, float frameSeconds = 1.0f / 60.0f)
        : scene_(scene), step_(frameSeconds) {}

    void Frames(int count);
    // Runs whole frames until `seconds` of game time have passed.
    void Seconds(float seconds);
    // Press and release at the centre of the active object `name`. Returns the object that
    // took the event (nullptr if none; e.g. the object is covered or not interactable).
    GameObject* Press(std::string_view name, int pointerId = 0);
    GameObject* Release(std::string_view name, int pointerId = 0);
    // Press, one frame, release, one frame.
    GameObject* Tap(std::string_view name);
    GameObject* PressAt(Vec2 position, int pointerId = 0);
    GameObject* ReleaseAt(Vec2 position, int pointerId = 0);
    GameObject* TapAt(Vec2 position);
    // Holds the key for one frame and releases it in the next (GetKeyUp is true there).
    void Key(KeyCode key);

    Scene& scene() { return scene_; }

private:
    Scene& scene_;
    float step_;
};

}  // namespace platform
