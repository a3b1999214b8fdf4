#include "frontend/text_cache.h"

#include <SDL.h>

#include <vector>

namespace frontend {

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), rasterizer_(fonts) {}

TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    for (auto& [request, entry] : entries_) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    entries_.clear();
    fits_.clear();
    bytes_ = 0;
    ++generation_;
}

TextCache::Entry* TextCache::Get(const TextRequest& request) {
    if (auto it = entries_.find(request); it != entries_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture != nullptr ? &it->second : nullptr;
    }
    TextBitmap bitmap = rasterizer_.Rasterize(request);
    ++rasterized_;
    Entry entry;
    entry.lastFrame = frame_;
    if (!bitmap.empty()) {
        std::vector<Uint32> pixels(bitmap.alpha.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = (static_cast<Uint32>(bitmap.alpha[i]) << 24) | (request.tint & 0x00FFFFFFu);
        }
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        if (entry.texture != nullptr) {
            SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), bitmap.width * 4);
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            entry.width = bitmap.width;
            entry.height = bitmap.height;
            entry.marginX = bitmap.marginX;
            entry.lines = bitmap.lines;
            entry.bytes = pixels.size() * 4;
            bytes_ += entry.bytes;
        }
    }
    auto [it, inserted] = entries_.emplace(request, entry);
    return it->second.texture != nullptr ? &it->second : nullptr;
}

int TextCache::FitSize(const TextRequest& request, int width, int height, int minSize) {
    FitKey key{request, width, height, minSize};
    if (auto it = fits_.find(key); it != fits_.end()) {
        return it->second;
    }
    int size = rasterizer_.FitSize(request, width, height, minSize, request.pixelSize);
    if (fits_.size() > 4 * kBudgetEntries) {
        fits_.clear();
    }
    fits_.emplace(key, size);
    return size;
}

void TextCache::EndFrame() {
    ++frame_;
    if (bytes_ <= kBudgetBytes && entries_.size() <= kBudgetEntries) {
        return;
    }
    bool dropped = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            bytes_ -= it->second.bytes;
            it = entries_.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped) {
        ++generation_;
    }
}

}  // namespace frontend
