#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "widgets/character_locations.h"
#include "widgets/spine_avatars.h"

class SkeletonGraphic;

// Picks the avatar's pose when a screen with an avatar is shown: the main menu walks through
// its poses in turn, the end screens play their first pose and then settle into the idle
// one, the others pick one at random.
class SpineAnimationController : public platform::Component {
public:
    static inline SpineAnimationController* instance = nullptr;

    std::vector<SpineAvatars> spineAvatars;
    std::int32_t currentAnimation = 0;
    std::int32_t currentAvatar = 0;  // index in spineAvatars of the pose waiting for idle
    SkeletonGraphic* skeletonGraphics = nullptr;

    // Adds the avatar on `object` (named after it): its poses on the screens at `where`, and
    // the idle pose `idleAfter` seconds after a pose that settles.
    void AddAvatar(platform::GameObject* object, CharacterLocations where,
                   std::vector<std::string> poses, float idleAfter);

    void DelayAnimationWhileScreenLoads(CharacterLocations avatarLocation);
    void DelayAnimationWhileScreenLoads(int avatarLocation) {
        DelayAnimationWhileScreenLoads(static_cast<CharacterLocations>(avatarLocation));
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void SetIdleAnimation();
};
