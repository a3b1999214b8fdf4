#pragma once

#include "platform/component.h"

namespace platform {
class GameObject;
}

// The daily puzzle screen (screen 1): today's puzzle and its reward.
class DailyPuzzleScreen : public platform::Component {
public:
    platform::GameObject* rewardTXT = nullptr;
    platform::GameObject* dateTXT = nullptr;  // layout: today's date

    // The play button.
    void PlayDailyButtonClick();

    void OnEnable() override;
};
