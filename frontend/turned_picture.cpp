#include "frontend/turned_picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace frontend {

namespace {

constexpr std::uint64_t kPrime = 0x100000001b3ull;

void Mix(std::uint64_t& h, std::uint64_t v) {
    h = (h ^ v) * kPrime;
    h ^= h >> 29;
}
void Mix(std::uint64_t& h, float v) {
    Mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
}

// Two premultiplied ARGB pixels mixed, f/256 of b: both channel pairs at once.
inline Uint32 Lerp(Uint32 a, Uint32 b, Uint32 f) {
    const Uint32 g = 256 - f;
    const Uint32 rb = (((a & 0xFF00FFu) * g + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    const Uint32 ag = (((a >> 8) & 0xFF00FFu) * g + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// 255 * 65536 / a: un-premultiplies a channel by a multiply.
const std::array<Uint32, 256>& Reciprocals() {
    static const std::array<Uint32, 256> table = [] {
        std::array<Uint32, 256> t{};
        for (Uint32 a = 1; a < 256; ++a) {
            t[a] = (255u << 16) / a;
        }
        return t;
    }();
    return table;
}

// The window's blending takes straight alpha.
inline Uint32 Unpremultiply(Uint32 p) {
    const Uint32 a = p >> 24;
    if (a == 255 || a == 0) {
        return p;
    }
    const Uint32 k = Reciprocals()[a];
    const Uint32 r = std::min(255u, (((p >> 16) & 0xFFu) * k) >> 16);
    const Uint32 g = std::min(255u, (((p >> 8) & 0xFFu) * k) >> 16);
    const Uint32 b = std::min(255u, ((p & 0xFFu) * k) >> 16);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// The steps i (from 0) at which c0 + i * dc stays within [0, limit].
bool Span(double c0, double dc, double limit, int* lo, int* hi) {
    if (std::fabs(dc) < 1e-9) {
        return c0 >= 0.0 && c0 <= limit;
    }
    double a = (0.0 - c0) / dc;
    double b = (limit - c0) / dc;
    if (a > b) {
        std::swap(a, b);
    }
    *lo = std::max(*lo, static_cast<int>(std::ceil(a)));
    *hi = std::min(*hi, static_cast<int>(std::floor(b)));
    return true;
}

}  // namespace

TurnedPicture::~TurnedPicture() {
    if (target_ != nullptr) {
        SDL_DestroyTexture(target_);
    }
    if (turned_ != nullptr) {
        SDL_DestroyTexture(turned_);
    }
}

SDL_Texture* TurnedPicture::BeginUpright(int w, int h) {
    if (target_ == nullptr || w > targetW_ || h > targetH_) {
        if (target_ != nullptr) {
            SDL_DestroyTexture(target_);
        }
        targetW_ = std::max(w, targetW_);
        targetH_ = std::max(h, targetH_);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    targetW_, targetH_);
        if (target_ == nullptr) {
            targetW_ = targetH_ = 0;
            return nullptr;
        }
    }
    if (SDL_SetRenderTarget(renderer_, target_) != 0) {
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    w_ = w;
    h_ = h;
    return target_;
}

bool TurnedPicture::EndUpright(std::uint64_t key) {
    upright_.assign(static_cast<std::size_t>(w_) * h_, 0);
    const SDL_Rect all{0, 0, w_, h_};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, upright_.data(), w_ * 4) !=
        0) {
        upright_.clear();
        return false;
    }
    uprightKey_ = key;
    turnedKey_ = 0;
    return true;
}

void TurnedPicture::Draw(const platform::Affine2D& toUpright, const SDL_Rect& box) {
    if (upright_.empty() || box.w <= 0 || box.h <= 0) {
        return;
    }
    std::uint64_t key = uprightKey_;
    for (float v :
         {toUpright.a, toUpright.b, toUpright.c, toUpright.d, toUpright.tx, toUpright.ty}) {
        Mix(key, v);
    }
    for (int v : {box.x, box.y, box.w, box.h}) {
        Mix(key, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    }
    if (key != turnedKey_ || turned_ == nullptr) {
        Turn(toUpright, box);
        turnedKey_ = turned_ != nullptr ? key : 0;
    }
    if (turned_ == nullptr || shown_.w <= 0 || shown_.h <= 0) {
        return;
    }
    const SDL_Rect dst{box.x + shown_.x, box.y + shown_.y, shown_.w, shown_.h};
    SDL_RenderCopy(renderer_, turned_, &shown_, &dst);
}

void TurnedPicture::Turn(const platform::Affine2D& m, const SDL_Rect& box) {
    if (turned_ == nullptr || box.w > turnedW_ || box.h > turnedH_) {
        if (turned_ != nullptr) {
            SDL_DestroyTexture(turned_);
        }
        // Grown in steps, so a box that changes a little each frame makes no new texture.
        turnedW_ = std::max(turnedW_, (box.w + 63) / 64 * 64);
        turnedH_ = std::max(turnedH_, (box.h + 63) / 64 * 64);
        turned_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, turnedW_, turnedH_);
        if (turned_ == nullptr) {
            turnedW_ = turnedH_ = 0;
            return;
        }
        SDL_SetTextureBlendMode(turned_, SDL_BLENDMODE_BLEND);
    }
    shown_ = {0, 0, 0, 0};
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, box.w, box.h};
    if (w_ < 2 || h_ < 2 || SDL_LockTexture(turned_, &area, &pixels, &pitch) != 0) {
        return;
    }
    // Samples at pixel centres: window pixel (x, y) reads the upright picture at
    // m(x + 0.5, y + 0.5) - 0.5, between its four nearest pixels.
    const double du = m.a, dv = m.b;
    // A little inside the picture, so the fixed-point steps never leave it (its outer pixel
    // is empty room anyway).
    constexpr double kMargin = 0.01;
    const double uLimit = w_ - 1 - 2 * kMargin, vLimit = h_ - 1 - 2 * kMargin;
    int minX = box.w, maxX = -1, minY = box.h, maxY = -1;
    const Uint32* src = upright_.data();
    for (int j = 0; j < box.h; ++j) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(pixels) +
                                              static_cast<std::ptrdiff_t>(j) * pitch);
        std::memset(row, 0, static_cast<std::size_t>(box.w) * 4);
        const double wx = box.x + 0.5, wy = box.y + j + 0.5;
        const double u0 = m.a * wx + m.c * wy + m.tx - 0.5 - kMargin;
        const double v0 = m.b * wx + m.d * wy + m.ty - 0.5 - kMargin;
        int lo = 0, hi = box.w - 1;
        if (!Span(u0, du, uLimit, &lo, &hi) || !Span(v0, dv, vLimit, &lo, &hi) || lo > hi) {
            continue;
        }
        std::int64_t u = std::llround((u0 + kMargin + lo * du) * 65536.0);
        std::int64_t v = std::llround((v0 + kMargin + lo * dv) * 65536.0);
        const std::int64_t stepU = std::llround(du * 65536.0);
        const std::int64_t stepV = std::llround(dv * 65536.0);
        int first = -1, last = -1;
        for (int i = lo; i <= hi; ++i, u += stepU, v += stepV) {
            const Uint32* p =
                src + static_cast<std::ptrdiff_t>(v >> 16) * w_ + static_cast<int>(u >> 16);
            const Uint32 p00 = p[0], p01 = p[1], p10 = p[w_], p11 = p[w_ + 1];
            // Inside a field all four are the same colour: nothing to mix.
            Uint32 out = p00;
            if (p01 != p00 || p10 != p00 || p11 != p00) {
                const auto fx = static_cast<Uint32>((u >> 8) & 0xFF);
                const auto fy = static_cast<Uint32>((v >> 8) & 0xFF);
                out = Lerp(Lerp(p00, p01, fx), Lerp(p10, p11, fx), fy);
            }
            out = Unpremultiply(out);
            if (out == 0) {
                continue;
            }
            row[i] = out;
            last = i;
            if (first < 0) {
                first = i;
            }
        }
        if (first >= 0) {
            minX = std::min(minX, first);
            maxX = std::max(maxX, last);
            minY = std::min(minY, j);
            maxY = j;
        }
    }
    SDL_UnlockTexture(turned_);
    if (maxY >= 0) {
        shown_ = {minX, minY, maxX - minX + 1, maxY - minY + 1};
    }
}

}  // namespace frontend
