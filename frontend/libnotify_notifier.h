#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace frontend {

// The desktop's notifications through libnotify (the freedesktop notification interface on
// the session bus).
class LibnotifyNotifier {
public:
    enum class Outcome { Clicked, Closed, Expired, Failed };

    struct Content {
        std::string title;
        std::string body;
        std::string icon;   // file path or icon name; may be empty
        std::string image;  // the large picture's file path; may be empty
        int urgency = 1;    // 0 low, 1 normal, 2 critical
    };

    // Connects once per process; false (logged once) when there is no session bus or no
    // notification server.
    static bool Available();
    // Shows `content` with a default action, calls `shown` with the server's id, then waits
    // until the player clicks it, it is closed, or `waitSeconds` pass (then it is closed).
    static Outcome ShowAndWait(const Content& content, int waitSeconds,
                               const std::function<void(std::uint32_t serverId)>& shown);
    // Closes a notification the server shows under `serverId` (whoever showed it).
    static bool Close(std::uint32_t serverId);

    LibnotifyNotifier() = delete;
};

}  // namespace frontend
