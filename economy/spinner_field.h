#pragma once

#include "platform/component.h"

namespace platform {
class GameObject;
}

// One of the eight fields of the lucky wheel: its prize kind and amount.
class SpinnerField : public platform::Component {
public:
    platform::GameObject* rewardTXT = nullptr;
    bool diamondsReward = false;
    bool hintsReward = false;
    bool solutionsReward = false;
    int reward = 0;

    // A field must carry one prize kind; one without would leave the wheel's collect stuck.
    bool HasPrizeKind() const { return diamondsReward || hintsReward || solutionsReward; }

    void OnEnable() override;
};
