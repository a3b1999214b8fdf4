#pragma once

#include <functional>
#include <string>

#include "frontend/input_mapper.h"
#include "frontend/script.h"

namespace platform {
class Scene;
}

namespace frontend {

// Plays a script into the running game, one step at a time: a key or a click takes two
// frames (down, then up), a wait lets its game time pass, a screenshot is taken once the frame
// is drawn. A step that cannot be carried out (no such object, the file cannot be written)
// fails the run with its line number.
class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };
    // `window`: the window's own pixels rather than the canvas at its reference size.
    using Screenshot =
        std::function<bool(const std::string& path, bool window, std::string* error)>;
    using Resize = std::function<void(int width, int height)>;
    using KeyLookup = std::function<platform::KeyCode(const std::string& name)>;

    ScriptRunner(Script script, KeyLookup keys, Screenshot screenshot, Resize resize = {});

    // In the frame's input phase (after events). deltaSeconds is the frame's time.
    Status BeforeUpdate(platform::Scene& scene, InputMapper& input, float deltaSeconds);
    // After the frame is drawn.
    Status AfterDraw();

    int failedLine() const { return failedLine_; }
    const std::string& error() const { return error_; }

private:
    Status Fail(const ScriptStep& step, std::string message);
    void Release(InputMapper& input);

    Script script_;
    KeyLookup keys_;
    Screenshot screenshot_;
    Resize resize_;
    bool pendingWindowShot_ = false;
    std::size_t next_ = 0;
    int phase_ = 0;  // within the current step
    double remaining_ = 0.0;
    platform::KeyCode heldKey_ = platform::KeyCode::None;
    bool heldCtrl_ = false;
    bool heldShift_ = false;
    bool mouseHeld_ = false;
    platform::Vec2 mousePoint_;
    std::string pendingShot_;
    int pendingShotLine_ = 0;
    int failedLine_ = 0;
    std::string error_;
    Status status_ = Status::Running;
};

}  // namespace frontend
