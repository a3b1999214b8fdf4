#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "widgets/skeleton_animation.h"
#include "widgets/skeleton_part.h"

namespace platform {
class GameObject;
}

// A small 2-D skeletal animation player: a few parts (child objects) moved by named
// animations. The game sets the starting animation and whether it loops, then re-initialises
// the graphic, which puts every part back to rest and plays that animation from its start.
class SkeletonGraphic : public platform::Component {
public:
    // Poses are applied at most this often: the sway reads the same, and every frame between
    // two poses is one the screen need not redraw.
    static constexpr float kPoseInterval = 1.0f / 30.0f;

    std::vector<SkeletonPart> parts;
    std::vector<SkeletonAnimation> animations;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1.0f;

    // Adds `object` as a part resting where it stands now; returns its index.
    int AddPart(std::string name, platform::GameObject* object);
    const SkeletonAnimation* FindAnimation(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }

    // Rest pose, then the starting animation from time 0. An unknown name is logged and the
    // skeleton stays at rest.
    void Initialize();

    const std::string& currentAnimation() const { return current_; }
    bool loop() const { return loop_; }
    float animationTime() const { return time_; }
    // A non-looping animation that reached its end (it holds its last pose).
    bool IsComplete() const;
    int initializeCount() const { return initializeCount_; }

    void Start() override;
    void Update() override;

private:
    void ApplyRestPose();
    void ApplyPose(float time);

    std::string current_;
    const SkeletonAnimation* Playing() const;

    int playing_ = -1;  // index in animations
    bool loop_ = true;
    float time_ = 0.0f;
    float sincePose_ = 0.0f;
    bool initialized_ = false;
    int initializeCount_ = 0;
};
