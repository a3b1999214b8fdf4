#pragma once

namespace platform {

// A component that is the one instance of its class publishes itself in a static field of the
// class while it lives: PublishInstance when it wakes, WithdrawInstance when it is destroyed.
// The field is cleared only while it still names the component going away, so when a newer
// copy has taken over (a scene built again before the old one is gone), the newer one stays.
template <typename T>
void PublishInstance(T*& slot, T* self) {
    slot = self;
}

template <typename T>
void WithdrawInstance(T*& slot, const T* self) {
    if (slot == self) {
        slot = nullptr;
    }
}

}  // namespace platform
