#include "platform/scripted_random.h"

#include <algorithm>

namespace platform {

int ScriptedRandom::Next() {
    if (values_.empty()) {
        ++next_;
        return 0;
    }
    return values_[next_++ % values_.size()];
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    int v = Next();
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return std::clamp(v, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    float f = std::clamp(static_cast<float>(Next()) / 1000.0f, 0.0f, 1.0f);
    return minInclusive + (maxInclusive - minInclusive) * f;
}

}  // namespace platform
