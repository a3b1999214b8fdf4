#pragma once

#include <string>

#include "platform/color.h"

namespace platform {
class GameObject;
}

class SkeletonGraphic;

// The game's mascot: a round-cornered number tile with a face, arms and feet, drawn from
// simple shapes and moved by a SkeletonGraphic. Its poses: "idle", "wave", "jump", "think",
// "dance", "cheer", "sad".
class MascotBuilder {
public:
    static constexpr platform::Color kBody = platform::Color::FromHex(0x3B6FE0);
    static constexpr platform::Color kBodyShade = platform::Color::FromHex(0x2F5BC0);

    // A mascot object of 360 x 440 units under `parent`, with its skeleton on the object
    // itself, resting (nothing plays until a pose is chosen and the graphic initialised).
    static SkeletonGraphic* Build(platform::GameObject* parent, std::string name);

    MascotBuilder() = delete;
};
