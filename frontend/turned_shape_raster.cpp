#include "frontend/turned_shape_raster.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

// Signed distance from (px, py) to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    const float qx = std::fabs(px) - (halfW - radius);
    const float qy = std::fabs(py) - (halfH - radius);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Pixels the outline passes within this distance of the centre get 4 x 4 samples (exact to a
// sixteenth also at a sharp corner); the rest are wholly in or out.
constexpr float kNear = 0.75f;
constexpr int kSamples = 4;

}  // namespace

bool TurnedShapeRaster::Rasterize(const Shape& shape, const platform::Affine2D& m, const Box& clip,
                                  std::vector<std::uint8_t>* coverage, Box* box) {
    const platform::RectF& r = shape.rect;
    const float sx = m.ApplyVector({1.0f, 0.0f}).Length();
    const float sy = m.ApplyVector({0.0f, 1.0f}).Length();
    if (r.width <= 0.0f || r.height <= 0.0f || sx <= 0.0f || sy <= 0.0f ||
        m.a * m.d - m.b * m.c == 0.0f) {
        return false;
    }
    const platform::Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                                       m.Apply({r.x, r.y + r.height}),
                                       m.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const platform::Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // One pixel more on every side for the soft edge.
    const int left = std::max(clip.x, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(clip.y, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(clip.x + clip.w, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(clip.y + clip.h, static_cast<int>(std::ceil(y1)) + 1);
    if (right <= left || bottom <= top) {
        return false;
    }
    *box = {left, top, right - left, bottom - top};
    coverage->assign(static_cast<std::size_t>(box->w) * box->h, 0);

    // The shape's own pixels: origin at its centre, one unit a pixel along each of its axes,
    // so its corners are round in the window whatever the scale on each axis.
    const float halfW = r.width * sx * 0.5f;
    const float halfH = r.height * sy * 0.5f;
    const float radius = std::clamp(shape.radiusPx, 0.0f, std::min(halfW, halfH));
    const float border = shape.borderPx;
    const bool ring = border > 0.0f && border < std::min(halfW, halfH);
    const float innerW = halfW - border;
    const float innerH = halfH - border;
    const float innerR = std::max(0.0f, radius - border);
    const platform::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const platform::Affine2D back = m.Inverse();
    // Window pixel centre -> shape pixels, and its steps one pixel right and one down.
    const platform::Vec2 origin = back.Apply({left + 0.5f, top + 0.5f});
    const float stepXx = back.a * sx, stepXy = back.b * sy;
    const float stepYx = back.c * sx, stepYy = back.d * sy;
    float rowX = (origin.x - centre.x) * sx;
    float rowY = (origin.y - centre.y) * sy;
    // The outline in order around, for each row's span: a long thin shape turned across its
    // box (a divider of the spinning wheel) touches only a little of each row.
    const platform::Vec2 around[4] = {corners[0], corners[1], corners[3], corners[2]};
    for (int y = 0; y < box->h; ++y) {
        // Where the outline crosses the band of rows that can reach this row's pixel centres
        // (a pixel and a half either side), and its corners inside that band.
        const float lo = static_cast<float>(top + y) - 1.0f;
        const float hi = static_cast<float>(top + y) + 2.0f;
        float spanL = 1e30f;
        float spanR = -1e30f;
        for (int e = 0; e < 4; ++e) {
            const platform::Vec2 a = around[e];
            const platform::Vec2 b = around[(e + 1) % 4];
            if (a.y >= lo && a.y <= hi) {
                spanL = std::min(spanL, a.x);
                spanR = std::max(spanR, a.x);
            }
            for (const float at : {lo, hi}) {
                if ((a.y - at) * (b.y - at) < 0.0f) {
                    const float x = a.x + (b.x - a.x) * (at - a.y) / (b.y - a.y);
                    spanL = std::min(spanL, x);
                    spanR = std::max(spanR, x);
                }
            }
        }
        // None of the outline in the band: the band is above or below the shape.
        const int from =
            spanL > spanR ? box->w : std::max(0, static_cast<int>(std::floor(spanL)) - 2 - left);
        const int to = std::min(box->w, static_cast<int>(std::ceil(spanR)) + 2 - left);
        float qx = rowX + stepXx * static_cast<float>(from);
        float qy = rowY + stepXy * static_cast<float>(from);
        std::uint8_t* out = coverage->data() + static_cast<std::size_t>(y) * box->w;
        for (int x = from; x < to; ++x) {
            const float outer = RoundedBoxDistance(qx, qy, halfW, halfH, radius);
            const float inner =
                ring ? RoundedBoxDistance(qx, qy, innerW, innerH, innerR) : -kNear - 1.0f;
            int cover = 0;
            if (std::fabs(outer) > kNear && (!ring || std::fabs(inner) > kNear)) {
                cover = outer <= 0.0f && !(ring && inner <= 0.0f) ? 255 : 0;
            } else {
                int in = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const float ox = (sx + 0.5f) / kSamples - 0.5f;
                        const float oy = (sy + 0.5f) / kSamples - 0.5f;
                        const float px = qx + stepXx * ox + stepYx * oy;
                        const float py = qy + stepXy * ox + stepYy * oy;
                        in += RoundedBoxDistance(px, py, halfW, halfH, radius) <= 0.0f &&
                              !(ring && RoundedBoxDistance(px, py, innerW, innerH, innerR) <= 0.0f);
                    }
                }
                cover = (in * 255 + kSamples * kSamples / 2) / (kSamples * kSamples);
            }
            out[x] = static_cast<std::uint8_t>(cover);
            qx += stepXx;
            qy += stepXy;
        }
        rowX += stepYx;
        rowY += stepYy;
    }
    return true;
}

}  // namespace frontend
