#pragma once

#include <filesystem>

#include "platform/network_status.h"

namespace frontend {

// Whether the machine has a way out, decided without sending anything: a default route in
// the kernel's routing table, or else a network interface other than loopback that is up.
// A file named "offline" in the player's data folder forces "no network" (for tests and for
// players who want the online buttons to stay quiet).
class DesktopNetworkStatus final : public platform::NetworkStatus {
public:
    DesktopNetworkStatus(std::filesystem::path offlineFlag,
                         std::filesystem::path routeTable = "/proc/net/route",
                         std::filesystem::path interfaces = "/sys/class/net");
    bool IsReachable() const override;

    // True when the route table text (the /proc/net/route format) has a default route.
    static bool HasDefaultRoute(const std::string& routeTable);

private:
    std::filesystem::path offlineFlag_;
    std::filesystem::path routeTable_;
    std::filesystem::path interfaces_;
};

}  // namespace frontend
