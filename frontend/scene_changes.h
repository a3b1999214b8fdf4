#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/geometry.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace frontend {

// What changed on screen since the last look: each drawn object's placement, image, label and
// opacity (with everything above it that moves or fades it) is hashed, and the canvas area of
// the objects that differ, appeared or went is gathered. A frame with no change need not be
// drawn at all; a frame where only the mascot moves need only redraw the mascot's box.
class SceneChanges {
public:
    // Looks at the scene now; true when anything drawn differs from the last look (the first
    // look always differs).
    bool Look(const platform::Scene& scene);
    // The canvas box (y up) around everything that changed in the last Look; nullopt when
    // the change cannot be bounded (the first look, another canvas size).
    std::optional<platform::RectF> changedArea() const { return area_; }
    // The next look counts everything as changed.
    void Forget();

private:
    struct Entry {
        std::uint64_t hash = 0;
        platform::RectF bounds;
    };
    void Walk(const platform::GameObject& object, const platform::Affine2D& parent,
              platform::Vec2 parentSize, platform::Vec2 parentPivot, bool root,
              std::uint64_t parentHash, int siblingIndex);
    void Add(const platform::RectF& box);

    std::unordered_map<std::uint64_t, Entry> last_;
    std::unordered_map<std::uint64_t, Entry> now_;
    platform::Vec2 canvas_;
    bool known_ = false;
    bool changed_ = false;
    bool bounded_ = true;
    std::optional<platform::RectF> area_;
};

}  // namespace frontend
