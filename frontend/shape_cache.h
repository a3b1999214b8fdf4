#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

// The corner pieces of rounded rectangles, rings and circles, drawn once per pixel radius and
// border width as antialiased coverage and stretched as nine slices when drawn. Each texture
// is a square of side 2 * (corner + pad) + 1: `pad` transparent texels outside the shape give
// a one-pixel soft edge to every side (also when rotated), the middle texel row and column
// are the stretchable part.
class ShapeCache {
public:
    struct Shape {
        SDL_Texture* texture = nullptr;
        int corner = 1;  // texels from the shape's edge to the stretchable middle
        int pad = 1;
        int side = 5;
    };

    explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // radius and border in whole pixels; border 0 is a filled shape.
    const Shape* Get(int radius, int border);
    void Clear();
    int count() const { return static_cast<int>(shapes_.size()); }

    // Coverage (0..255) of the texture for these measures, row by row (side x side).
    static std::vector<std::uint8_t> Coverage(int radius, int border, int* side, int* corner);
    static constexpr int kPad = 1;
    static constexpr int kMaxRadius = 1024;

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Shape> shapes_;
};

}  // namespace frontend
