#pragma once

#include <string_view>

#include "platform/component.h"

// The leaderboards screen. The boards live in the game service of a phone; on this host the
// four difficulty buttons have nothing to open and only note the request.
class LeaderboardsScreen : public platform::Component {
public:
    void EasyLeaderboardButtonClick() { Requested("Easy"); }
    void MediumLeaderboardButtonClick() { Requested("Medium"); }
    void HardLeaderboardButtonClick() { Requested("Hard"); }
    void ExpertLeaderboardButtonClick() { Requested("Expert"); }

private:
    static void Requested(std::string_view board);
};
