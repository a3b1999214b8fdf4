#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/coroutine_state.h"
#include "platform/task.h"

namespace platform {

class Component;

// The running step sequences, each owned by a component. A wait for seconds reads the clock it
// is given and a wait for the next frame the frame counter it is given, so a test can drive
// both by hand.
class StepSequences {
public:
    StepSequences(std::function<double()> clock, std::function<long long()> frame)
        : clock_(std::move(clock)), frame_(std::move(frame)) {}
    ~StepSequences() { Clear(); }
    StepSequences(const StepSequences&) = delete;
    StepSequences& operator=(const StepSequences&) = delete;

    // Runs `task` at once up to its first wait.
    Coroutine Start(Component* owner, Task task);
    // The sequence `id` (of `owner`, unless it is null).
    void Stop(Component* owner, int id);
    void StopAll(Component* owner);
    // Every sequence, of whatever owner; a running one ends at its next wait.
    void StopEvery();
    bool IsRunning(int id) const;
    // The owner is going: its sequences never resume.
    void Forget(const Component* owner);
    // Drops every sequence (their frames may refer to components about to go).
    void Clear();

    // Resumes the sequences whose wait is over: the end-of-frame waits when `endOfFrame`, else
    // the waits for a later frame, for seconds, and for a condition.
    void Run(bool endOfFrame);
    // Removes the finished and stopped sequences that are not running.
    void Sweep();
    // Seconds from now until a sequence needs a frame: 0 for the next frame or the end of this
    // one, a short poll for a condition, nullopt when none waits.
    std::optional<double> SecondsUntilWake() const;

private:
    void Resume(CoroutineState& state);

    std::function<double()> clock_;
    std::function<long long()> frame_;
    std::vector<std::unique_ptr<CoroutineState>> sequences_;
    int nextId_ = 1;
};

}  // namespace platform
