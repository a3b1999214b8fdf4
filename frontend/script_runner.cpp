#include "frontend/script_runner.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace frontend {

using platform::KeyCode;
using platform::Vec2;
using Kind = ScriptStep::Kind;

ScriptRunner::ScriptRunner(Script script, KeyLookup keys, Screenshot screenshot, Resize resize)
    : script_(std::move(script)),
      keys_(std::move(keys)),
      screenshot_(std::move(screenshot)),
      resize_(std::move(resize)) {}

ScriptRunner::Status ScriptRunner::Fail(const ScriptStep& step, std::string message) {
    failedLine_ = step.line;
    error_ = std::move(message);
    status_ = Status::Failed;
    return status_;
}

void ScriptRunner::Release(InputMapper& input) {
    if (heldKey_ != KeyCode::None) {
        input.Key(heldKey_, false);
        heldKey_ = KeyCode::None;
    }
    if (heldCtrl_) {
        input.Key(KeyCode::LeftControl, false);
        heldCtrl_ = false;
    }
    if (heldShift_) {
        input.Key(KeyCode::LeftShift, false);
        heldShift_ = false;
    }
    if (mouseHeld_) {
        input.MouseButton(0, false, mousePoint_);
        mouseHeld_ = false;
    }
}

ScriptRunner::Status ScriptRunner::BeforeUpdate(platform::Scene& scene, InputMapper& input,
                                                float deltaSeconds) {
    if (status_ != Status::Running) {
        return status_;
    }
    const auto& steps = script_.steps();
    while (next_ < steps.size()) {
        const ScriptStep& step = steps[next_];
        switch (step.kind) {
            case Kind::Wait:
                if (phase_ == 0) {
                    remaining_ = step.seconds;
                    phase_ = 1;
                }
                if (remaining_ > 1e-6) {
                    remaining_ -= deltaSeconds;
                    return status_;
                }
                break;
            case Kind::Key:
                if (phase_ == 0) {
                    KeyCode key = keys_ ? keys_(step.keyName) : KeyCode::None;
                    if (step.ctrl) {
                        input.Key(KeyCode::LeftControl, true);
                        heldCtrl_ = true;
                    }
                    if (step.shift) {
                        input.Key(KeyCode::LeftShift, true);
                        heldShift_ = true;
                    }
                    input.Key(key, true);
                    heldKey_ = key;
                    phase_ = 1;
                    return status_;
                }
                Release(input);
                ++next_;
                phase_ = 0;
                return status_;
            case Kind::Click:
            case Kind::Tap:
                if (phase_ == 0) {
                    Vec2 point;
                    if (step.kind == Kind::Click) {
                        point = {step.point.x, scene.canvasSize().y - step.point.y};
                    } else {
                        platform::GameObject* object = scene.Find(step.object);
                        if (object == nullptr) {
                            return Fail(step, "no active object named \"" +
                                                  Script::Echo(step.object) + "\"");
                        }
                        point = object->WorldCenter();
                    }
                    input.MouseMove(point);
                    input.MouseButton(0, true, point);
                    mouseHeld_ = true;
                    mousePoint_ = point;
                    phase_ = 1;
                    return status_;
                }
                Release(input);
                ++next_;
                phase_ = 0;
                return status_;
            case Kind::Window:
                if (resize_) {
                    resize_(step.width, step.height);
                }
                ++next_;
                phase_ = 0;
                return status_;
            case Kind::Screenshot:
            case Kind::WindowShot:
                pendingWindowShot_ = step.kind == Kind::WindowShot;
                pendingShot_ = step.path;
                pendingShotLine_ = step.line;
                ++next_;
                phase_ = 0;
                return status_;
            case Kind::Quit:
                Release(input);
                status_ = Status::Finished;
                return status_;
        }
        ++next_;
        phase_ = 0;
    }
    Release(input);
    status_ = Status::Finished;
    return status_;
}

ScriptRunner::Status ScriptRunner::AfterDraw() {
    if (pendingShot_.empty()) {
        return status_;
    }
    std::string path;
    path.swap(pendingShot_);
    std::string why;
    if (!screenshot_ || !screenshot_(path, pendingWindowShot_, &why)) {
        failedLine_ = pendingShotLine_;
        error_ = "screenshot " + Script::Echo(path) + " failed: " + why;
        status_ = Status::Failed;
    }
    return status_;
}

}  // namespace frontend
