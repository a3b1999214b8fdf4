#pragma once

#include <string>
#include <vector>

#include "widgets/character_locations.h"

namespace platform {
class GameObject;
}

// One avatar of a screen: the object carrying its skeleton and the poses it may play.
struct SpineAvatars {
    std::string avatar_name;
    CharacterLocations characterLocations = CharacterLocations::MainMenu;
    platform::GameObject* avatar_1_animation = nullptr;  // has a SkeletonGraphic
    std::vector<std::string> avatar_1_animationNames;
    float nextAnimTrasitionTime = 2.0f;  // seconds before the idle pose
};
