#include "frontend/shape_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

// Signed distance from p to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    float qx = std::fabs(px) - (halfW - radius);
    float qy = std::fabs(py) - (halfH - radius);
    float ox = std::max(qx, 0.0f);
    float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

ShapeCache::~ShapeCache() {
    Clear();
}

void ShapeCache::Clear() {
    for (auto& [key, shape] : shapes_) {
        SDL_DestroyTexture(shape.texture);
    }
    shapes_.clear();
}

std::vector<std::uint8_t> ShapeCache::Coverage(int radius, int border, int* sideOut,
                                               int* cornerOut) {
    radius = std::clamp(radius, 0, kMaxRadius);
    border = std::clamp(border, 0, kMaxRadius);
    const int corner = std::max({radius, border, 1});
    const int side = 2 * (corner + kPad) + 1;
    // The shape spans [pad, side - pad] in both axes.
    const float half = (side - 2 * kPad) * 0.5f;
    const float centre = side * 0.5f;
    const float r = static_cast<float>(radius);
    const float innerR = std::max(0.0f, r - border);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(side) * side);
    // Texels the edge passes near get 4x4 samples, which keeps small radii round; the rest
    // are wholly in or out.
    constexpr int kSamples = 4;
    auto inside = [&](float px, float py) {
        if (RoundedBoxDistance(px, py, half, half, r) > 0.0f) {
            return 0.0f;
        }
        if (border > 0 &&
            RoundedBoxDistance(px, py, half - border, half - border, innerR) <= 0.0f) {
            return 0.0f;
        }
        return 1.0f;
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float cx = x + 0.5f - centre;
            const float cy = y + 0.5f - centre;
            float dOuter = std::fabs(RoundedBoxDistance(cx, cy, half, half, r));
            float dInner =
                border > 0
                    ? std::fabs(RoundedBoxDistance(cx, cy, half - border, half - border, innerR))
                    : 1e9f;
            float cover;
            if (dOuter > 0.75f && dInner > 0.75f) {
                cover = inside(cx, cy);
            } else {
                float sum = 0.0f;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        sum += inside(x + (sx + 0.5f) / kSamples - centre,
                                      y + (sy + 0.5f) / kSamples - centre);
                    }
                }
                cover = sum / (kSamples * kSamples);
            }
            out[static_cast<std::size_t>(y) * side + x] =
                static_cast<std::uint8_t>(std::lround(cover * 255.0f));
        }
    }
    *sideOut = side;
    *cornerOut = corner;
    return out;
}

const ShapeCache::Shape* ShapeCache::Get(int radius, int border) {
    radius = std::clamp(radius, 0, kMaxRadius);
    border = std::clamp(border, 0, kMaxRadius);
    const std::uint64_t key =
        (static_cast<std::uint64_t>(radius) << 32) | static_cast<unsigned>(border);
    if (auto it = shapes_.find(key); it != shapes_.end()) {
        return &it->second;
    }
    Shape shape;
    std::vector<std::uint8_t> cover = Coverage(radius, border, &shape.side, &shape.corner);
    shape.pad = kPad;
    std::vector<Uint32> pixels(cover.size());
    for (std::size_t i = 0; i < cover.size(); ++i) {
        pixels[i] = (static_cast<Uint32>(cover[i]) << 24) | 0x00FFFFFFu;
    }
    shape.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      shape.side, shape.side);
    if (shape.texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(shape.texture, nullptr, pixels.data(), shape.side * 4);
    SDL_SetTextureBlendMode(shape.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(shape.texture, SDL_ScaleModeLinear);
    return &shapes_.emplace(key, shape).first->second;
}

}  // namespace frontend
