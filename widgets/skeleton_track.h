#pragma once

#include <vector>

#include "widgets/skeleton_key.h"

// The keys of one part in one animation, in time order.
struct SkeletonTrack {
    int part = 0;  // index in SkeletonGraphic::parts
    std::vector<SkeletonKey> keys;

    // The pose at `time`: held at the first and last key, eased between neighbours.
    SkeletonKey Sample(float time) const;
};
