#pragma once

#include <cstdint>
#include <random>

#include "platform/random_source.h"

namespace platform {

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 12345) : engine_(seed) {}
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    void Reseed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
