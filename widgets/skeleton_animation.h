#pragma once

#include <string>
#include <vector>

#include "widgets/skeleton_track.h"

// A named motion over some of a skeleton's parts; parts without a track keep their rest pose.
struct SkeletonAnimation {
    std::string name;
    float duration = 1.0f;  // seconds
    std::vector<SkeletonTrack> tracks;
};
