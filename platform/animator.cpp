#include "platform/animator.h"

#include <cmath>

namespace platform {

void Animator::AddState(State state) {
    if (current_.empty()) {
        current_ = state.name;
    }
    states_.push_back(std::move(state));
}

void Animator::AddBoolTransition(const std::string& parameter, bool value,
                                 const std::string& state) {
    transitions_.push_back({parameter, value, false, state});
}

void Animator::AddTriggerTransition(const std::string& parameter, const std::string& state) {
    transitions_.push_back({parameter, true, true, state});
}

void Animator::SetBool(const std::string& name, bool value) {
    bool changed = GetBool(name) != value || !bools_.contains(name);
    bools_[name] = value;
    if (!changed) {
        return;
    }
    for (const Transition& t : transitions_) {
        if (!t.trigger && t.parameter == name && t.value == value) {
            Play(t.state);
            return;
        }
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    for (const Transition& t : transitions_) {
        if (t.trigger && t.parameter == name) {
            Play(t.state);
            return;  // consumed by the transition
        }
    }
    triggers_[name] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return triggers_.contains(name);
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    current_ = state;
    normalizedTime_ = normalizedTime;
}

const Animator::State* Animator::Find(const std::string& name) const {
    for (const State& s : states_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

bool Animator::IsPlaying() const {
    const State* s = Find(current_);
    return s != nullptr && (s->loop || normalizedTime_ < 1.0f);
}

void Animator::Step(GameObject& target, float dt) {
    if (!enabled) {
        return;
    }
    const State* s = Find(current_);
    if (s == nullptr) {
        return;
    }
    float length = s->length > 0.0f ? s->length : 1.0f;
    normalizedTime_ += dt * speed / length;
    if (s->loop) {
        normalizedTime_ -= std::floor(normalizedTime_);
    } else if (normalizedTime_ > 1.0f) {
        normalizedTime_ = 1.0f;
    } else if (normalizedTime_ < 0.0f) {
        normalizedTime_ = 0.0f;
    }
    if (s->apply) {
        s->apply(target, normalizedTime_);
    }
}

}  // namespace platform
