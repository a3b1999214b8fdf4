#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Component;

// Calls by name, each owned by a component: once after a delay or repeating at a rate. Times
// are read from the clock it is given (seconds), so a test can drive it by hand.
class TimedCalls {
public:
    explicit TimedCalls(std::function<double()> clock) : clock_(std::move(clock)) {}

    void Add(Component* owner, const std::string& name, float delay, float rate,
             std::function<void()> call);
    // Every call of `owner` under `name`, or all of its calls when `name` is null.
    void Cancel(Component* owner, const std::string* name);
    bool Has(const Component* owner, const std::string* name) const;
    // The owner is going: its calls never run.
    void Forget(const Component* owner);
    void Clear() { calls_.clear(); }

    // Runs every due call in due order; a repeating call that fell behind catches up a few
    // times at most. A call may add or cancel calls, itself included.
    void Run();
    // Seconds from now until the earliest pending call, or nullopt when none is pending.
    std::optional<double> SecondsUntilNext() const;

private:
    struct Call {
        int id;
        Component* owner;
        std::string name;
        double due;
        float rate;  // <= 0: once
        std::function<void()> call;
        bool cancelled = false;
    };

    std::function<double()> clock_;
    std::vector<Call> calls_;
    int nextId_ = 1;
    bool running_ = false;
};

}  // namespace platform
