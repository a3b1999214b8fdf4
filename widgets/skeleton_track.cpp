#include "widgets/skeleton_track.h"

#include <algorithm>

SkeletonKey SkeletonTrack::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front();
    }
    if (time >= keys.back().time) {
        return keys.back();
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SkeletonKey& k) { return t < k.time; });
    const SkeletonKey& b = *next;
    const SkeletonKey& a = *(next - 1);
    const float span = b.time - a.time;
    float c = span > 0.0f ? (time - a.time) / span : 1.0f;
    c = c * c * (3.0f - 2.0f * c);  // soft in and out between keys
    SkeletonKey out;
    out.time = time;
    out.offset = a.offset + (b.offset - a.offset) * c;
    out.rotation = a.rotation + (b.rotation - a.rotation) * c;
    out.scale = a.scale + (b.scale - a.scale) * c;
    return out;
}
