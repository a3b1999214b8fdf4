#include "widgets/skeleton_graphic.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

int SkeletonGraphic::AddPart(std::string name, platform::GameObject* object) {
    SkeletonPart part;
    part.name = std::move(name);
    part.object = object;
    if (object != nullptr) {
        part.restPosition = object->rect.anchoredPosition;
        part.restRotation = object->rect.rotation;
        part.restScale = object->rect.localScale;
    }
    parts.push_back(std::move(part));
    return static_cast<int>(parts.size()) - 1;
}

const SkeletonAnimation* SkeletonGraphic::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimation& animation : animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

void SkeletonGraphic::Initialize() {
    initialized_ = true;
    ++initializeCount_;
    ApplyRestPose();
    time_ = 0.0f;
    loop_ = startingLoop;
    playing_ = -1;
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].name == startingAnimation) {
            playing_ = static_cast<int>(i);
            break;
        }
    }
    current_ = playing_ >= 0 ? startingAnimation : std::string();
    if (playing_ < 0) {
        if (!startingAnimation.empty()) {
            platform::Log::Error("SkeletonGraphic: no animation named " + startingAnimation);
        }
        return;
    }
    ApplyPose(0.0f);
}

const SkeletonAnimation* SkeletonGraphic::Playing() const {
    if (playing_ < 0 || playing_ >= static_cast<int>(animations.size())) {
        return nullptr;
    }
    return &animations[static_cast<size_t>(playing_)];
}

bool SkeletonGraphic::IsComplete() const {
    const SkeletonAnimation* playing = Playing();
    return playing != nullptr && !loop_ && time_ >= playing->duration;
}

void SkeletonGraphic::Start() {
    if (!initialized_) {
        Initialize();
    }
}

void SkeletonGraphic::Update() {
    const SkeletonAnimation* playing = Playing();
    if (playing == nullptr) {
        return;
    }
    const float duration = playing->duration;
    const float before = time_;
    time_ += platform::Time::deltaTime() * timeScale;
    if (duration <= 0.0f) {
        time_ = 0.0f;
    } else if (loop_) {
        time_ = std::fmod(time_, duration);
    } else if (time_ > duration) {
        time_ = duration;
    }
    const bool moving = time_ != before;
    if (moving) {
        KeepFramesComing();
    }
    sincePose_ += platform::Time::deltaTime();
    // The last pose of a finished animation is always shown.
    if (sincePose_ + 0.002f >= kPoseInterval || (!moving && !loop_)) {
        sincePose_ = 0.0f;
        ApplyPose(time_);
    }
}

void SkeletonGraphic::ApplyRestPose() {
    for (SkeletonPart& part : parts) {
        if (part.object == nullptr) {
            continue;
        }
        part.object->rect.anchoredPosition = part.restPosition;
        part.object->rect.rotation = part.restRotation;
        part.object->rect.localScale = part.restScale;
    }
}

void SkeletonGraphic::ApplyPose(float time) {
    const SkeletonAnimation* playing = Playing();
    if (playing == nullptr) {
        return;
    }
    for (const SkeletonTrack& track : playing->tracks) {
        if (track.part < 0 || track.part >= static_cast<int>(parts.size())) {
            continue;
        }
        SkeletonPart& part = parts[static_cast<size_t>(track.part)];
        if (part.object == nullptr) {
            continue;
        }
        const SkeletonKey key = track.Sample(time);
        part.object->rect.anchoredPosition = part.restPosition + key.offset;
        part.object->rect.rotation = part.restRotation + key.rotation;
        part.object->rect.localScale = {part.restScale.x * key.scale.x,
                                        part.restScale.y * key.scale.y, part.restScale.z};
    }
}
