#pragma once

#include <coroutine>
#include <functional>

#include "platform/task.h"

namespace platform {

class Component;

enum class CoroutineWait { Running, NextFrame, Seconds, EndOfFrame, Until, Done };

// Book-keeping of one started sequence (the root and whichever child is running now).
struct CoroutineState {
    int id = 0;
    Component* owner = nullptr;
    Task root;
    std::coroutine_handle<> leaf;
    CoroutineWait wait = CoroutineWait::Running;
    double waitSeconds = 0.0;  // of a wait for seconds, as asked
    double resumeAt = 0.0;     // its end on the sequences' clock
    long long suspendedFrame = 0;
    std::function<bool()> until;
    bool stopped = false;
    bool running = false;
};

}  // namespace platform
