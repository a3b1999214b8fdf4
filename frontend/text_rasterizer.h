#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/font_set.h"

namespace frontend {

enum class HorizontalAlign { Left, Center, Right };

// What a label needs drawn, in pixels. Two requests that compare equal give the same bitmap,
// which is what the text cache keys on.
struct TextRequest {
    std::string text;
    FontRole role = FontRole::Regular;
    int pixelSize = 16;
    int wrapWidth = 0;  // pixels; 0: no wrapping
    bool rightToLeft = false;
    int lineSpacingPercent = 100;
    HorizontalAlign align = HorizontalAlign::Center;
    // 0xRRGGBB baked into the texture (white by default, tinted when drawn). The software
    // renderer blends untinted pixels with its fast path only, so steady labels are baked.
    std::uint32_t tint = 0xFFFFFFu;

    bool operator==(const TextRequest&) const = default;
};

struct TextRequestHash {
    std::size_t operator()(const TextRequest& r) const;
};

// White glyph coverage, one byte a pixel, ready to be tinted when drawn.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    int lines = 0;
    int marginX = 0;  // blank columns left and right of the block (for glyph overhang)
    bool empty() const { return width <= 0 || height <= 0; }
};

// Lays out and draws a text with the font set's fallback chain: lines are wrapped, every line
// is cut into runs by face, each run is drawn by SDL_ttf (HarfBuzz shaping) on one baseline,
// and the lines are aligned in one block.
class TextRasterizer {
public:
    explicit TextRasterizer(FontSet& fonts) : fonts_(fonts) {}

    TextBitmap Rasterize(const TextRequest& request);
    // The block's size without drawing it.
    void Measure(const TextRequest& request, int* width, int* height);
    // The largest pixel size from maxSize down to minSize whose block fits width x height.
    int FitSize(TextRequest request, int width, int height, int minSize, int maxSize);
    // The text an icon label draws: its code point, or empty (logged once) for unknown names.
    std::string IconText(const std::string& nameOrCodePoint);
    // The lines the text wraps into at its size and width.
    std::vector<std::string> Lines(const TextRequest& request);

private:
    struct Metrics {
        int ascent = 0;
        int descent = 0;
        int advance = 0;
    };
    int LineWidth(const std::string& line, FontRole role, int size);
    Metrics BlockMetrics(const std::vector<std::string>& lines, const TextRequest& request);

    FontSet& fonts_;
    std::vector<std::string> unknownIcons_;
};

}  // namespace frontend
