#pragma once

#include <string>

#include "platform/component.h"

class BallanceController;

// A label that shows the diamond balance; it follows BallanceController's counting.
class BallanceListener : public platform::Component {
public:
    static constexpr float kGameplaySubscribeDelay = 0.2f;

    bool isGameplayBallance = false;

    // 12345 -> "12K", 2500000 -> "2M", below 1000 plain decimal.
    static std::string Abbreviate(int n);
    // The label's text for `shown` while the real balance is `real`.
    static std::string FormatBallance(int shown, int real);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Show(int value);

    int subscription_ = 0;
    BallanceController* subscribedTo_ = nullptr;
};
