#include "widgets/spine_animation_controller.h"

#include <string>
#include <utility>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/services.h"
#include "widgets/skeleton_graphic.h"

namespace {

const std::string kIdleCall = "SetIdleAnimation";

}  // namespace

void SpineAnimationController::AddAvatar(platform::GameObject* object, CharacterLocations where,
                                         std::vector<std::string> poses, float idleAfter) {
    SpineAvatars avatar;
    avatar.avatar_name = object->name;
    avatar.characterLocations = where;
    avatar.avatar_1_animation = object;
    avatar.avatar_1_animationNames = std::move(poses);
    avatar.nextAnimTrasitionTime = idleAfter;
    spineAvatars.push_back(std::move(avatar));
}

void SpineAnimationController::Awake() {
    platform::PublishInstance(instance, this);
}

void SpineAnimationController::OnDestroy() {
    platform::WithdrawInstance(instance, this);
}

void SpineAnimationController::DelayAnimationWhileScreenLoads(CharacterLocations location) {
    int found = -1;
    for (size_t i = 0; i < spineAvatars.size(); ++i) {
        if (spineAvatars[i].characterLocations == location) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (found < 0) {
        return;
    }
    const SpineAvatars& avatar = spineAvatars[static_cast<size_t>(found)];
    SkeletonGraphic* graphic = avatar.avatar_1_animation != nullptr
                                   ? avatar.avatar_1_animation->GetComponent<SkeletonGraphic>()
                                   : nullptr;
    const int n = static_cast<int>(avatar.avatar_1_animationNames.size());
    if (graphic == nullptr || n == 0) {
        platform::Log::Error("SpineAnimationController: avatar " + avatar.avatar_name +
                             " has no skeleton or no poses");
        return;
    }
    skeletonGraphics = graphic;
    std::string starting;
    bool loop = true;
    switch (location) {
        case CharacterLocations::LevelLost:
        case CharacterLocations::LevelWon2:
        case CharacterLocations::LevelWon3:
        case CharacterLocations::DailyCompleted:
            starting = avatar.avatar_1_animationNames[0];
            loop = false;  // plays once, then the idle pose takes over
            currentAvatar = found;
            // Only the newest end screen's avatar settles: a pending switch of an earlier
            // one would cut this pose short.
            CancelInvoke(kIdleCall);
            Invoke(kIdleCall, avatar.nextAnimTrasitionTime, [this] { SetIdleAnimation(); });
            break;
        case CharacterLocations::MainMenu:
            if (currentAnimation > 2 || currentAnimation >= n || currentAnimation < 0) {
                currentAnimation = 0;
            }
            starting = avatar.avatar_1_animationNames[static_cast<size_t>(currentAnimation)];
            platform::Log::Debug("<color=blue>Play spine animation -- " +
                                 std::to_string(currentAnimation) + " -- name: " + starting +
                                 "</color>");
            ++currentAnimation;
            break;
        default:
            starting = avatar.avatar_1_animationNames[static_cast<size_t>(
                platform::Services::random().Range(0, n))];
            break;
    }
    graphic->startingAnimation = starting;
    graphic->startingLoop = loop;
    graphic->Initialize();
}

void SpineAnimationController::SetIdleAnimation() {
    if (currentAvatar < 0 || currentAvatar >= static_cast<int>(spineAvatars.size())) {
        return;
    }
    const SpineAvatars& avatar = spineAvatars[static_cast<size_t>(currentAvatar)];
    SkeletonGraphic* graphic = avatar.avatar_1_animation != nullptr
                                   ? avatar.avatar_1_animation->GetComponent<SkeletonGraphic>()
                                   : nullptr;
    if (graphic == nullptr || avatar.avatar_1_animationNames.size() < 2) {
        platform::Log::Error("SpineAnimationController: avatar " + avatar.avatar_name +
                             " has no idle pose");
        return;
    }
    graphic->startingAnimation = avatar.avatar_1_animationNames[1];
    graphic->startingLoop = true;
    graphic->Initialize();
}
