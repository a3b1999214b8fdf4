#pragma once

namespace platform {

// Whether the device believes a network route exists (no traffic is sent to find out).
class NetworkStatus {
public:
    virtual ~NetworkStatus() = default;
    virtual bool IsReachable() const = 0;
};

class FixedNetworkStatus final : public NetworkStatus {
public:
    explicit FixedNetworkStatus(bool reachable = false) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }
    void Set(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace platform
