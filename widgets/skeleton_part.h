#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {
class GameObject;
}

// A moving part of a skeleton (a bone with its drawing) and the pose it rests in.
struct SkeletonPart {
    std::string name;
    platform::GameObject* object = nullptr;
    platform::Vec2 restPosition{0.0f, 0.0f};
    float restRotation = 0.0f;
    platform::Vec3 restScale{1.0f, 1.0f, 1.0f};
};
