#include "frontend/desktop_network_status.h"

#include <fstream>
#include <sstream>
#include <string>

namespace frontend {

DesktopNetworkStatus::DesktopNetworkStatus(std::filesystem::path offlineFlag,
                                           std::filesystem::path routeTable,
                                           std::filesystem::path interfaces)
    : offlineFlag_(std::move(offlineFlag)),
      routeTable_(std::move(routeTable)),
      interfaces_(std::move(interfaces)) {}

bool DesktopNetworkStatus::HasDefaultRoute(const std::string& table) {
    std::istringstream in(table);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (!(fields >> iface >> destination >> gateway >> flags)) {
            continue;
        }
        unsigned long flagBits = std::strtoul(flags.c_str(), nullptr, 16);
        constexpr unsigned long kRouteUp = 0x1;
        if (destination == "00000000" && (flagBits & kRouteUp) != 0 && iface != "lo") {
            return true;
        }
    }
    return false;
}

bool DesktopNetworkStatus::IsReachable() const {
    std::error_code ec;
    if (!offlineFlag_.empty() && std::filesystem::exists(offlineFlag_, ec)) {
        return false;
    }
    if (std::ifstream route(routeTable_); route) {
        std::stringstream text;
        text << route.rdbuf();
        if (HasDefaultRoute(text.str())) {
            return true;
        }
    }
    // IPv6-only machines have no IPv4 default route: an interface that is up will do.
    for (const auto& entry : std::filesystem::directory_iterator(interfaces_, ec)) {
        std::string name = entry.path().filename().string();
        if (name == "lo") {
            continue;
        }
        std::ifstream state(entry.path() / "operstate");
        std::string value;
        if (state >> value && value == "up") {
            return true;
        }
    }
    return false;
}

}  // namespace frontend
