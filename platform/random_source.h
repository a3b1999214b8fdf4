#pragma once

namespace platform {

// Uniform random numbers; behind an interface so tests can script any sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

}  // namespace platform
