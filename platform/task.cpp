#include "platform/task.h"

#include <exception>
#include <string>

#include "platform/coroutine_state.h"
#include "platform/log.h"

namespace platform {
namespace {

void Suspend(Task::Handle h, CoroutineWait wait) {
    CoroutineState* s = h.promise().state;
    if (s == nullptr) {
        return;
    }
    s->leaf = h;
    s->wait = wait;
}

}  // namespace

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Step sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("Step sequence failed with an unknown error");
    }
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (h.promise().continuation) {
        return h.promise().continuation;
    }
    if (CoroutineState* s = h.promise().state) {
        s->wait = CoroutineWait::Done;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
    handle_.promise().continuation = parent;
    handle_.promise().state = parent.promise().state;
    return handle_;
}

void WaitForSeconds::await_suspend(Task::Handle h) const noexcept {
    Suspend(h, CoroutineWait::Seconds);
    if (CoroutineState* s = h.promise().state) {
        s->waitSeconds = static_cast<double>(seconds);
    }
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    Suspend(h, CoroutineWait::NextFrame);
}

void EndOfFrame::await_suspend(Task::Handle h) const noexcept {
    Suspend(h, CoroutineWait::EndOfFrame);
}

void WaitUntil::await_suspend(Task::Handle h) const {
    Suspend(h, CoroutineWait::Until);
    if (CoroutineState* s = h.promise().state) {
        s->until = condition;
    }
}

}  // namespace platform
