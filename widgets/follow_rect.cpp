#include "widgets/follow_rect.h"

#include <cmath>

#include "platform/game_object.h"

void FollowRect::Follow() {
    platform::GameObject* self = gameObject();
    if (target == nullptr && searchRoot != nullptr && !targetName.empty()) {
        target = searchRoot->FindDeep(targetName);
    }
    if (self == nullptr || target == nullptr) {
        return;
    }
    platform::RectF world = target->WorldBounds();
    world.x -= padding;
    world.y -= padding;
    world.width += 2.0f * padding;
    world.height += 2.0f * padding;
    const platform::Affine2D targetToWorld = target->LocalToWorld();
    Cover(*self, world,
          {targetToWorld.ApplyVector({1.0f, 0.0f}).Length(),
           targetToWorld.ApplyVector({0.0f, 1.0f}).Length()});
}

void FollowRect::Cover(platform::GameObject& object, platform::RectF world, platform::Vec2 scale) {
    platform::GameObject* parent = object.parent();
    if (parent == nullptr || scale.x <= 0.0f || scale.y <= 0.0f) {
        return;
    }
    const platform::Affine2D parentToWorld = parent->LocalToWorld();
    const float parentX = parentToWorld.ApplyVector({1.0f, 0.0f}).Length();
    const float parentY = parentToWorld.ApplyVector({0.0f, 1.0f}).Length();
    if (parentX <= 0.0f || parentY <= 0.0f) {
        return;
    }
    const platform::Affine2D toParent = parentToWorld.Inverse();
    const platform::Vec2 a = toParent.Apply(world.Min());
    const platform::Vec2 b = toParent.Apply(world.Max());
    // Anchored at the parent's centre, whose place is the centre of its local rectangle; it
    // scales about its own centre, which stays put.
    const platform::Vec2 parentCentre = parent->LocalRect().Center();
    const platform::Vec2 centre{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    object.rect.Place({0.5f, 0.5f}, {world.width / scale.x, world.height / scale.y},
                      {centre.x - parentCentre.x, centre.y - parentCentre.y}, {0.5f, 0.5f});
    object.rect.localScale = {scale.x / parentX, scale.y / parentY, 1.0f};
    object.rect.rotation = 0.0f;
}
