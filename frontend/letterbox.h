#pragma once

#include "platform/geometry.h"

namespace frontend {

// Maps the reference canvas (y up, origin lower left) onto the window's drawable pixels
// (y down, origin upper left): the canvas is scaled uniformly to fit and centred, leaving
// bars on the sides that do not match the portrait shape.
//
// Windows report mouse positions in points while the renderer draws in pixels; on HiDPI
// displays the two differ, so the window size in points is kept beside the pixel size.
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(platform::Vec2 canvasSize, int pixelWidth, int pixelHeight, int windowWidth,
              int windowHeight);

    float scale() const { return scale_; }  // pixels per canvas unit
    // The canvas area on the drawable, in pixels: left, top, width, height.
    platform::RectF viewport() const { return viewport_; }
    platform::Vec2 canvasSize() const { return canvas_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    platform::Vec2 CanvasToPixel(platform::Vec2 canvas) const;
    platform::Vec2 PixelToCanvas(platform::Vec2 pixel) const;
    // Window points (mouse events) to canvas units and back.
    platform::Vec2 WindowToCanvas(platform::Vec2 window) const;
    platform::Vec2 CanvasToWindow(platform::Vec2 canvas) const;
    // Touch positions come as fractions (0..1) of the window.
    platform::Vec2 NormalizedToCanvas(platform::Vec2 fraction) const;
    bool InsideCanvas(platform::Vec2 canvas) const;
    // The canvas-to-pixel map as an affine transform (flips y).
    platform::Affine2D CanvasToPixelTransform() const;

private:
    platform::Vec2 canvas_{1080.0f, 1920.0f};
    int pixelWidth_ = 1080;
    int pixelHeight_ = 1920;
    float pointsToPixelsX_ = 1.0f;
    float pointsToPixelsY_ = 1.0f;
    float scale_ = 1.0f;
    platform::RectF viewport_{0, 0, 1080, 1920};
};

}  // namespace frontend
