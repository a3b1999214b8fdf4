#include "frontend/letterbox.h"

#include <algorithm>

namespace frontend {

using platform::Vec2;

Letterbox::Letterbox(Vec2 canvasSize, int pixelWidth, int pixelHeight, int windowWidth,
                     int windowHeight)
    : canvas_(canvasSize),
      pixelWidth_(std::max(1, pixelWidth)),
      pixelHeight_(std::max(1, pixelHeight)) {
    if (canvas_.x <= 0 || canvas_.y <= 0) {
        canvas_ = {1080.0f, 1920.0f};
    }
    pointsToPixelsX_ = windowWidth > 0 ? static_cast<float>(pixelWidth_) / windowWidth : 1.0f;
    pointsToPixelsY_ = windowHeight > 0 ? static_cast<float>(pixelHeight_) / windowHeight : 1.0f;
    scale_ = std::min(pixelWidth_ / canvas_.x, pixelHeight_ / canvas_.y);
    float w = canvas_.x * scale_;
    float h = canvas_.y * scale_;
    viewport_ = {(pixelWidth_ - w) * 0.5f, (pixelHeight_ - h) * 0.5f, w, h};
}

Vec2 Letterbox::CanvasToPixel(Vec2 c) const {
    return {viewport_.x + c.x * scale_, viewport_.y + (canvas_.y - c.y) * scale_};
}

Vec2 Letterbox::PixelToCanvas(Vec2 p) const {
    return {(p.x - viewport_.x) / scale_, canvas_.y - (p.y - viewport_.y) / scale_};
}

Vec2 Letterbox::WindowToCanvas(Vec2 w) const {
    return PixelToCanvas({w.x * pointsToPixelsX_, w.y * pointsToPixelsY_});
}

Vec2 Letterbox::CanvasToWindow(Vec2 c) const {
    Vec2 p = CanvasToPixel(c);
    return {p.x / pointsToPixelsX_, p.y / pointsToPixelsY_};
}

Vec2 Letterbox::NormalizedToCanvas(Vec2 f) const {
    return PixelToCanvas({f.x * pixelWidth_, f.y * pixelHeight_});
}

bool Letterbox::InsideCanvas(Vec2 c) const {
    return c.x >= 0 && c.y >= 0 && c.x <= canvas_.x && c.y <= canvas_.y;
}

platform::Affine2D Letterbox::CanvasToPixelTransform() const {
    return {scale_, 0.0f, 0.0f, -scale_, viewport_.x, viewport_.y + canvas_.y * scale_};
}

}  // namespace frontend
