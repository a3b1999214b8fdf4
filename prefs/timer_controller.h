#pragma once

#include <string_view>

#include "platform/component.h"

// Keeps the lock of the lucky spin: the moment the next free spin becomes available is stored
// under "SpinnerFinalTime", so the lock survives restarts.
class TimerController : public platform::Component {
public:
    static constexpr std::string_view kSpinnerFinalTimeKey = "SpinnerFinalTime";
    static constexpr std::string_view kSpinAgainShownKey = "SpinAgainAreadyShown";
    static constexpr int kSpinLockSeconds = 4 * 60 * 60;

    static inline TimerController* _instance = nullptr;

    // Seconds left of the spin lock as last computed.
    int spinnerTimeCounter = 0;

    void Awake() override;
    void OnDestroy() override;

    // Starts the 4-hour lock; a running lock is never extended.
    void SaveSpinnerTime();
    // Recomputes spinnerTimeCounter from the stored moment; ends a lock that has run out.
    void LoadSpinnerTime();
    void DeleteSpinnerTime();
    int ReturnSpinnerTime();
};
