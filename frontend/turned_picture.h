#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/geometry.h"

namespace frontend {

// A part of the scene drawn once upright and then only turned (the lucky wheel): its upright
// pixels are kept, and each new angle is one bilinear pass over them into a streaming texture,
// copied to the window 1:1. A turning wheel costs one pass a frame instead of drawing its
// slices, dividers and labels again; a wheel at rest costs one copy.
class TurnedPicture {
public:
    explicit TurnedPicture(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedPicture();
    TurnedPicture(const TurnedPicture&) = delete;
    TurnedPicture& operator=(const TurnedPicture&) = delete;

    // True when the upright picture for `key` is at hand; else the caller draws it.
    bool HasUpright(std::uint64_t key) const { return uprightKey_ == key && !upright_.empty(); }
    // A render target of w x h pixels, cleared to transparent, to draw the upright picture
    // into; nullptr when the renderer has none.
    SDL_Texture* BeginUpright(int w, int h);
    // Reads back what was drawn into the target (premultiplied by the target's blending) and
    // keeps it for `key`. The render target is the caller's to restore.
    bool EndUpright(std::uint64_t key);

    // Draws the upright picture turned: `toUpright` maps a window pixel to a pixel of the
    // upright picture. The pass is skipped when the last one was for the same mapping.
    void Draw(const platform::Affine2D& toUpright, const SDL_Rect& windowBox);

    std::uint64_t lastUsed = 0;

private:
    void Turn(const platform::Affine2D& toUpright, const SDL_Rect& box);

    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    int targetW_ = 0, targetH_ = 0;
    std::vector<Uint32> upright_;  // premultiplied ARGB
    int w_ = 0, h_ = 0;
    std::uint64_t uprightKey_ = 0;

    SDL_Texture* turned_ = nullptr;
    int turnedW_ = 0, turnedH_ = 0;
    std::uint64_t turnedKey_ = 0;
    SDL_Rect shown_{0, 0, 0, 0};  // the part of the turned texture with anything in it
};

}  // namespace frontend
