#pragma once

#include <cstdint>
#include <unordered_map>

#include "frontend/text_rasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

// Rendered labels kept as white textures (tinted by the vertex colour when drawn), keyed by
// everything that changes the pixels: text, face, pixel size, wrap width, direction, line
// spacing and line alignment. Colour and position are not part of the key, so a label that
// only changes colour or moves costs nothing. Entries unused for a while are dropped once the
// cache grows past its budget.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int marginX = 0;
        int lines = 0;
        std::uint64_t lastFrame = 0;
        std::size_t bytes = 0;
    };

    TextCache(SDL_Renderer* renderer, FontSet& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr for an empty text (nothing to draw). The entry stays valid while generation()
    // is unchanged; Touch keeps it alive without a lookup.
    Entry* Get(const TextRequest& request);
    void Touch(Entry* entry) const { entry->lastFrame = frame_; }
    std::uint64_t generation() const { return generation_; }
    // Best-fit size, remembered per request and box.
    int FitSize(const TextRequest& request, int width, int height, int minSize);
    // Call once per frame: ages entries and trims the cache when over budget.
    void EndFrame();
    void Clear();

    std::size_t count() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::uint64_t rasterized() const { return rasterized_; }
    TextRasterizer& rasterizer() { return rasterizer_; }

    static constexpr std::size_t kBudgetBytes = 24u << 20;
    static constexpr std::size_t kBudgetEntries = 1500;
    static constexpr std::uint64_t kKeepFrames = 120;

private:
    struct FitKey {
        TextRequest request;
        int width;
        int height;
        int minSize;
        bool operator==(const FitKey&) const = default;
    };
    struct FitKeyHash {
        std::size_t operator()(const FitKey& k) const {
            return TextRequestHash()(k.request) ^
                   (static_cast<std::size_t>(k.width) * 31 +
                    static_cast<std::size_t>(k.height) * 131 + static_cast<std::size_t>(k.minSize));
        }
    };

    SDL_Renderer* renderer_;
    TextRasterizer rasterizer_;
    std::unordered_map<TextRequest, Entry, TextRequestHash> entries_;
    std::unordered_map<FitKey, int, FitKeyHash> fits_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t rasterized_ = 0;
    std::uint64_t generation_ = 0;  // bumped whenever entries are dropped
};

}  // namespace frontend
