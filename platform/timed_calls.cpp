#include "platform/timed_calls.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr double kTimeEpsilon = 1e-5;
constexpr int kMaxCatchUp = 8;  // repeating calls run at most this often per frame

}  // namespace

void TimedCalls::Add(Component* owner, const std::string& name, float delay, float rate,
                     std::function<void()> call) {
    calls_.push_back(
        Call{nextId_++, owner, name, clock_() + std::max(0.0f, delay), rate, std::move(call)});
}

void TimedCalls::Cancel(Component* owner, const std::string* name) {
    for (Call& t : calls_) {
        if (t.owner == owner && (name == nullptr || t.name == *name)) {
            t.cancelled = true;
        }
    }
    if (!running_) {
        std::erase_if(calls_, [](const Call& t) { return t.cancelled; });
    }
}

bool TimedCalls::Has(const Component* owner, const std::string* name) const {
    for (const Call& t : calls_) {
        if (!t.cancelled && t.owner == owner && (name == nullptr || t.name == *name)) {
            return true;
        }
    }
    return false;
}

void TimedCalls::Forget(const Component* owner) {
    for (Call& t : calls_) {
        if (t.owner == owner) {
            t.cancelled = true;
            t.owner = nullptr;
        }
    }
}

void TimedCalls::Run() {
    running_ = true;
    const double now = clock_() + kTimeEpsilon;
    for (int round = 0; round < kMaxCatchUp; ++round) {
        std::vector<std::pair<double, int>> due;
        for (const Call& t : calls_) {
            if (!t.cancelled && t.due <= now) {
                due.emplace_back(t.due, t.id);
            }
        }
        if (due.empty()) {
            break;
        }
        std::stable_sort(due.begin(), due.end());
        for (const auto& entry : due) {
            // A named copy: clang 14 cannot capture a structured binding.
            const auto id = entry.second;
            auto it = std::find_if(calls_.begin(), calls_.end(),
                                   [id](const Call& t) { return t.id == id; });
            if (it == calls_.end() || it->cancelled) {
                continue;
            }
            std::function<void()> call = it->call;  // the call may cancel or re-add itself
            if (it->rate > 0.0f) {
                it->due += it->rate;
            } else {
                it->cancelled = true;
            }
            if (call) {
                call();
            }
        }
    }
    running_ = false;
    std::erase_if(calls_, [](const Call& t) { return t.cancelled; });
}

std::optional<double> TimedCalls::SecondsUntilNext() const {
    std::optional<double> next;
    const double now = clock_();
    for (const Call& t : calls_) {
        if (!t.cancelled) {
            const double seconds = std::max(0.0, t.due - now);
            if (!next || seconds < *next) {
                next = seconds;
            }
        }
    }
    return next;
}

}  // namespace platform
