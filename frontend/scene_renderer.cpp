#include "frontend/scene_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "frontend/child_placement.h"
#include "frontend/look_hash.h"
#include "frontend/turned_shape_raster.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace frontend {

using platform::Affine2D;
using platform::Color;
using platform::FillMethod;
using platform::GameObject;
using platform::RectF;
using platform::Vec2;

namespace {

constexpr float kEpsilon = 1e-4f;

SDL_Color ToSdl(Color c, float alpha) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

// Keeps the part of a convex polygon where nx * x + ny * y <= d.
template <class P>
void ClipHalfPlane(P& p, float nx, float ny, float d) {
    if (p.n == 0) {
        return;
    }
    P out;
    for (int i = 0; i < p.n; ++i) {
        const auto& a = p.v[static_cast<std::size_t>(i)];
        const auto& b = p.v[static_cast<std::size_t>((i + 1) % p.n)];
        float da = nx * a.x + ny * a.y - d;
        float db = nx * b.x + ny * b.y - d;
        if (da <= 0 && out.n < P::kMax) {
            out.v[static_cast<std::size_t>(out.n++)] = a;
        }
        if (((da < 0 && db > 0) || (da > 0 && db < 0)) && out.n < P::kMax) {
            float t = da / (da - db);
            out.v[static_cast<std::size_t>(out.n++)] = {
                a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                a.v + (b.v - a.v) * t};
        }
    }
    p = out;
}

float AxisScale(const Affine2D& m, bool yAxis) {
    Vec2 v = m.ApplyVector(yAxis ? Vec2{0, 1} : Vec2{1, 0});
    return v.Length();
}

bool AxisAligned(const Affine2D& m) {
    return std::fabs(m.b) < kEpsilon && std::fabs(m.c) < kEpsilon && m.a > 0 && m.d < 0;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), shapes_(renderer), texts_(renderer, fonts) {
    vertices_.reserve(4096);
    indices_.reserve(8192);
    polygons_.reserve(64);
}

SceneRenderer::~SceneRenderer() {
    for (SolidTile& t : solids_) {
        SDL_DestroyTexture(t.texture);
    }
    if (turned_ != nullptr) {
        SDL_DestroyTexture(turned_);
    }
}

void SceneRenderer::Draw(const platform::Scene& scene, const Letterbox& view, const RectF* region) {
    stats_ = {};
    slotCursor_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    RectF vp = view.viewport();
    SDL_Rect canvas{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                    static_cast<int>(std::lround(vp.width)),
                    static_cast<int>(std::lround(vp.height))};
    partial_ = false;
    if (region != nullptr) {
        const Vec2 a = view.CanvasToPixel({region->x, region->y + region->height});
        const Vec2 b = view.CanvasToPixel({region->x + region->width, region->y});
        SDL_Rect box{static_cast<int>(std::floor(a.x)) - 1, static_cast<int>(std::floor(a.y)) - 1,
                     0, 0};
        box.w = static_cast<int>(std::ceil(b.x)) + 1 - box.x;
        box.h = static_cast<int>(std::ceil(b.y)) + 1 - box.y;
        SDL_Rect inside;
        if (SDL_IntersectRect(&box, &canvas, &inside) != SDL_TRUE) {
            return;  // the change is off the canvas
        }
        canvas = inside;
        partial_ = true;
    }
    // The clear waits for the first piece: a screen whose background covers the canvas
    // needs only the bars cleared (a whole-window fill less on the software renderer).
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    canvas_ = canvas;
    clearPending_ = true;
    clips_.clear();
    PushClip(canvas);
    const GameObject* root = scene.root();
    if (root != nullptr) {
        DrawTree(*root, view.CanvasToPixelTransform(), scene.canvasSize(), {0, 0}, true, 1.0f);
    }
    Flush();
    ClearIfPending();
    PopClip();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Labels no longer drawn let go of their slots.
    slots_.resize(std::min(slots_.size(), slotCursor_));
}

bool SceneRenderer::Capture(const platform::Scene& scene, int width, int height,
                            std::vector<std::uint8_t>* rgba) {
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(renderer_)) {
        return false;
    }
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        Letterbox view(scene.canvasSize(), width, height, width, height);
        // The labels of another pixel size are other textures: keep the window's slots.
        std::vector<TextSlot> kept;
        kept.swap(slots_);
        Draw(scene, view);
        slots_.swap(kept);
        rgba->assign(static_cast<std::size_t>(width) * height * 4, 0);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba->data(),
                                  width * 4) == 0;
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(target);
    return ok;
}

void SceneRenderer::EndFrame() {
    texts_.EndFrame();
    ++frameCount_;
    // A turned picture not drawn for a while (its screen left) lets go of its pixels.
    std::erase_if(pictures_,
                  [this](const auto& p) { return p.second->lastUsed + 600 < frameCount_; });
}

void SceneRenderer::ClearIfPending(const SDL_Rect* opaqueCover) {
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    const SDL_Rect& c = canvas_;
    const bool covered = opaqueCover != nullptr && opaqueCover->x <= c.x && opaqueCover->y <= c.y &&
                         opaqueCover->x + opaqueCover->w >= c.x + c.w &&
                         opaqueCover->y + opaqueCover->h >= c.y + c.h;
    if (partial_) {
        if (!covered) {
            SDL_RenderFillRect(renderer_, &c);
        }
    } else if (!covered) {
        SDL_RenderClear(renderer_);
    } else {
        // Only the letterbox bars around the canvas.
        const SDL_Rect bars[4] = {{0, 0, outputW_, c.y},
                                  {0, c.y + c.h, outputW_, outputH_ - c.y - c.h},
                                  {0, c.y, c.x, c.h},
                                  {c.x + c.w, c.y, outputW_ - c.x - c.w, c.h}};
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0) {
                SDL_RenderFillRect(renderer_, &bar);
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

void SceneRenderer::PushClip(const SDL_Rect& rect) {
    SDL_Rect clip = rect;
    if (!clips_.empty()) {
        SDL_Rect both;
        if (SDL_IntersectRect(&clips_.back(), &rect, &both) == SDL_FALSE) {
            both = {clips_.back().x, clips_.back().y, 0, 0};
        }
        clip = both;
    }
    Flush();
    clips_.push_back(clip);
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SceneRenderer::PopClip() {
    Flush();
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

bool SceneRenderer::Visible(const RectF& r, const Affine2D& m) const {
    if (clips_.empty()) {
        return true;
    }
    const Vec2 p0 = m.Apply({r.x, r.y});
    const Vec2 p1 = m.Apply({r.x + r.width, r.y});
    const Vec2 p2 = m.Apply({r.x, r.y + r.height});
    const Vec2 p3 = m.Apply({r.x + r.width, r.y + r.height});
    // One pixel of slack for the soft edges.
    const float x0 = std::min({p0.x, p1.x, p2.x, p3.x}) - 1.0f;
    const float x1 = std::max({p0.x, p1.x, p2.x, p3.x}) + 1.0f;
    const float y0 = std::min({p0.y, p1.y, p2.y, p3.y}) - 1.0f;
    const float y1 = std::max({p0.y, p1.y, p2.y, p3.y}) + 1.0f;
    const SDL_Rect& c = clips_.back();
    return c.w > 0 && c.h > 0 && x1 > static_cast<float>(c.x) &&
           x0 < static_cast<float>(c.x + c.w) && y1 > static_cast<float>(c.y) &&
           y0 < static_cast<float>(c.y + c.h);
}

void SceneRenderer::DrawTree(const GameObject& object, const Affine2D& parent, Vec2 parentSize,
                             Vec2 parentPivot, bool root, float parentAlpha) {
    if (!object.activeSelf() || object.pendingDestroy()) {
        return;
    }
    float alpha = parentAlpha;
    if (object.canvasGroup) {
        alpha *= std::clamp(object.canvasGroup->alpha, 0.0f, 1.0f);
    }
    if (alpha <= 0.002f) {
        return;
    }
    // GameObject::Size and LocalToParent from the parent's size, known from the walk down,
    // instead of walking up to the root for every object.
    const platform::RectTransform& t = object.rect;
    const ChildPlacement placement = ChildPlacement::Of(t, parentSize, parentPivot, root);
    const Vec2 size = placement.size;
    const Affine2D& local = placement.local;
    const Affine2D m = parent * local;
    if (object.drawnAsOnePicture && smoothTurned_ && !inPicture_ &&
        DrawTurnedPicture(object, parent, placement.local, size, alpha)) {
        return;
    }
    DrawObject(object, m, size, alpha);
}

void SceneRenderer::DrawObject(const GameObject& object, const Affine2D& m, Vec2 size,
                               float alpha) {
    const platform::RectTransform& t = object.rect;
    const RectF rect{-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
    ++stats_.objects;
    const bool hasImage = object.image && object.image->enabled;
    const bool hasText = object.text && object.text->enabled && !object.text->text.empty();
    if ((hasImage || hasText) && Visible(rect, m)) {
        if (hasImage) {
            DrawImage(object, *object.image, rect, m, alpha);
        }
        if (hasText) {
            const platform::Text& text = *object.text;
            Label label;
            label.text = text.text;
            label.font = &text.font;
            label.fontSize = text.fontSize;
            label.minFontSize = text.minFontSize;
            label.lineSpacing = text.lineSpacing;
            label.alignment = text.alignment;
            label.wrap = text.wrap;
            label.bestFit = text.bestFit;
            label.rightToLeft = text.rightToLeft;
            label.color = text.color;
            DrawLabel(object, label, rect, m, alpha);
        }
    }
    if (object.childCount() == 0) {
        return;
    }
    bool clipped = false;
    if (object.clipChildren) {
        RectF r = rect;
        Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                           m.Apply({r.x, r.y + r.height}),
                           m.Apply({r.x + r.width, r.y + r.height})};
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const Vec2& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
        clip.w = static_cast<int>(std::ceil(x1)) - clip.x;
        clip.h = static_cast<int>(std::ceil(y1)) - clip.y;
        PushClip(clip);
        clipped = true;
    }
    for (const auto& child : object.children()) {
        DrawTree(*child, m, size, t.pivot, false, alpha);
    }
    if (clipped) {
        PopClip();
    }
}

namespace {

// The subtree's look, its root's turn left out.
std::uint64_t SubtreeLook(const GameObject& o, int siblingIndex, bool root) {
    std::uint64_t h = LookHash(o, siblingIndex, !root);
    int index = 0;
    for (const auto& child : o.children()) {
        const bool shown = child->activeSelf() && !child->pendingDestroy();
        h = MixHash(h, shown ? SubtreeLook(*child, index, false) : 0x5eedu);
        ++index;
    }
    return h;
}

std::uint64_t MixFloat(std::uint64_t h, float v) {
    return MixHash(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
}

}  // namespace

bool SceneRenderer::DrawTurnedPicture(const GameObject& object, const Affine2D& parent,
                                      const Affine2D& local, Vec2 size, float alpha) {
    const platform::RectTransform& t = object.rect;
    // The same placement without the turn: local is translation * turn * scale.
    Affine2D uprightLocal = Affine2D::Translation({local.tx, local.ty});
    if (t.localScale.x != 1.0f || t.localScale.y != 1.0f) {
        uprightLocal = uprightLocal * Affine2D::Scale({t.localScale.x, t.localScale.y});
    }
    const Affine2D upright = parent * uprightLocal;
    if (!AxisAligned(upright) || clips_.empty()) {
        return false;
    }
    const RectF rect{-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
    const Vec2 a = upright.Apply({rect.x, rect.y + rect.height});
    const Vec2 b = upright.Apply({rect.x + rect.width, rect.y});
    // A pixel of room on every side for the soft edges.
    const int x0 = static_cast<int>(std::floor(a.x)) - 1;
    const int y0 = static_cast<int>(std::floor(a.y)) - 1;
    const int w = static_cast<int>(std::ceil(b.x)) + 1 - x0;
    const int h = static_cast<int>(std::ceil(b.y)) + 1 - y0;
    if (w < 2 || h < 2 || w > 4096 || h > 4096) {
        return false;
    }
    const Affine2D inPicture =
        Affine2D::Translation({static_cast<float>(-x0), static_cast<float>(-y0)}) * upright;
    std::uint64_t key = SubtreeLook(object, 0, true);
    for (float v : {inPicture.a, inPicture.d, inPicture.tx, inPicture.ty, alpha}) {
        key = MixFloat(key, v);
    }
    key = MixHash(key, static_cast<std::uint64_t>(w) << 32 | static_cast<std::uint32_t>(h));

    auto found = std::find_if(pictures_.begin(), pictures_.end(),
                              [&](const auto& p) { return p.first == object.id(); });
    if (found == pictures_.end()) {
        pictures_.emplace_back(object.id(), std::make_unique<TurnedPicture>(renderer_));
        found = pictures_.end() - 1;
    }
    TurnedPicture& picture = *found->second;
    picture.lastUsed = frameCount_;
    Flush();
    ClearIfPending();
    if (!picture.HasUpright(key)) {
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        if (picture.BeginUpright(w, h) == nullptr) {
            SDL_SetRenderTarget(renderer_, previous);
            SDL_RenderSetClipRect(renderer_, &clips_.back());
            return false;
        }
        std::vector<SDL_Rect> windowClips;
        windowClips.swap(clips_);
        PushClip({0, 0, w, h});
        inPicture_ = true;
        DrawObject(object, inPicture, size, alpha);
        Flush();
        inPicture_ = false;
        clips_.swap(windowClips);
        const bool kept = picture.EndUpright(key);
        SDL_SetRenderTarget(renderer_, previous);
        SDL_RenderSetClipRect(renderer_, &clips_.back());
        if (!kept) {
            return false;
        }
    }
    // Window pixels to the picture's, and the window box the turned picture covers.
    const Affine2D turned = parent * local;
    const Affine2D toUpright = inPicture * turned.Inverse();
    const Affine2D toWindow = turned * inPicture.Inverse();
    float bx0 = 1e9f, by0 = 1e9f, bx1 = -1e9f, by1 = -1e9f;
    for (const Vec2 corner :
         {Vec2{0, 0}, Vec2{static_cast<float>(w), 0}, Vec2{0, static_cast<float>(h)},
          Vec2{static_cast<float>(w), static_cast<float>(h)}}) {
        const Vec2 p = toWindow.Apply(corner);
        bx0 = std::min(bx0, p.x);
        by0 = std::min(by0, p.y);
        bx1 = std::max(bx1, p.x);
        by1 = std::max(by1, p.y);
    }
    SDL_Rect box{static_cast<int>(std::floor(bx0)), static_cast<int>(std::floor(by0)), 0, 0};
    box.w = static_cast<int>(std::ceil(bx1)) - box.x;
    box.h = static_cast<int>(std::ceil(by1)) - box.y;
    SDL_Rect shown;
    if (SDL_IntersectRect(&box, &clips_.back(), &shown) == SDL_TRUE) {
        picture.Draw(toUpright, shown);
        ++stats_.drawCalls;
    }
    return true;
}

void SceneRenderer::DrawImage(const GameObject& object, const platform::Image& image,
                              const RectF& rect, const Affine2D& m, float alpha) {
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    if (image.sprite.size() > 5 && image.sprite.compare(0, 5, "icon:") == 0) {
        Label icon;
        icon.text = std::string_view(image.sprite).substr(5);
        icon.color = image.color;
        icon.fontSize = std::min(rect.width, rect.height);
        DrawLabel(object, icon, rect, m, alpha);
        return;
    }
    const float sx = AxisScale(m, false);
    const float sy = AxisScale(m, true);
    if (sx < kEpsilon || sy < kEpsilon) {
        return;
    }
    ++stats_.images;
    const float wPx = rect.width * sx;
    const float hPx = rect.height * sy;
    const float scale = std::min(sx, sy);
    float radius =
        image.sprite == "circle" ? std::min(wPx, hPx) * 0.5f : image.cornerRadius * scale;
    radius = std::clamp(radius, 0.0f, std::min(wPx, hPx) * 0.5f);
    float border = std::clamp(image.borderWidth * scale, 0.0f, std::min(wPx, hPx) * 0.5f);
    const bool hasBorder = border > 0.0f && image.borderColor.a * alpha > 0.002f;
    if (image.fillCenter && image.color.a * alpha > 0.002f) {
        RectF fill = rect;
        float fillRadius = radius;
        if (hasBorder) {
            // Under the ring's inner half, so no seam shows between the two.
            float insetPx = border * 0.5f;
            fill = {rect.x + insetPx / sx, rect.y + insetPx / sy, rect.width - 2 * insetPx / sx,
                    rect.height - 2 * insetPx / sy};
            fillRadius = std::max(0.0f, radius - insetPx);
        }
        DrawShape(fill, fillRadius, 0.0f, image.color.WithAlpha(image.color.a * alpha), image, m,
                  sx, sy);
    }
    if (hasBorder) {
        DrawShape(rect, radius, border, image.borderColor.WithAlpha(image.borderColor.a * alpha),
                  image, m, sx, sy);
    }
}

void SceneRenderer::DrawShape(const RectF& shapeRect, float radiusPx, float borderPx, Color color,
                              const platform::Image& image, const Affine2D& m, float sx, float sy) {
    if (shapeRect.width <= 0 || shapeRect.height <= 0) {
        return;
    }
    int radius = static_cast<int>(std::lround(radiusPx));
    int border = borderPx > 0.0f ? std::max(1, static_cast<int>(std::lround(borderPx))) : 0;
    RectF rect = shapeRect;
    bool hairline = false;
    if (radius == 0 && border == 0 && AxisAligned(m)) {
        // A hairline (a thin grid line in a small window) stays one whole pixel wide instead
        // of falling between pixels and vanishing.
        const float px = std::fabs(m.a) * rect.width;
        if (px < 1.0f && m.a != 0.0f) {
            const float grow = 1.0f / std::fabs(m.a) - rect.width;
            rect.x -= grow * 0.5f;
            rect.width += grow;
        }
        const float py = std::fabs(m.d) * rect.height;
        if (py < 1.0f && m.d != 0.0f) {
            const float grow = 1.0f / std::fabs(m.d) - rect.height;
            rect.y -= grow * 0.5f;
            rect.height += grow;
        }
        // Lines a few pixels thin are drawn to whole pixels on every renderer: soft edges
        // would blur them or split them in two.
        hairline = std::min(std::fabs(m.a) * rect.width, std::fabs(m.d) * rect.height) < 4.0f;
    }
    const SDL_Color sdlColor = ToSdl(color, 1.0f);
    if (sdlColor.a == 0) {
        return;
    }
    if ((copyRectangles_ || hairline) && radius == 0 && border == 0 && AxisAligned(m) &&
        (image.fillMethod == FillMethod::None || image.fillAmount >= 1.0f)) {
        // A plain rectangle: one fill to whole pixels (the software renderer's fastest path)
        // instead of nine soft-edged pieces.
        Vec2 a = m.Apply({rect.x, rect.y + rect.height});
        Vec2 b = m.Apply({rect.x + rect.width, rect.y});
        SDL_Rect dst{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
        dst.w = static_cast<int>(std::lround(b.x)) - dst.x;
        dst.h = static_cast<int>(std::lround(b.y)) - dst.y;
        if (dst.w <= 0 || dst.h <= 0) {
            return;
        }
        Flush();
        if (clearPending_) {
            SDL_Rect shown;
            const SDL_Rect& clip = clips_.back();
            const bool whole =
                sdlColor.a == 255 && SDL_IntersectRect(&dst, &clip, &shown) == SDL_TRUE;
            ClearIfPending(whole ? &shown : nullptr);
        }
        FillRect(dst, sdlColor);
        return;
    }
    if (smoothTurned_ && !AxisAligned(m) &&
        (image.fillMethod == FillMethod::None || image.fillAmount >= 1.0f) &&
        DrawTurnedShape(rect, radiusPx, border > 0 ? std::max(1.0f, borderPx) : 0.0f, sdlColor,
                        m)) {
        return;
    }
    const ShapeCache::Shape* shape = shapes_.Get(radius, border);
    if (shape == nullptr) {
        return;
    }
    polygons_.clear();
    NineSlice(*shape, rect, sx, sy, &polygons_);
    ClipFill(image, rect, &polygons_);
    Emit(shape->texture, shape->side, shape->side, polygons_.data(),
         static_cast<int>(polygons_.size()), m, sdlColor, border > 0 ? 0 : 255);
}

bool SceneRenderer::DrawTurnedShape(const RectF& rect, float radiusPx, float borderPx,
                                    SDL_Color color, const Affine2D& m) {
    const SDL_Rect& c = clips_.back();
    TurnedShapeRaster::Box box;
    TurnedShapeRaster::Shape shape{rect, radiusPx, borderPx};
    if (!TurnedShapeRaster::Rasterize(shape, m, {c.x, c.y, c.w, c.h}, &coverage_, &box)) {
        return true;  // nothing of it inside the clip
    }
    if (turned_ == nullptr || box.w > turnedW_ || box.h > turnedH_) {
        // Grown in steps, so a shape that swells a little each frame makes no new texture.
        const int w = std::max(turnedW_, (box.w + 63) / 64 * 64);
        const int h = std::max(turnedH_, (box.h + 63) / 64 * 64);
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, w, h);
        if (texture == nullptr) {
            return false;
        }
        if (turned_ != nullptr) {
            Flush();
            SDL_DestroyTexture(turned_);
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        turned_ = texture;
        turnedW_ = w;
        turnedH_ = h;
    }
    turnedPixels_.resize(coverage_.size());
    for (std::size_t i = 0; i < coverage_.size(); ++i) {
        turnedPixels_[i] = (static_cast<Uint32>(coverage_[i]) << 24) | 0x00FFFFFFu;
    }
    Flush();
    ClearIfPending();
    const SDL_Rect src{0, 0, box.w, box.h};
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    // SDL draws what was queued with the texture before it takes the new pixels.
    SDL_UpdateTexture(turned_, &src, turnedPixels_.data(), box.w * 4);
    SDL_SetTextureColorMod(turned_, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(turned_, color.a);
    SDL_RenderCopy(renderer_, turned_, &src, &dst);
    ++stats_.drawCalls;
    return true;
}

void SceneRenderer::NineSlice(const ShapeCache::Shape& shape, const RectF& rect, float sx, float sy,
                              std::vector<Polygon>* out) const {
    const float n = static_cast<float>(shape.side);
    const float pad = static_cast<float>(shape.pad);
    const float corner = static_cast<float>(shape.corner);
    struct Span {
        float a, b;    // local coordinates
        float ta, tb;  // texture coordinates
    };
    struct Spans {
        Span s[3];
        int n = 0;
    };
    // Spans along one axis, from the low texture edge (left / top) to the high one.
    auto spans = [&](float lo, float hi, float pxPerUnit, bool flip) {
        Spans s;
        const float sizePx = (hi - lo) * pxPerUnit;
        const float u = 1.0f / pxPerUnit;  // local units per pixel
        // flip: the texture's low edge is at the local high coordinate (y up, v down).
        auto at = [&](float fromLowEdgePx) {
            return flip ? hi - fromLowEdgePx * u : lo + fromLowEdgePx * u;
        };
        if (sizePx >= 2 * corner) {
            s.s[s.n++] = {at(-pad), at(corner), 0.0f, (pad + corner) / n};
            if (sizePx > 2 * corner) {
                float mid = (pad + corner + 0.5f) / n;
                s.s[s.n++] = {at(corner), at(sizePx - corner), mid, mid};
            }
            s.s[s.n++] = {at(sizePx - corner), at(sizePx + pad), (pad + corner + 1) / n, 1.0f};
        } else {
            float half = sizePx * 0.5f;
            s.s[s.n++] = {at(-pad), at(half), 0.0f, (pad + half) / n};
            s.s[s.n++] = {at(half), at(sizePx + pad), 1.0f - (pad + half) / n, 1.0f};
        }
        return s;
    };
    const Spans columns = spans(rect.x, rect.x + rect.width, sx, false);
    const Spans rows = spans(rect.y, rect.y + rect.height, sy, true);
    for (int ri = 0; ri < rows.n; ++ri) {
        const Span& r = rows.s[ri];
        for (int ci = 0; ci < columns.n; ++ci) {
            const Span& c = columns.s[ci];
            Polygon p;
            p.v[0] = {c.a, r.a, c.ta, r.ta};
            p.v[1] = {c.b, r.a, c.tb, r.ta};
            p.v[2] = {c.b, r.b, c.tb, r.tb};
            p.v[3] = {c.a, r.b, c.ta, r.tb};
            p.n = 4;
            out->push_back(p);
        }
    }
}

void SceneRenderer::ClipFill(const platform::Image& image, const RectF& rect,
                             std::vector<Polygon>* polygons) const {
    if (image.fillMethod == FillMethod::None || image.fillAmount >= 1.0f) {
        return;
    }
    const float amount = std::max(0.0f, image.fillAmount);
    if (amount <= 0.0f) {
        polygons->clear();
        return;
    }
    auto clipAll = [polygons](float nx, float ny, float d) {
        for (Polygon& p : *polygons) {
            ClipHalfPlane(p, nx, ny, d);
        }
    };
    if (image.fillMethod == FillMethod::Horizontal) {
        if (image.fillOrigin == 1) {
            clipAll(-1, 0, -(rect.x + rect.width * (1.0f - amount)));
        } else {
            clipAll(1, 0, rect.x + rect.width * amount);
        }
        return;
    }
    if (image.fillMethod == FillMethod::Vertical) {
        if (image.fillOrigin == 1) {
            clipAll(0, -1, -(rect.y + rect.height * (1.0f - amount)));
        } else {
            clipAll(0, 1, rect.y + rect.height * amount);
        }
        return;
    }
    // Radial: a wedge from the origin direction (0 top, 1 right, 2 bottom, 3 left), cut into
    // sectors of at most 90 degrees so each is the meeting of two half-planes.
    const Vec2 centre = rect.Center();
    static constexpr Vec2 kStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const Vec2 start = kStart[std::clamp(image.fillOrigin, 0, 3)];
    const float sweep = 360.0f * amount;
    const float sign = image.fillClockwise ? -1.0f : 1.0f;
    auto direction = [&](float degrees) {
        float r = sign * degrees * 3.14159265358979f / 180.0f;
        float c = std::cos(r);
        float s = std::sin(r);
        return Vec2{start.x * c - start.y * s, start.x * s + start.y * c};
    };
    const std::size_t pieces = polygons->size();
    for (float a0 = 0.0f; a0 < sweep - 1e-3f; a0 += 90.0f) {
        float a1 = std::min(sweep, a0 + 90.0f);
        Vec2 d0 = direction(a0);
        Vec2 d1 = direction(a1);
        for (std::size_t i = 0; i < pieces; ++i) {
            Polygon q = (*polygons)[i];
            // Points q with cross(d0, q - c) on the sweep side and cross(d1, q - c) behind it.
            float s0 = image.fillClockwise ? 1.0f : -1.0f;
            // cross(d, q) = d.x * q.y - d.y * q.x  ->  normal (-d.y, d.x)
            ClipHalfPlane(q, s0 * -d0.y, s0 * d0.x, s0 * (-d0.y * centre.x + d0.x * centre.y));
            ClipHalfPlane(q, -s0 * -d1.y, -s0 * d1.x, -s0 * (-d1.y * centre.x + d1.x * centre.y));
            if (q.n >= 3) {
                polygons->push_back(q);
            }
        }
    }
    polygons->erase(polygons->begin(), polygons->begin() + static_cast<std::ptrdiff_t>(pieces));
}

void SceneRenderer::Emit(SDL_Texture* texture, int textureW, int textureH, const Polygon* polygons,
                         int count, const Affine2D& m, SDL_Color color, int centreCoverage) {
    if (color.a == 0) {
        return;
    }
    if (vertices_.size() > 60000) {
        Flush();
    }
    const bool axisAligned = copyRectangles_ && AxisAligned(m);
    for (int pi = 0; pi < count; ++pi) {
        const Polygon& p = polygons[pi];
        if (p.n < 3) {
            continue;
        }
        if (axisAligned &&
            CopyRectangle(texture, textureW, textureH, p, m, color, centreCoverage)) {
            continue;
        }
        if (texture != batchTexture_) {
            Flush();
            batchTexture_ = texture;
        }
        const int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < p.n; ++i) {
            const Vertex& v = p.v[static_cast<std::size_t>(i)];
            Vec2 s = m.Apply({v.x, v.y});
            vertices_.push_back({{s.x, s.y}, color, {v.u, v.v}});
        }
        for (int i = 1; i + 1 < p.n; ++i) {
            indices_.push_back(base);
            indices_.push_back(base + i);
            indices_.push_back(base + i + 1);
        }
    }
}

bool SceneRenderer::CopyRectangle(SDL_Texture* texture, int tw, int th, const Polygon& p,
                                  const Affine2D& m, SDL_Color color, int centreCoverage) {
    if (p.n != 4) {
        return false;
    }
    // Corners 0 and 2 span the rectangle when the edges run along the axes.
    const Vertex& a = p.v[0];
    const Vertex& c = p.v[2];
    const Vertex& b = p.v[1];
    const Vertex& d = p.v[3];
    const bool rect = (b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y && b.u == c.u &&
                       b.v == a.v && d.u == a.u && d.v == c.v) ||
                      (b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y && b.u == a.u &&
                       b.v == c.v && d.u == c.u && d.v == a.v);
    if (!rect || tw <= 0 || th <= 0) {
        return false;
    }
    Vec2 pa = m.Apply({a.x, a.y});
    Vec2 pc = m.Apply({c.x, c.y});
    float u0 = a.u, u1 = c.u, v0 = a.v, v1 = c.v;
    if (pa.x > pc.x) {
        std::swap(pa.x, pc.x);
        std::swap(u0, u1);
    }
    if (pa.y > pc.y) {
        std::swap(pa.y, pc.y);
        std::swap(v0, v1);
    }
    if (u0 > u1 || v0 > v1) {
        return false;  // mirrored: leave it to the triangles
    }
    // Shared edges round the same way, so neighbouring slices meet without gaps.
    SDL_Rect dst{static_cast<int>(std::lround(pa.x)), static_cast<int>(std::lround(pa.y)), 0, 0};
    dst.w = static_cast<int>(std::lround(pc.x)) - dst.x;
    dst.h = static_cast<int>(std::lround(pc.y)) - dst.y;
    if (dst.w <= 0 || dst.h <= 0) {
        return true;
    }
    SDL_Rect src{static_cast<int>(std::floor(u0 * tw + 1e-3f)),
                 static_cast<int>(std::floor(v0 * th + 1e-3f)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - src.y);
    src.x = std::clamp(src.x, 0, tw - 1);
    src.y = std::clamp(src.y, 0, th - 1);
    src.w = std::min(src.w, tw - src.x);
    src.h = std::min(src.h, th - src.y);
    // A source one texel across, stretched (the straight sides of a card), is cut to the clip
    // here: SDL scales the source with a clipped copy, and one texel rounds to none, so the
    // part inside the clip would not be drawn at all. Every row of it samples the same texel.
    if (!clips_.empty()) {
        const SDL_Rect& clip = clips_.back();
        if (src.h == 1) {
            const int top = std::max(dst.y, clip.y);
            dst.h = std::min(dst.y + dst.h, clip.y + clip.h) - top;
            dst.y = top;
        }
        if (src.w == 1) {
            const int left = std::max(dst.x, clip.x);
            dst.w = std::min(dst.x + dst.w, clip.x + clip.w) - left;
            dst.x = left;
        }
        if (dst.w <= 0 || dst.h <= 0) {
            return true;
        }
    }
    Flush();
    ClearIfPending();
    if (centreCoverage >= 0 && src.w == 1 && src.h == 1 && u0 == u1 && v0 == v1) {
        // Only the middle texel, stretched: a plain fill (or nothing inside a ring).
        if (centreCoverage > 0) {
            FillRect(dst, color);
        }
        return true;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    ++stats_.drawCalls;
    return true;
}

void SceneRenderer::FillRect(const SDL_Rect& dst, SDL_Color color) {
    if (color.a != 255) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &dst);
        ++stats_.drawCalls;
        return;
    }
    // SDL's software fill streams past the cache and stalls on the unaligned ends of every
    // row; copying rows of a small tile of the colour (plain memcpy) is several times faster.
    const std::uint32_t key = (static_cast<std::uint32_t>(color.r) << 16) |
                              (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    SolidTile* tile = nullptr;
    for (SolidTile& t : solids_) {
        if (t.rgb == key) {
            tile = &t;
            break;
        }
    }
    if (tile == nullptr) {
        if (solids_.size() >= kMaxSolidTiles) {
            auto oldest = std::min_element(
                solids_.begin(), solids_.end(),
                [](const SolidTile& a, const SolidTile& b) { return a.lastUsed < b.lastUsed; });
            SDL_DestroyTexture(oldest->texture);
            solids_.erase(oldest);
        }
        // One column more than a tile: copies start at column 1, off SDL's streaming path.
        constexpr int w = kSolidSide + 1;
        // In the window's own format, so a copy is a plain row copy with no conversion.
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
            const Uint32 native = SDL_GetWindowPixelFormat(window);
            if (native != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(native) == 4 &&
                !SDL_ISPIXELFORMAT_FOURCC(native)) {
                format = native;
            }
        }
        SDL_PixelFormat* layout = SDL_AllocFormat(format);
        SDL_Texture* texture =
            layout != nullptr
                ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, kSolidSide)
                : nullptr;
        if (texture == nullptr) {
            SDL_FreeFormat(layout);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
            SDL_RenderFillRect(renderer_, &dst);
            ++stats_.drawCalls;
            return;
        }
        const Uint32 value = SDL_MapRGBA(layout, color.r, color.g, color.b, 255);
        SDL_FreeFormat(layout);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * kSolidSide, value);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        solids_.push_back({key, texture, 0});
        tile = &solids_.back();
    }
    tile->lastUsed = ++solidClock_;
    for (int y = 0; y < dst.h; y += kSolidSide) {
        for (int x = 0; x < dst.w; x += kSolidSide) {
            SDL_Rect piece{dst.x + x, dst.y + y, std::min(kSolidSide, dst.w - x),
                           std::min(kSolidSide, dst.h - y)};
            SDL_Rect src{1, 0, piece.w, piece.h};
            SDL_RenderCopy(renderer_, tile->texture, &src, &piece);
            ++stats_.drawCalls;
        }
    }
}

void SceneRenderer::Flush() {
    if (!indices_.empty()) {
        ClearIfPending();
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++stats_.drawCalls;
    }
    vertices_.clear();
    indices_.clear();
}

SceneRenderer::TextSlot* SceneRenderer::FindSlot(const GameObject& object, bool icon) {
    // Frames draw the same labels in the same order: the slot at the cursor is the one, or a
    // few ahead of it when labels before it went away.
    constexpr std::size_t kLookAhead = 4;
    const std::size_t at = slotCursor_;
    for (std::size_t i = at; i < slots_.size() && i <= at + kLookAhead; ++i) {
        if (slots_[i].object == &object && slots_[i].icon == icon) {
            slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(at),
                         slots_.begin() + static_cast<std::ptrdiff_t>(i));
            ++slotCursor_;
            return &slots_[at];
        }
    }
    // A new label here (or one that came back): a fresh slot.
    TextSlot fresh;
    fresh.object = &object;
    fresh.icon = icon;
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), std::move(fresh));
    ++slotCursor_;
    return &slots_[at];
}

bool SceneRenderer::SlotMatches(const TextSlot& slot, const Label& label, float sy, int widthPx,
                                int heightPx) const {
    return slot.entry != nullptr && slot.generation == texts_.generation() && slot.sy == sy &&
           slot.widthPx == widthPx && slot.heightPx == heightPx &&
           slot.fontSize == label.fontSize && slot.minFontSize == label.minFontSize &&
           slot.lineSpacing == label.lineSpacing &&
           slot.alignment == static_cast<int>(label.alignment) && slot.wrap == label.wrap &&
           slot.bestFit == label.bestFit && slot.rightToLeft == label.rightToLeft &&
           (label.font == nullptr ? slot.font.empty() : slot.font == *label.font) &&
           std::string_view(slot.text) == label.text;
}

void SceneRenderer::DrawLabel(const GameObject& object, const Label& label, const RectF& rect,
                              const Affine2D& m, float alpha) {
    if (label.color.a * alpha <= 0.002f) {
        return;
    }
    const float sx = AxisScale(m, false);
    const float sy = AxisScale(m, true);
    if (sx < kEpsilon || sy < kEpsilon) {
        return;
    }
    ++stats_.texts;
    const bool icon = label.font == nullptr;
    const int widthPx = static_cast<int>(std::floor(rect.width * sx));
    const int heightPx = static_cast<int>(std::floor(rect.height * sy));
    const SDL_Color color = ToSdl(label.color, alpha);
    TextSlot& slot = *FindSlot(object, icon);
    // The software renderer blends a label baked in its colour several times faster than a
    // tinted one; a colour that is still changing is tinted, so a fade makes no textures.
    const bool steady =
        slot.lastColor.r == color.r && slot.lastColor.g == color.g && slot.lastColor.b == color.b;
    slot.steadyFrames = steady ? slot.steadyFrames + 1 : 0;
    slot.lastColor = color;
    const std::uint32_t tint = copyRectangles_ && slot.steadyFrames >= 2
                                   ? (static_cast<std::uint32_t>(color.r) << 16) |
                                         (static_cast<std::uint32_t>(color.g) << 8) | color.b
                                   : 0xFFFFFFu;
    if (SlotMatches(slot, label, sy, widthPx, heightPx) && slot.tint == tint) {
        texts_.Touch(slot.entry);
    } else {
        ++stats_.textLookups;
        const int column = static_cast<int>(label.alignment) % 3;  // 0 left, 1 centre, 2 right
        int hAlign = column;
        if (label.rightToLeft && column != 1) {
            hAlign = 2 - column;
        }
        TextRequest request;
        request.text.assign(label.text);
        request.role = icon ? FontRole::Icons : FontSet::RoleFromName(*label.font);
        request.pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * sy)));
        request.wrapWidth =
            label.wrap && request.role != FontRole::Icons ? std::max(1, widthPx) : 0;
        request.rightToLeft = label.rightToLeft;
        request.lineSpacingPercent =
            std::clamp(static_cast<int>(std::lround(label.lineSpacing * 100)), 10, 1000);
        request.align = static_cast<HorizontalAlign>(hAlign);
        request.tint = tint;
        if (label.bestFit) {
            int minPx = std::max(1, static_cast<int>(std::lround(label.minFontSize * sy)));
            request.pixelSize = texts_.FitSize(request, widthPx, heightPx, minPx);
        }
        slot.entry = texts_.Get(request);
        slot.generation = texts_.generation();
        slot.text.assign(label.text);
        slot.font = icon ? std::string() : *label.font;
        slot.fontSize = label.fontSize;
        slot.minFontSize = label.minFontSize;
        slot.lineSpacing = label.lineSpacing;
        slot.alignment = static_cast<int>(label.alignment);
        slot.wrap = label.wrap;
        slot.bestFit = label.bestFit;
        slot.rightToLeft = label.rightToLeft;
        slot.sy = sy;
        slot.widthPx = widthPx;
        slot.heightPx = heightPx;
        slot.hAlign = hAlign;
        slot.tint = tint;
        if (slot.entry == nullptr) {
            // Nothing to draw (an unknown icon, blank text): remembered as such until it changes.
            slot.entry = nullptr;
            return;
        }
        // Right-to-left lines stand against the right, but a single line keeps its place: the
        // screens around it are laid out left to right.
        if (slot.entry->lines <= 1) {
            slot.hAlign = column;
        }
    }
    const TextCache::Entry* entry = slot.entry;
    const int hAlign = slot.hAlign;
    const int row = static_cast<int>(label.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    // The block's size in local units, placed in the rectangle by the alignment.
    const float contentW = static_cast<float>(entry->width - 2 * entry->marginX) / sx;
    const float blockH = static_cast<float>(entry->height) / sy;
    float left = rect.x;
    if (hAlign == 1) {
        left = rect.x + (rect.width - contentW) * 0.5f;
    } else if (hAlign == 2) {
        left = rect.x + rect.width - contentW;
    }
    left -= static_cast<float>(entry->marginX) / sx;
    float top = rect.y + rect.height;
    if (row == 1) {
        top = rect.y + (rect.height + blockH) * 0.5f;
    } else if (row == 2) {
        top = rect.y + blockH;
    }
    const float w = static_cast<float>(entry->width) / sx;
    Polygon quad;
    quad.n = 4;
    Affine2D draw = m;
    if (AxisAligned(m)) {
        // Whole pixels keep the glyphs as crisp as they were rasterized.
        Vec2 p = m.Apply({left, top});
        draw = Affine2D::Translation({std::round(p.x), std::round(p.y)});
        const float ew = static_cast<float>(entry->width);
        const float eh = static_cast<float>(entry->height);
        quad.v = {Vertex{0, 0, 0, 0}, Vertex{ew, 0, 1, 0}, Vertex{ew, eh, 1, 1},
                  Vertex{0, eh, 0, 1}};
    } else {
        quad.v = {Vertex{left, top, 0, 0}, Vertex{left + w, top, 1, 0},
                  Vertex{left + w, top - blockH, 1, 1}, Vertex{left, top - blockH, 0, 1}};
    }
    SDL_Color drawColor = color;
    if (tint != 0xFFFFFFu) {
        drawColor.r = drawColor.g = drawColor.b = 255;  // the colour is in the texture
    }
    // y up in the scene, down in the window: a transform that does not mirror has det < 0.
    if (smoothTurned_ && !AxisAligned(m) && m.a * m.d - m.b * m.c < 0.0f) {
        // A turned label as one rotated copy, which SDL's software renderer filters (its
        // triangles would not). The texture was made at this size, so only the turn is left.
        const Vec2 centre = m.Apply({left + w * 0.5f, top - blockH * 0.5f});
        const float ew = static_cast<float>(entry->width);
        const float eh = static_cast<float>(entry->height);
        const SDL_FRect dst{centre.x - ew * 0.5f, centre.y - eh * 0.5f, ew, eh};
        const double degrees = std::atan2(m.b, m.a) * 180.0 / 3.14159265358979;
        Flush();
        ClearIfPending();
        SDL_SetTextureColorMod(entry->texture, drawColor.r, drawColor.g, drawColor.b);
        SDL_SetTextureAlphaMod(entry->texture, drawColor.a);
        SDL_RenderCopyExF(renderer_, entry->texture, nullptr, &dst, degrees, nullptr,
                          SDL_FLIP_NONE);
        ++stats_.drawCalls;
        return;
    }
    Emit(entry->texture, entry->width, entry->height, &quad, 1, draw, drawColor);
}

}  // namespace frontend
