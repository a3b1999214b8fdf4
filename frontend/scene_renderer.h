#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "frontend/font_set.h"
#include "frontend/letterbox.h"
#include "frontend/shape_cache.h"
#include "frontend/text_cache.h"
#include "frontend/turned_picture.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace platform {
class GameObject;
class Scene;
struct Image;
struct Text;
}  // namespace platform

namespace frontend {

// Draws the scene tree in tree order (a later sibling over an earlier one): images as
// antialiased rounded rectangles, rings and circles (tint, border, fill amount horizontal,
// vertical or radial), icons, and labels through the text cache. Opacity groups multiply the
// alpha of their subtree; clipChildren clips the subtree to the object's rectangle. Every shape
// is textured geometry, so rotation and scale come for free; consecutive pieces that share a
// texture are sent in one call. Each object's transform is built from its parent's in one walk
// down the tree; pieces outside the clip are skipped.
class SceneRenderer {
public:
    struct Stats {
        int objects = 0;
        int images = 0;
        int texts = 0;
        int drawCalls = 0;
        int textLookups = 0;  // labels that missed their remembered slot this frame
    };

    SceneRenderer(SDL_Renderer* renderer, FontSet& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target, draws the letterbox bars and the scene into the canvas area. With a
    // `region` (canvas units, y up) only the pixels of that box are cleared and drawn; the rest
    // of the target keeps the last frame (the software renderer's window keeps its pixels).
    void Draw(const platform::Scene& scene, const Letterbox& view,
              const platform::RectF* region = nullptr);
    // Draws the scene into an offscreen canvas of width x height pixels and reads it back as
    // RGBA bytes (for screenshots). False when the renderer has no render targets.
    bool Capture(const platform::Scene& scene, int width, int height,
                 std::vector<std::uint8_t>* rgba);
    // Once per presented frame: lets the caches age.
    void EndFrame();
    // Every text is drawn again from its fonts (a face arrived that shapes it better).
    void ForgetTexts() {
        texts_.Clear();
        pictures_.clear();
    }

    const Stats& stats() const { return stats_; }
    // Axis-aligned pieces as plain copies instead of triangles: SDL's software renderer
    // copies rectangles many times faster than it fills triangles.
    void SetCopyRectangles(bool copy) { copyRectangles_ = copy; }
    // Turned shapes as coverage computed per pixel and turned labels as smoothly rotated
    // copies: SDL's software renderer samples a texture nearest-neighbour when it fills
    // triangles, which steps the edges of anything turned (the waving mascot).
    void SetSmoothTurnedPieces(bool smooth) { smoothTurned_ = smooth; }
    TextCache& texts() { return texts_; }
    ShapeCache& shapes() { return shapes_; }
    static constexpr SDL_Color kBars{16, 16, 20, 255};

private:
    struct Vertex {
        float x, y, u, v;
    };
    // A convex piece: a nine-slice quad, or what a fill amount leaves of one.
    struct Polygon {
        static constexpr int kMax = 10;
        std::array<Vertex, kMax> v;
        int n = 0;
    };
    // A drawn label remembered in draw order, so a frame that draws the same labels as the
    // last one finds each texture without building a request or hashing the text.
    struct TextSlot {
        const platform::GameObject* object = nullptr;
        bool icon = false;
        std::string text;
        std::string font;
        float fontSize = 0, minFontSize = 0, lineSpacing = 0;
        int alignment = 0;
        bool wrap = false, bestFit = false, rightToLeft = false;
        float sy = 0;
        int widthPx = 0, heightPx = 0;
        TextCache::Entry* entry = nullptr;
        std::uint64_t generation = 0;
        int hAlign = 0;
        std::uint32_t tint = 0xFFFFFFu;
        SDL_Color lastColor{0, 0, 0, 0};
        int steadyFrames = 0;
    };
    // One label to draw: the text (an icon's name for icons) and how it is set.
    struct Label {
        std::string_view text;
        const std::string* font = nullptr;  // nullptr: the icon face
        float fontSize = 0, minFontSize = 0, lineSpacing = 1;
        platform::TextAlign alignment = platform::TextAlign::MiddleCenter;
        bool wrap = false, bestFit = false, rightToLeft = false;
        platform::Color color;
    };

    void DrawTree(const platform::GameObject& object, const platform::Affine2D& parent,
                  platform::Vec2 parentSize, platform::Vec2 parentPivot, bool root,
                  float parentAlpha);
    // The object's own image and label and its children, with its transform worked out.
    void DrawObject(const platform::GameObject& object, const platform::Affine2D& m,
                    platform::Vec2 size, float alpha);
    // An object that turns as one (the wheel), on the software path: its subtree drawn upright
    // into a picture kept while its look stays the same, then turned; false to draw it
    // piece by piece instead.
    bool DrawTurnedPicture(const platform::GameObject& object, const platform::Affine2D& parent,
                           const platform::Affine2D& local, platform::Vec2 size, float alpha);
    void DrawImage(const platform::GameObject& object, const platform::Image& image,
                   const platform::RectF& rect, const platform::Affine2D& m, float alpha);
    void DrawLabel(const platform::GameObject& object, const Label& label,
                   const platform::RectF& rect, const platform::Affine2D& m, float alpha);
    TextSlot* FindSlot(const platform::GameObject& object, bool icon);
    bool SlotMatches(const TextSlot& slot, const Label& label, float sy, int widthPx,
                     int heightPx) const;
    void DrawShape(const platform::RectF& shapeRect, float radiusPx, float borderPx,
                   platform::Color color, const platform::Image& image, const platform::Affine2D& m,
                   float sx, float sy);
    // A shape whose transform is not axis-aligned, through TurnedShapeRaster; false when it
    // must go as triangles after all (no texture).
    bool DrawTurnedShape(const platform::RectF& rect, float radiusPx, float borderPx,
                         SDL_Color color, const platform::Affine2D& m);
    void NineSlice(const ShapeCache::Shape& shape, const platform::RectF& rect, float sx, float sy,
                   std::vector<Polygon>* out) const;
    void ClipFill(const platform::Image& image, const platform::RectF& rect,
                  std::vector<Polygon>* polygons) const;
    // centreCoverage: what the texture's stretchable middle texel holds (255 for a filled
    // shape, 0 for a ring, -1 when not a shape), so a copy of only that texel can be a fill.
    void Emit(SDL_Texture* texture, int textureW, int textureH, const Polygon* polygons, int count,
              const platform::Affine2D& m, SDL_Color color, int centreCoverage = -1);
    void Flush();
    // An axis-aligned fill on the software path (opaque ones copied from a tile of the colour).
    void FillRect(const SDL_Rect& dst, SDL_Color color);
    bool CopyRectangle(SDL_Texture* texture, int tw, int th, const Polygon& polygon,
                       const platform::Affine2D& m, SDL_Color color, int centreCoverage);
    // Pixel bounds of a local rectangle; false when none of it is inside the current clip.
    bool Visible(const platform::RectF& rect, const platform::Affine2D& m) const;
    void PushClip(const SDL_Rect& rect);
    void PopClip();
    // Clears the window before the first piece of a frame; only the bars when that piece is
    // an opaque fill covering the canvas.
    void ClearIfPending(const SDL_Rect* opaqueCover = nullptr);

    SDL_Renderer* renderer_;
    ShapeCache shapes_;
    TextCache texts_;
    Stats stats_;

    bool copyRectangles_ = false;
    bool smoothTurned_ = false;
    SDL_Texture* turned_ = nullptr;  // scratch for turned shapes, grown as needed
    int turnedW_ = 0;
    int turnedH_ = 0;
    std::vector<std::uint8_t> coverage_;
    std::vector<Uint32> turnedPixels_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> clips_;
    std::vector<Polygon> polygons_;
    std::vector<TextSlot> slots_;
    std::size_t slotCursor_ = 0;
    struct SolidTile {
        std::uint32_t rgb;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };
    static constexpr int kSolidSide = 128;
    static constexpr std::size_t kMaxSolidTiles = 16;
    std::vector<SolidTile> solids_;
    std::uint64_t solidClock_ = 0;
    std::vector<std::pair<std::uint64_t, std::unique_ptr<TurnedPicture>>> pictures_;  // by id
    std::uint64_t frameCount_ = 0;
    bool inPicture_ = false;  // drawing a turned picture's upright pixels
    bool clearPending_ = false;
    bool partial_ = false;  // this frame redraws only part of the canvas
    SDL_Rect canvas_{0, 0, 0, 0};
    int outputW_ = 0;
    int outputH_ = 0;
};

}  // namespace frontend
