#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/event.h"

// Keeps the diamond balance (Constants::ballance) in the settings store, adds and takes
// diamonds, and counts the shown number towards the balance a step at a time.
class BallanceController : public platform::Component {
public:
    static constexpr std::string_view kBallanceKey = "Ballance";
    static constexpr float kLoadDelay = 4.0f;

    static inline BallanceController* _instance = nullptr;

    int currentlyShownBallance = 0;
    float stepsBallance = 0.0f;  // game time of the last counting step
    platform::Event<> ballanceChanged;

    // Negative amounts are refused (logged); the sum stops at the largest int.
    void IncreaseBallance(int amount);
    // Negative amounts are refused (logged); the balance never goes below 0.
    void DecreaseBallance(int amount);
    bool HasEnoughBallance(int amount) const;

    // Reads the stored balance now (the timed call does this 4 s after the start).
    void LoadBallance();
    bool IsLoaded() const { return loaded_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SaveBallance();
    void EnsureLoaded();
    static int Step(int difference);

    bool loaded_ = false;
};
