#pragma once

namespace platform {
class Scene;
}

namespace frontend {

// A small stand-in scene for builds that do not have the game's scene builder: a board with
// given digits, notes and box lines, a selectable cell, a number pad and icon buttons. It
// exercises every kind of drawing and plays with the mouse and the keyboard (arrows, 1-9,
// Backspace, N for notes), so the front end can be checked on its own.
class DemoScene {
public:
    static void Build(platform::Scene& scene);
};

}  // namespace frontend
