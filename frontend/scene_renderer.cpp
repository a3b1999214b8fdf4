#include "frontend/scene_renderer.h"

#include <algorithm>
#include <cmath>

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
template <class V>
std::vector<V> ClipHalfPlane(const std::vector<V>& in, float nx, float ny, float d) {
    std::vector<V> out;
    if (in.empty()) {
        return out;
    }
    for (std::size_t i = 0; i < in.size(); ++i) {
        const V& a = in[i];
        const V& b = in[(i + 1) % in.size()];
        float da = nx * a.x + ny * a.y - d;
        float db = nx * b.x + ny * b.y - d;
        if (da <= 0) {
            out.push_back(a);
        }
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            float t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                           a.v + (b.v - a.v) * t});
        }
    }
    return out;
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
    : renderer_(renderer), fonts_(fonts), shapes_(renderer), texts_(renderer, fonts) {
    vertices_.reserve(4096);
    indices_.reserve(8192);
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(const platform::Scene& scene, const Letterbox& view) {
    stats_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_);
    RectF vp = view.viewport();
    SDL_Rect canvas{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                    static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
    clips_.clear();
    PushClip(canvas);
    const GameObject* root = scene.root();
    if (root != nullptr) {
        DrawTree(*root, view.CanvasToPixelTransform(), 1.0f);
    }
    Flush();
    PopClip();
    SDL_RenderSetClipRect(renderer_, nullptr);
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
        Draw(scene, view);
        rgba->assign(static_cast<std::size_t>(width) * height * 4, 0);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba->data(),
                                  width * 4) == 0;
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(target);
    return ok;
}

void SceneRenderer::EndFrame() { texts_.EndFrame(); }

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

void SceneRenderer::DrawTree(const GameObject& object, const Affine2D& parent, float parentAlpha) {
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
    const Affine2D m = parent * object.LocalToParent();
    ++stats_.objects;
    if (object.image && object.image->enabled) {
        DrawImage(object, *object.image, m, alpha);
    }
    if (object.text && object.text->enabled && !object.text->text.empty()) {
        DrawText(object, *object.text, m, alpha);
    }
    if (object.childCount() == 0) {
        return;
    }
    bool clipped = false;
    if (object.clipChildren) {
        RectF r = object.LocalRect();
        Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                           m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height})};
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const Vec2& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        SDL_Rect rect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
        rect.w = static_cast<int>(std::ceil(x1)) - rect.x;
        rect.h = static_cast<int>(std::ceil(y1)) - rect.y;
        PushClip(rect);
        clipped = true;
    }
    for (const auto& child : object.children()) {
        DrawTree(*child, m, alpha);
    }
    if (clipped) {
        PopClip();
    }
}

void SceneRenderer::DrawImage(const GameObject& object, const platform::Image& image,
                              const Affine2D& m, float alpha) {
    const RectF rect = object.LocalRect();
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    if (image.sprite.rfind("icon:", 0) == 0) {
        DrawIcon(object, image.sprite.substr(5), image.color, m, alpha);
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
    float radius = image.sprite == "circle" ? std::min(wPx, hPx) * 0.5f : image.cornerRadius * scale;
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

void SceneRenderer::DrawShape(const RectF& rect, float radiusPx, float borderPx, Color color,
                              const platform::Image& image, const Affine2D& m, float sx, float sy) {
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    int radius = static_cast<int>(std::lround(radiusPx));
    int border = borderPx > 0.0f ? std::max(1, static_cast<int>(std::lround(borderPx))) : 0;
    const ShapeCache::Shape* shape = shapes_.Get(radius, border);
    if (shape == nullptr) {
        return;
    }
    std::vector<Polygon> polygons;
    NineSlice(*shape, rect, sx, sy, &polygons);
    ClipFill(image, rect, &polygons);
    Emit(shape->texture, polygons, m, ToSdl(color, 1.0f), border > 0 ? 0 : 255);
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
    // Spans along one axis, from the low texture edge (left / top) to the high one.
    auto spans = [&](float lo, float hi, float pxPerUnit, bool flip) {
        std::vector<Span> s;
        const float sizePx = (hi - lo) * pxPerUnit;
        const float u = 1.0f / pxPerUnit;  // local units per pixel
        // flip: the texture's low edge is at the local high coordinate (y up, v down).
        auto at = [&](float fromLowEdgePx) {
            return flip ? hi - fromLowEdgePx * u : lo + fromLowEdgePx * u;
        };
        if (sizePx >= 2 * corner) {
            s.push_back({at(-pad), at(corner), 0.0f, (pad + corner) / n});
            if (sizePx > 2 * corner) {
                float mid = (pad + corner + 0.5f) / n;
                s.push_back({at(corner), at(sizePx - corner), mid, mid});
            }
            s.push_back({at(sizePx - corner), at(sizePx + pad), (pad + corner + 1) / n, 1.0f});
        } else {
            float half = sizePx * 0.5f;
            s.push_back({at(-pad), at(half), 0.0f, (pad + half) / n});
            s.push_back({at(half), at(sizePx + pad), 1.0f - (pad + half) / n, 1.0f});
        }
        return s;
    };
    std::vector<Span> columns = spans(rect.x, rect.x + rect.width, sx, false);
    std::vector<Span> rows = spans(rect.y, rect.y + rect.height, sy, true);
    for (const Span& r : rows) {
        for (const Span& c : columns) {
            out->push_back({{c.a, r.a, c.ta, r.ta},
                            {c.b, r.a, c.tb, r.ta},
                            {c.b, r.b, c.tb, r.tb},
                            {c.a, r.b, c.ta, r.tb}});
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
            p = ClipHalfPlane(p, nx, ny, d);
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
    std::vector<Polygon> result;
    for (float a0 = 0.0f; a0 < sweep - 1e-3f; a0 += 90.0f) {
        float a1 = std::min(sweep, a0 + 90.0f);
        Vec2 d0 = direction(a0);
        Vec2 d1 = direction(a1);
        for (const Polygon& p : *polygons) {
            Polygon q = p;
            // Points q with cross(d0, q - c) on the sweep side and cross(d1, q - c) behind it.
            float s0 = image.fillClockwise ? 1.0f : -1.0f;
            // cross(d, q) = d.x * q.y - d.y * q.x  ->  normal (-d.y, d.x)
            q = ClipHalfPlane(q, s0 * -d0.y, s0 * d0.x, s0 * (-d0.y * centre.x + d0.x * centre.y));
            q = ClipHalfPlane(q, -s0 * -d1.y, -s0 * d1.x, -s0 * (-d1.y * centre.x + d1.x * centre.y));
            if (q.size() >= 3) {
                result.push_back(std::move(q));
            }
        }
    }
    *polygons = std::move(result);
}

void SceneRenderer::Emit(SDL_Texture* texture, const std::vector<Polygon>& polygons,
                         const Affine2D& m, SDL_Color color, int centreCoverage) {
    if (color.a == 0) {
        return;
    }
    if (vertices_.size() > 60000) {
        Flush();
    }
    for (const Polygon& p : polygons) {
        if (p.size() < 3) {
            continue;
        }
        if (copyRectangles_ && CopyRectangle(texture, p, m, color, centreCoverage)) {
            continue;
        }
        if (texture != batchTexture_) {
            Flush();
            batchTexture_ = texture;
        }
        const int base = static_cast<int>(vertices_.size());
        for (const Vertex& v : p) {
            Vec2 s = m.Apply({v.x, v.y});
            vertices_.push_back({{s.x, s.y}, color, {v.u, v.v}});
        }
        for (int i = 1; i + 1 < static_cast<int>(p.size()); ++i) {
            indices_.push_back(base);
            indices_.push_back(base + i);
            indices_.push_back(base + i + 1);
        }
    }
}

bool SceneRenderer::CopyRectangle(SDL_Texture* texture, const Polygon& p, const Affine2D& m,
                                  SDL_Color color, int centreCoverage) {
    if (p.size() != 4 || !AxisAligned(m)) {
        return false;
    }
    // Corners 0 and 2 span the rectangle when the edges run along the axes.
    const Vertex& a = p[0];
    const Vertex& c = p[2];
    const bool rect = (p[1].x == c.x && p[1].y == a.y && p[3].x == a.x && p[3].y == c.y &&
                       p[1].u == c.u && p[1].v == a.v && p[3].u == a.u && p[3].v == c.v) ||
                      (p[1].x == a.x && p[1].y == c.y && p[3].x == c.x && p[3].y == a.y &&
                       p[1].u == a.u && p[1].v == c.v && p[3].u == c.u && p[3].v == a.v);
    if (!rect) {
        return false;
    }
    int tw = 0;
    int th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) {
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
    SDL_Rect src{static_cast<int>(std::floor(u0 * tw + 1e-3f)), static_cast<int>(std::floor(v0 * th + 1e-3f)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - src.y);
    src.x = std::clamp(src.x, 0, tw - 1);
    src.y = std::clamp(src.y, 0, th - 1);
    src.w = std::min(src.w, tw - src.x);
    src.h = std::min(src.h, th - src.y);
    Flush();
    if (centreCoverage >= 0 && src.w == 1 && src.h == 1 && u0 == u1 && v0 == v1) {
        // Only the middle texel, stretched: a plain fill (or nothing inside a ring).
        if (centreCoverage > 0) {
            SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer_, &dst);
            ++stats_.drawCalls;
        }
        return true;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    ++stats_.drawCalls;
    return true;
}

void SceneRenderer::Flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++stats_.drawCalls;
    }
    vertices_.clear();
    indices_.clear();
}

void SceneRenderer::DrawIcon(const GameObject& object, const std::string& name, Color color,
                             const Affine2D& m, float alpha) {
    platform::Text icon;
    icon.text = name;
    icon.font = "icons";
    icon.color = color;
    icon.wrap = false;
    RectF r = object.LocalRect();
    icon.fontSize = std::min(r.width, r.height);
    DrawText(object, icon, m, alpha);
}

void SceneRenderer::DrawText(const GameObject& object, const platform::Text& text,
                             const Affine2D& m, float alpha) {
    if (text.color.a * alpha <= 0.002f) {
        return;
    }
    const RectF rect = object.LocalRect();
    const float sx = AxisScale(m, false);
    const float sy = AxisScale(m, true);
    if (sx < kEpsilon || sy < kEpsilon) {
        return;
    }
    ++stats_.texts;
    using platform::TextAlign;
    const int column = static_cast<int>(text.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(text.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    int hAlign = column;
    if (text.rightToLeft && column != 1) {
        hAlign = 2 - column;
    }
    TextRequest request;
    request.text = text.text;
    request.role = FontSet::RoleFromName(text.font);
    request.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * sy)));
    request.wrapWidth = text.wrap && request.role != FontRole::Icons
                            ? std::max(1, static_cast<int>(std::floor(rect.width * sx)))
                            : 0;
    request.rightToLeft = text.rightToLeft;
    request.lineSpacingPercent = std::clamp(static_cast<int>(std::lround(text.lineSpacing * 100)), 10, 1000);
    request.align = static_cast<HorizontalAlign>(hAlign);
    if (text.bestFit) {
        int minPx = std::max(1, static_cast<int>(std::lround(text.minFontSize * sy)));
        request.pixelSize = texts_.FitSize(request, static_cast<int>(std::floor(rect.width * sx)),
                                           static_cast<int>(std::floor(rect.height * sy)), minPx);
    }
    const TextCache::Entry* entry = texts_.Get(request);
    if (entry == nullptr) {
        return;
    }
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
    Polygon quad{{left, top, 0, 0}, {left + w, top, 1, 0}, {left + w, top - blockH, 1, 1},
                 {left, top - blockH, 0, 1}};
    Affine2D draw = m;
    if (AxisAligned(m)) {
        // Whole pixels keep the glyphs as crisp as they were rasterized.
        Vec2 p = m.Apply({left, top});
        Vec2 snapped{std::round(p.x), std::round(p.y)};
        draw = Affine2D::Translation(snapped);
        quad = {{0, 0, 0, 0},
                {static_cast<float>(entry->width), 0, 1, 0},
                {static_cast<float>(entry->width), static_cast<float>(entry->height), 1, 1},
                {0, static_cast<float>(entry->height), 0, 1}};
    }
    Emit(entry->texture, {quad}, draw, ToSdl(text.color, alpha));
}

}  // namespace frontend
