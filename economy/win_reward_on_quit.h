#pragma once

#include "platform/component.h"

// A game closed after its board was solved but before the won screen came up: the win is
// recorded and its reward (the level's, or the daily one with the day marked) is granted
// without the screen, once. The won screens themselves grant what waits on them.
class WinRewardOnQuit : public platform::Component {
public:
    void OnApplicationQuit() override;
};
