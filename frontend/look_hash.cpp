#include "frontend/look_hash.h"

#include <bit>
#include <string>

#include "platform/canvas_group.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"

namespace frontend {

using platform::Vec2;

namespace {

constexpr std::uint64_t kPrime = 0x100000001b3ull;

void Mix(std::uint64_t& h, std::uint64_t v) {
    h = (h ^ v) * kPrime;
    h ^= h >> 29;
}
void Mix(std::uint64_t& h, float v) {
    Mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
}
void Mix(std::uint64_t& h, const Vec2& v) {
    Mix(h, v.x);
    Mix(h, v.y);
}
void Mix(std::uint64_t& h, const platform::Color& c) {
    Mix(h, c.r);
    Mix(h, c.g);
    Mix(h, c.b);
    Mix(h, c.a);
}
void Mix(std::uint64_t& h, const std::string& s) {
    Mix(h, static_cast<std::uint64_t>(s.size()));
    for (unsigned char c : s) {
        h = (h ^ c) * kPrime;
    }
}

}  // namespace

std::uint64_t LookHash(const platform::GameObject& o, int siblingIndex, bool withRotation) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    Mix(h, o.id());
    Mix(h, static_cast<std::uint64_t>(siblingIndex));
    const platform::RectTransform& r = o.rect;
    Mix(h, r.anchorMin);
    Mix(h, r.anchorMax);
    Mix(h, r.pivot);
    Mix(h, r.anchoredPosition);
    Mix(h, r.sizeDelta);
    Mix(h, r.localScale.x);
    Mix(h, r.localScale.y);
    if (withRotation) {
        Mix(h, r.rotation);
    }
    Mix(h, static_cast<std::uint64_t>(o.clipChildren));
    if (o.canvasGroup) {
        Mix(h, o.canvasGroup->alpha);
    }
    if (const platform::Image* i = o.image.get(); i != nullptr && i->enabled) {
        Mix(h, i->color);
        Mix(h, i->sprite);
        Mix(h, i->cornerRadius);
        Mix(h, i->borderWidth);
        Mix(h, i->borderColor);
        Mix(h, static_cast<std::uint64_t>(i->fillCenter) |
                   static_cast<std::uint64_t>(i->fillMethod) << 1 |
                   static_cast<std::uint64_t>(i->fillOrigin) << 8 |
                   static_cast<std::uint64_t>(i->fillClockwise) << 16 |
                   static_cast<std::uint64_t>(i->preserveAspect) << 17);
        Mix(h, i->fillAmount);
    }
    if (const platform::Text* t = o.text.get(); t != nullptr && t->enabled) {
        Mix(h, t->text);
        Mix(h, t->font);
        Mix(h, t->fontSize);
        Mix(h, t->color);
        Mix(h, static_cast<std::uint64_t>(t->alignment) | static_cast<std::uint64_t>(t->wrap) << 8 |
                   static_cast<std::uint64_t>(t->bestFit) << 9 |
                   static_cast<std::uint64_t>(t->rightToLeft) << 10);
        Mix(h, t->minFontSize);
        Mix(h, t->lineSpacing);
    }
    return h;
}

std::uint64_t MixHash(std::uint64_t h, std::uint64_t v) {
    Mix(h, v);
    return h;
}

}  // namespace frontend
