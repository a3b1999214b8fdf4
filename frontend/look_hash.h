#pragma once

#include <cstdint>

namespace platform {
class GameObject;
}

namespace frontend {

// Everything of the object itself that changes how it or its subtree is drawn (placement,
// image, label, opacity), hashed; its turn left out when the caller turns it itself.
std::uint64_t LookHash(const platform::GameObject& o, int siblingIndex, bool withRotation = true);

// Folds a value into a running hash.
std::uint64_t MixHash(std::uint64_t h, std::uint64_t v);

}  // namespace frontend
