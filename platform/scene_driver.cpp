#include "platform/scene_driver.h"

#include <cmath>
#include <string>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

void SceneDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        scene_.RunFrame(step_);
    }
}

void SceneDriver::Seconds(float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / step_ - 1e-4f));
    Frames(frames);
}

GameObject* SceneDriver::PressAt(Vec2 position, int pointerId) {
    Input::SetMousePosition(position);
    Input::SetMouseButton(0, true);
    scene_.BeginFrame(step_);
    GameObject* target = scene_.PointerDown(position, pointerId);
    scene_.Update();
    scene_.EndFrame();
    return target;
}

GameObject* SceneDriver::ReleaseAt(Vec2 position, int pointerId) {
    Input::SetMousePosition(position);
    Input::SetMouseButton(0, false);
    scene_.BeginFrame(step_);
    GameObject* target = scene_.PointerUp(position, pointerId);
    scene_.Update();
    scene_.EndFrame();
    return target;
}

GameObject* SceneDriver::Press(std::string_view name, int pointerId) {
    GameObject* object = scene_.Find(name);
    if (object == nullptr) {
        Log::Warning("SceneDriver: no active object named " + std::string(name));
        return nullptr;
    }
    return PressAt(object->WorldCenter(), pointerId);
}

GameObject* SceneDriver::Release(std::string_view name, int pointerId) {
    GameObject* object = scene_.Find(name);
    if (object == nullptr) {
        Log::Warning("SceneDriver: no active object named " + std::string(name));
        return nullptr;
    }
    return ReleaseAt(object->WorldCenter(), pointerId);
}

GameObject* SceneDriver::Tap(std::string_view name) {
    GameObject* object = scene_.Find(name);
    if (object == nullptr) {
        Log::Warning("SceneDriver: no active object named " + std::string(name));
        return nullptr;
    }
    return TapAt(object->WorldCenter());
}

GameObject* SceneDriver::TapAt(Vec2 position) {
    GameObject* down = PressAt(position);
    ReleaseAt(position);
    return down;
}

void SceneDriver::Key(KeyCode key) {
    Input::PressKey(key);
    scene_.RunFrame(step_);
    Input::ReleaseKey(key);
    scene_.RunFrame(step_);
}

}  // namespace platform
