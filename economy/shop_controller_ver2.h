#pragma once

#include "platform/component.h"

namespace platform {
class GameObject;
}

// The shop's video reward of 100 diamonds, whatever section is open.
class ShopControllerVer2 : public platform::Component {
public:
    static inline ShopControllerVer2* _instance = nullptr;

    platform::GameObject* board = nullptr;

    void VideoWatched_RewardUser();

    void Awake() override;
    void OnDestroy() override;
};
