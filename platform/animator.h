#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A small state machine of named, timed animations. Each state applies itself to the object
// from its normalized time (0..1, looping or clamped); parameters (bools, ints, floats,
// triggers) are set by the game, and transitions pick a state when a parameter matches.
class Animator {
public:
    using Apply = std::function<void(GameObject& target, float normalizedTime)>;

    struct State {
        std::string name;
        float length = 1.0f;  // seconds at speed 1
        bool loop = true;
        Apply apply;
    };

    bool enabled = true;
    float speed = 1.0f;

    void AddState(State state);
    // When bool `parameter` becomes `value`, play `state`.
    void AddBoolTransition(const std::string& parameter, bool value, const std::string& state);
    // When trigger `parameter` is set, play `state` (the trigger is consumed).
    void AddTriggerTransition(const std::string& parameter, const std::string& state);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;

    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& currentState() const { return current_; }
    float normalizedTime() const { return normalizedTime_; }
    bool IsPlaying() const;  // a non-looping state that has not reached its end, or any loop

    // Advances the current state by dt (scaled by speed) and applies it. The scene calls this.
    void Step(GameObject& target, float dt);

private:
    const State* Find(const std::string& name) const;
    struct Transition {
        std::string parameter;
        bool value;
        bool trigger;
        std::string state;
    };
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::string current_;
    float normalizedTime_ = 0.0f;
};

}  // namespace platform
