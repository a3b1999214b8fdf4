#include "screens/leaderboards_screen.h"

#include <string>

#include "platform/log.h"

void LeaderboardsScreen::Requested(std::string_view board) {
    platform::Log::Debug("Leaderboard " + std::string(board) + ": no game service on this host");
}
