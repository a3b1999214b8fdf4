#pragma once

#include <cstddef>
#include <vector>

#include "platform/random_source.h"

namespace platform {

// Returns the scripted integers in order (clamped into the asked range), cycling; floats
// come from the same list as fractions of 1000. For tests that need an exact sequence.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    std::size_t calls() const { return next_; }

private:
    int Next();
    std::vector<int> values_;
    std::size_t next_ = 0;
};

}  // namespace platform
