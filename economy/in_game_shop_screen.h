#pragma once

#include "platform/component.h"

// The in-game shop dialog (dialog 14): hint and solution packs over the paused board.
class InGameShopScreen : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override {}
    // A video would reward the player; this computer has none to show.
    void WatchVideo_ButtonClick();
};
