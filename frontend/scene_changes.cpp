#include "frontend/scene_changes.h"

#include <algorithm>
#include <cmath>

#include "frontend/child_placement.h"
#include "frontend/look_hash.h"
#include "platform/canvas_group.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace frontend {

using platform::Affine2D;
using platform::RectF;
using platform::Vec2;

namespace {

RectF Union(const RectF& a, const RectF& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width);
    const float y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void SceneChanges::Forget() {
    known_ = false;
}

void SceneChanges::Add(const RectF& box) {
    area_ = area_ ? Union(*area_, box) : box;
}

bool SceneChanges::Look(const platform::Scene& scene) {
    now_.clear();
    changed_ = false;
    area_.reset();
    const platform::GameObject* root = scene.root();
    if (root != nullptr) {
        Walk(*root, Affine2D{}, scene.canvasSize(), {0, 0}, true, 0, 0);
    }
    for (const auto& [id, entry] : last_) {
        if (!now_.contains(id)) {
            changed_ = true;
            if (entry.bounds.width > 0.0f) {
                Add(entry.bounds);
            }
        }
    }
    const bool first = !known_ || !(canvas_ == scene.canvasSize());
    if (first) {
        changed_ = true;
        area_.reset();
    }
    known_ = true;
    canvas_ = scene.canvasSize();
    last_.swap(now_);
    return changed_;
}

void SceneChanges::Walk(const platform::GameObject& o, const Affine2D& parent, Vec2 parentSize,
                        Vec2 parentPivot, bool root, std::uint64_t parentHash, int siblingIndex) {
    if (!o.activeSelf() || o.pendingDestroy()) {
        return;
    }
    if (o.canvasGroup && o.canvasGroup->alpha <= 0.002f) {
        return;  // drawn as nothing, like the renderer
    }
    std::uint64_t hash = LookHash(o, siblingIndex);
    hash = MixHash(hash, parentHash);
    // The same placement the renderer works out on its walk down.
    const platform::RectTransform& t = o.rect;
    const ChildPlacement placement = ChildPlacement::Of(t, parentSize, parentPivot, root);
    const Vec2 size = placement.size;
    const Affine2D& local = placement.local;
    const Affine2D m = parent * local;
    const bool drawn = (o.image && o.image->enabled) || (o.text && o.text->enabled);
    if (drawn) {
        const RectF r{-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
        const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                           m.Apply({r.x, r.y + r.height}),
                           m.Apply({r.x + r.width, r.y + r.height})};
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Vec2& p : c) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        // Labels may reach past their box (a long word, an accent), antialiased edges a bit.
        const float margin = o.text ? std::max(8.0f, o.text->fontSize * 0.5f) : 4.0f;
        const RectF box{x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
        now_[o.id()] = Entry{hash, box};
        auto it = last_.find(o.id());
        if (it == last_.end()) {
            changed_ = true;
            Add(box);
        } else if (it->second.hash != hash) {
            changed_ = true;
            Add(box);
            Add(it->second.bounds);
        }
    } else {
        // Not drawn itself, but a change here moves or fades what is under it; and an object
        // that stops being drawn must be found gone.
        now_[o.id()] = Entry{hash, {}};
        auto it = last_.find(o.id());
        if (it == last_.end() || it->second.hash != hash) {
            changed_ = true;
            if (it != last_.end() && it->second.bounds.width > 0.0f) {
                Add(it->second.bounds);
            }
        }
    }
    int index = 0;
    for (const auto& child : o.children()) {
        Walk(*child, m, size, t.pivot, false, hash, index++);
    }
}

}  // namespace frontend
