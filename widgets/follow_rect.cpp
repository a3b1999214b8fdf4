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
    Cover(*self, world);
}

void FollowRect::Cover(platform::GameObject& object, platform::RectF world) {
    platform::GameObject* parent = object.parent();
    if (parent == nullptr) {
        return;
    }
    const platform::Affine2D toParent = parent->LocalToWorld().Inverse();
    const platform::Vec2 a = toParent.Apply(world.Min());
    const platform::Vec2 b = toParent.Apply(world.Max());
    // Anchored at the parent's centre, whose place is the centre of its local rectangle.
    const platform::Vec2 parentCentre = parent->LocalRect().Center();
    const platform::Vec2 centre{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    object.rect.Place({0.5f, 0.5f}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
                      {centre.x - parentCentre.x, centre.y - parentCentre.y}, {0.5f, 0.5f});
    object.rect.localScale = {1.0f, 1.0f, 1.0f};
    object.rect.rotation = 0.0f;
}
