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

// A pixel whose centre is d pixels inside an edge (negative: outside) is about this much
// covered: exact for an edge through the pixel along an axis, within a few percent at any
// other angle.
float Cover(float inside) {
    return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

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
    for (int y = 0; y < box->h; ++y) {
        float qx = rowX;
        float qy = rowY;
        std::uint8_t* out = coverage->data() + static_cast<std::size_t>(y) * box->w;
        for (int x = 0; x < box->w; ++x) {
            float cover = Cover(-RoundedBoxDistance(qx, qy, halfW, halfH, radius));
            if (ring && cover > 0.0f) {
                cover *= Cover(RoundedBoxDistance(qx, qy, innerW, innerH, innerR));
            }
            out[x] = static_cast<std::uint8_t>(std::lround(cover * 255.0f));
            qx += stepXx;
            qy += stepXy;
        }
        rowX += stepYx;
        rowY += stepYy;
    }
    return true;
}

}  // namespace frontend
