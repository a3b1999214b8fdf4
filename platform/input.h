#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"
#include "platform/key_code.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // reference-canvas units
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Input state of the current frame, in reference-canvas units (y up). The front end (or a
// test) writes it before the frame; per-frame edges are cleared at the frame's end.
class Input {
public:
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static Touch GetTouch(int index);
    static Vec2 mousePosition() { return mousePosition_; }
    static Vec2 mouseScrollDelta() { return mouseScrollDelta_; }
    static bool GetMouseButton(int button);
    static bool GetKey(KeyCode key) { return held_[Index(key)]; }
    static bool GetKeyDown(KeyCode key) { return down_[Index(key)]; }
    static bool GetKeyUp(KeyCode key) { return up_[Index(key)]; }

    // Writer side.
    static void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    static void SetMousePosition(Vec2 p) { mousePosition_ = p; }
    static void AddScroll(Vec2 delta) { mouseScrollDelta_ += delta; }
    static void SetMouseButton(int button, bool pressed);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void EndFrame();  // clears the per-frame edges and the wheel
    static void Reset();

private:
    static int Index(KeyCode key) { return static_cast<int>(key); }
    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    static inline std::vector<Touch> touches_;
    static inline Vec2 mousePosition_;
    static inline Vec2 mouseScrollDelta_;
    static inline std::array<bool, 3> mouseButtons_{};
    static inline std::array<bool, kKeys> held_{};
    static inline std::array<bool, kKeys> down_{};
    static inline std::array<bool, kKeys> up_{};
};

}  // namespace platform
