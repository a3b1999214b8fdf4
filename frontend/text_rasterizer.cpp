#include "frontend/text_rasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "frontend/icon_names.h"
#include "frontend/text_layout.h"
#include "frontend/utf8.h"
#include "platform/log.h"

namespace frontend {

std::size_t TextRequestHash::operator()(const TextRequest& r) const {
    std::size_t h = std::hash<std::string>()(r.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(r.role));
    mix(static_cast<std::size_t>(r.pixelSize));
    mix(static_cast<std::size_t>(r.wrapWidth));
    mix(static_cast<std::size_t>(r.rightToLeft));
    mix(static_cast<std::size_t>(r.lineSpacingPercent));
    mix(static_cast<std::size_t>(r.align));
    mix(static_cast<std::size_t>(r.tint));
    return h;
}

std::string TextRasterizer::IconText(const std::string& name) {
    if (std::optional<char32_t> cp = IconNames::Lookup(name)) {
        return Utf8::Encode(*cp);
    }
    if (!name.empty() &&
        std::find(unknownIcons_.begin(), unknownIcons_.end(), name) == unknownIcons_.end()) {
        unknownIcons_.push_back(name);
        platform::Log::Error("Unknown icon name \"" + name +
                             "\": not a Material icon the front end knows");
    }
    return {};
}

int TextRasterizer::LineWidth(const std::string& line, FontRole role, int size) {
    int total = 0;
    for (const FontRun& run : fonts_.Runs(line, role)) {
        TTF_Font* font = fonts_.Font(run.face, size);
        if (font == nullptr) {
            continue;
        }
        std::string part = line.substr(run.begin, run.end - run.begin);
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, part.c_str(), &w, &h) == 0) {
            total += w;
        }
    }
    return total;
}

std::vector<std::string> TextRasterizer::Lines(const TextRequest& request) {
    std::string text = request.role == FontRole::Icons ? IconText(request.text) : request.text;
    if (text.empty()) {
        return {};
    }
    if (request.role == FontRole::Icons) {
        return {text};
    }
    return TextLayout::Wrap(
        text, static_cast<float>(request.wrapWidth),
        [&](std::string_view s) {
            return static_cast<float>(LineWidth(std::string(s), request.role, request.pixelSize));
        },
        request.rightToLeft);
}

TextRasterizer::Metrics TextRasterizer::BlockMetrics(const std::vector<std::string>& lines,
                                                     const TextRequest& request) {
    Metrics m;
    int primary = fonts_.Chain(request.role).front();
    int skip = 0;
    if (TTF_Font* font = fonts_.Font(primary, request.pixelSize)) {
        const FontSet::LineExtent e = fonts_.Extent(primary);
        m.ascent = e.ascent;
        m.descent = e.descent;
        skip = TTF_FontLineSkip(font);
    }
    // Faces drawn alongside (Thai marks, CJK) may reach further above or below.
    for (const std::string& line : lines) {
        for (const FontRun& run : fonts_.Runs(line, request.role)) {
            if (fonts_.Font(run.face, request.pixelSize) != nullptr) {
                const FontSet::LineExtent e = fonts_.Extent(run.face);
                m.ascent = std::max(m.ascent, e.ascent);
                m.descent = std::max(m.descent, e.descent);
            }
        }
    }
    skip = std::max(skip, m.ascent + m.descent);
    m.advance =
        std::max(1, static_cast<int>(std::lround(skip * request.lineSpacingPercent / 100.0)));
    return m;
}

void TextRasterizer::Measure(const TextRequest& request, int* width, int* height) {
    std::vector<std::string> lines = Lines(request);
    int w = 0;
    for (const std::string& line : lines) {
        w = std::max(w, LineWidth(line, request.role, request.pixelSize));
    }
    int h = 0;
    if (!lines.empty()) {
        Metrics m = BlockMetrics(lines, request);
        h = static_cast<int>(lines.size() - 1) * m.advance + m.ascent + m.descent;
    }
    *width = w;
    *height = h;
}

int TextRasterizer::FitSize(TextRequest request, int width, int height, int minSize, int maxSize) {
    minSize = std::max(1, std::min(minSize, maxSize));
    auto fits = [&](int size) {
        request.pixelSize = size;
        int w = 0;
        int h = 0;
        Measure(request, &w, &h);
        return w <= width && h <= height;
    };
    if (fits(maxSize)) {
        return maxSize;
    }
    int lo = minSize;  // answer when nothing fits
    int hi = maxSize - 1;
    int best = minSize;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

TextBitmap TextRasterizer::Rasterize(const TextRequest& request) {
    TextBitmap bitmap;
    std::vector<std::string> lines = Lines(request);
    if (lines.empty()) {
        return bitmap;
    }
    Metrics m = BlockMetrics(lines, request);
    std::vector<int> widths;
    int blockWidth = 0;
    for (const std::string& line : lines) {
        widths.push_back(LineWidth(line, request.role, request.pixelSize));
        blockWidth = std::max(blockWidth, widths.back());
    }
    // Glyphs may overhang their advance a little (italic tails, Thai marks): a small margin.
    const int margin = std::max(1, request.pixelSize / 16);
    bitmap.width = blockWidth + 2 * margin;
    bitmap.height = static_cast<int>(lines.size() - 1) * m.advance + m.ascent + m.descent;
    bitmap.lines = static_cast<int>(lines.size());
    bitmap.marginX = margin;
    if (blockWidth <= 0 || bitmap.height <= 0) {
        return {};
    }
    bitmap.alpha.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const std::string& line = lines[li];
        int x = margin;
        if (request.align == HorizontalAlign::Center) {
            x += (blockWidth - widths[li]) / 2;
        } else if (request.align == HorizontalAlign::Right) {
            x += blockWidth - widths[li];
        }
        const int baseline = static_cast<int>(li) * m.advance + m.ascent;
        for (const FontRun& run : fonts_.Runs(line, request.role)) {
            TTF_Font* font = fonts_.Font(run.face, request.pixelSize);
            if (font == nullptr) {
                continue;
            }
            std::string part = line.substr(run.begin, run.end - run.begin);
            int advance = 0;
            int ignored = 0;
            TTF_SizeUTF8(font, part.c_str(), &advance, &ignored);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, part.c_str(), white);
            if (surface == nullptr) {
                x += advance;
                continue;
            }
            SDL_Surface* argb = surface;
            if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
                argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            }
            if (argb != nullptr) {
                const int top = baseline - TTF_FontAscent(font);
                SDL_LockSurface(argb);
                for (int sy = 0; sy < argb->h; ++sy) {
                    int dy = top + sy;
                    if (dy < 0 || dy >= bitmap.height) {
                        continue;
                    }
                    const auto* row = reinterpret_cast<const Uint32*>(
                        static_cast<const Uint8*>(argb->pixels) + sy * argb->pitch);
                    std::uint8_t* out = &bitmap.alpha[static_cast<std::size_t>(dy) * bitmap.width];
                    for (int sx = 0; sx < argb->w; ++sx) {
                        int dx = x + sx;
                        if (dx < 0 || dx >= bitmap.width) {
                            continue;
                        }
                        unsigned a = row[sx] >> 24;
                        unsigned d = out[dx];
                        out[dx] = static_cast<std::uint8_t>(a + d - (a * d + 127) / 255);
                    }
                }
                SDL_UnlockSurface(argb);
                if (argb != surface) {
                    SDL_FreeSurface(argb);
                }
            }
            SDL_FreeSurface(surface);
            x += advance;
        }
    }
    return bitmap;
}

}  // namespace frontend
