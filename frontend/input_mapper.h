#pragma once

#include <SDL.h>

#include <vector>

#include "frontend/letterbox.h"
#include "platform/key_code.h"

namespace platform {
class Scene;
}

namespace frontend {

// Turns SDL mouse, touch and key events into the engine's input: pointer down, move and up on
// the scene (canvas units, y up), the touch list with positions and deltas, the mouse position
// and buttons, the wheel, and key state. The mouse is pointer 0; fingers are pointers 1, 2, ...
// A key pressed and released between two frames is released one frame later, so the game
// sees it held for a frame (Ctrl+Z typed quickly still reads as Ctrl held with Z).
class InputMapper {
public:
    void SetScene(platform::Scene* scene) { scene_ = scene; }
    void SetView(const Letterbox& view) { view_ = view; }
    const Letterbox& view() const { return view_; }

    // At the start of the input phase: carries out releases held back from the last frame.
    void BeginFrame();
    // True when the event was input (mouse, finger, key, wheel).
    bool HandleEvent(const SDL_Event& event);

    // The same operations in canvas units, for events and for scripted runs.
    void MouseMove(platform::Vec2 canvas);
    void MouseButton(int button, bool down, platform::Vec2 canvas);
    void Wheel(platform::Vec2 delta);
    void FingerDown(SDL_FingerID finger, platform::Vec2 canvas);
    void FingerMove(SDL_FingerID finger, platform::Vec2 canvas);
    void FingerUp(SDL_FingerID finger, platform::Vec2 canvas, bool cancelled = false);
    void Key(platform::KeyCode key, bool down, bool repeat = false);

    static platform::KeyCode MapKey(SDL_Keycode key);
    // A release held back for the next frame: that frame must come without waiting for input.
    bool HasDeferredReleases() const { return !deferredReleases_.empty(); }

private:
    int PointerFor(SDL_FingerID finger, bool create);

    platform::Scene* scene_ = nullptr;
    Letterbox view_;
    std::vector<platform::KeyCode> pressedThisFrame_;
    std::vector<platform::KeyCode> deferredReleases_;
    std::vector<SDL_FingerID> fingers_;  // pointer id = index + 1; 0 marks a free slot
    bool mouseDown_ = false;
};

}  // namespace frontend
