#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace frontend {

// A rounded rectangle or ring under any transform (turned, scaled, sheared), drawn straight to
// the window's pixels as coverage. SDL's software renderer samples a texture nearest-neighbour
// when it fills triangles, so a turned shape from the corner textures gets stepped edges (the
// mascot's arms while it waves); computing each pixel's coverage from the shape's distance
// keeps the edge one soft pixel wide at every angle and size.
class TurnedShapeRaster {
public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Shape {
        platform::RectF rect;   // local units
        float radiusPx = 0.0f;  // corner radius in pixels
        float borderPx = 0.0f;  // 0: filled; else a ring this many pixels wide
    };

    // Coverage (0..255) of `shape` drawn through `toPixels` (local units to window pixels),
    // row by row over `box`: the pixels its bounds touch inside `clip`. False when none do.
    static bool Rasterize(const Shape& shape, const platform::Affine2D& toPixels, const Box& clip,
                          std::vector<std::uint8_t>* coverage, Box* box);

    TurnedShapeRaster() = delete;
};

}  // namespace frontend
