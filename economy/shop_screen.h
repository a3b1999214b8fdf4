#pragma once

#include "platform/component.h"

// The shop screen (screen 9); what it sells and the buying belong to the shop controller.
class ShopScreen : public platform::Component {
public:
    void OnEnable() override;
    // A video for the section's reward; this computer has none to show.
    void WatchVideo_ButtonClick();
};
