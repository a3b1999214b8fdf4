#include "platform/step_sequences.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double kTimeEpsilon = 1e-5;
// A condition is polled now and then: what it waits for may be time.
constexpr double kUntilPoll = 0.1;

}  // namespace

Coroutine StepSequences::Start(Component* owner, Task task) {
    if (!task.valid() || task.done()) {
        return {};
    }
    auto state = std::make_unique<CoroutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->root = std::move(task);
    state->root.handle().promise().state = state.get();
    state->leaf = state->root.handle();
    CoroutineState* raw = state.get();
    sequences_.push_back(std::move(state));
    Resume(*raw);
    return {raw->id};
}

void StepSequences::Resume(CoroutineState& state) {
    state.running = true;
    state.wait = CoroutineWait::Running;
    state.leaf.resume();
    state.running = false;
    if (state.wait == CoroutineWait::Running) {
        // Suspended on a foreign awaitable: treat as a wait for the next frame.
        state.wait = CoroutineWait::NextFrame;
    }
    state.suspendedFrame = frame_();
    if (state.wait == CoroutineWait::Seconds) {
        state.resumeAt = clock_() + state.waitSeconds;
    }
}

void StepSequences::Run(bool endOfFrame) {
    const long long frame = frame_();
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
        CoroutineState& s = *sequences_[i];
        if (s.stopped || s.running || s.wait == CoroutineWait::Done) {
            continue;
        }
        bool ready = false;
        if (endOfFrame) {
            ready = s.wait == CoroutineWait::EndOfFrame;
        } else if (s.suspendedFrame < frame) {
            switch (s.wait) {
                case CoroutineWait::NextFrame:
                    ready = true;
                    break;
                case CoroutineWait::Seconds:
                    ready = clock_() + kTimeEpsilon >= s.resumeAt;
                    break;
                case CoroutineWait::Until:
                    ready = !s.until || s.until();
                    break;
                default:
                    break;
            }
        }
        if (ready) {
            Resume(s);
        }
    }
}

void StepSequences::Sweep() {
    std::erase_if(sequences_, [](const std::unique_ptr<CoroutineState>& s) {
        return !s->running && (s->stopped || s->wait == CoroutineWait::Done);
    });
}

void StepSequences::Stop(Component* owner, int id) {
    for (auto& c : sequences_) {
        if (c->id == id && (owner == nullptr || c->owner == owner)) {
            c->stopped = true;
        }
    }
}

void StepSequences::StopAll(Component* owner) {
    for (auto& c : sequences_) {
        if (c->owner == owner) {
            c->stopped = true;
        }
    }
}

void StepSequences::StopEvery() {
    for (auto& c : sequences_) {
        c->stopped = true;
    }
}

bool StepSequences::IsRunning(int id) const {
    for (const auto& c : sequences_) {
        if (c->id == id) {
            return !c->stopped && c->wait != CoroutineWait::Done;
        }
    }
    return false;
}

void StepSequences::Forget(const Component* owner) {
    for (auto& c : sequences_) {
        if (c->owner == owner) {
            c->stopped = true;
            c->owner = nullptr;
        }
    }
}

void StepSequences::Clear() {
    for (auto& c : sequences_) {
        c->stopped = true;
    }
    sequences_.clear();
}

std::optional<double> StepSequences::SecondsUntilWake() const {
    std::optional<double> wake;
    auto earliest = [&wake](double seconds) {
        seconds = std::max(0.0, seconds);
        if (!wake || seconds < *wake) {
            wake = seconds;
        }
    };
    const double now = clock_();
    for (const auto& state : sequences_) {
        const CoroutineState& s = *state;
        if (s.stopped || s.wait == CoroutineWait::Done) {
            continue;
        }
        switch (s.wait) {
            case CoroutineWait::Seconds:
                earliest(s.resumeAt - now);
                break;
            case CoroutineWait::Until:
                earliest(kUntilPoll);
                break;
            default:
                return 0.0;
        }
    }
    return wake;
}

}  // namespace platform
