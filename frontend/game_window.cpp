#include "frontend/game_window.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"

namespace frontend {

namespace {

// The GL renderer string of the current context ("" without one).
std::string CurrentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (SDL_GL_GetCurrentContext() == nullptr) {
        return {};
    }
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool IsGlRenderer(const std::string& name) {
    return name.rfind("opengl", 0) == 0;
}

}  // namespace

bool GameWindow::IsSoftwareGl(const std::string& glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"}) {
        if (lower.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string GameWindow::SoftwareOnlyReason() {
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (always != nullptr && *always != '\0' && std::string(always) != "0") {
        return "LIBGL_ALWAYS_SOFTWARE is set";
    }
    if (const char* gallium = std::getenv("GALLIUM_DRIVER")) {
        if (IsSoftwareGl(gallium)) {
            return std::string("GALLIUM_DRIVER is ") + gallium;
        }
    }
#ifdef __linux__
    // Mesa drives a GPU through /dev/dri; the proprietary NVIDIA driver through /dev/nvidia0.
    std::error_code ec;
    bool device = std::filesystem::exists("/dev/nvidia0", ec);
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        device = device || name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0;
    }
    if (!device) {
        return "no GPU device (/dev/dri), so OpenGL would be a software rasterizer";
    }
#endif
    return {};
}

namespace {

// The game's icon on the window's frame and in the task switcher.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        platform::Log::Warning("The window icon cannot be read: " + file.string());
        return;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        platform::Log::Warning("The window icon cannot be read: " + file.string());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), static_cast<int>(image.width), static_cast<int>(image.height), 32,
        static_cast<int>(image.width) * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

}  // namespace

SDL_Rect GameWindow::InitialBounds(const SDL_Rect& usable, int left, int top, int right,
                                   int bottom) {
    const int roomW = std::max(usable.w - left - right, 0);
    const int roomH = std::max(usable.h - top - bottom, 0);
    // Whole steps of 9 x 16 keep the shape exact.
    const int steps = std::max(std::min(roomW / 9, roomH / 16), 1);
    SDL_Rect r{0, 0, steps * 9, steps * 16};
    r.x = usable.x + left + (roomW - r.w) / 2;
    r.y = usable.y + top + (roomH - r.h) / 2;
    return r;
}

std::optional<SDL_Rect> GameWindow::RefitWithFrame(const SDL_Rect& usable, const SDL_Rect& window,
                                                   int left, int top, int right, int bottom) {
    const bool fits = window.x - left >= usable.x && window.y - top >= usable.y &&
                      window.x + window.w + right <= usable.x + usable.w &&
                      window.y + window.h + bottom <= usable.y + usable.h;
    if (fits) {
        return std::nullopt;
    }
    return InitialBounds(usable, left, top, right, bottom);
}

void GameWindow::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) {
        NoteNormalPlace();
    }
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        platform::Log::Warning(std::string("Full screen is not available: ") + SDL_GetError());
        return;
    }
    fullScreen_ = !full;
}

bool GameWindow::Normal() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return !fullScreen_ &&
           (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void GameWindow::NoteNormalPlace() {
    if (!Normal()) {
        return;
    }
    SDL_GetWindowPosition(window_, &normalPlace_.x, &normalPlace_.y);
    SDL_GetWindowSize(window_, &normalPlace_.width, &normalPlace_.height);
}

WindowPlacement GameWindow::Placement() const {
    // A window in its normal state is where it is now; otherwise where it last was so, since
    // the size events of leaving full screen may arrive late.
    WindowPlacement place = normalPlace_;
    if (Normal()) {
        SDL_GetWindowPosition(window_, &place.x, &place.y);
        SDL_GetWindowSize(window_, &place.width, &place.height);
    }
    // Positions are read at the picture's corner but set at the frame's (window managers
    // place the frame), so the frame is taken off; else the window creeps at every start.
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
    place.x -= left;
    place.y -= top;
    place.maximized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    return place;
}

std::unique_ptr<GameWindow> GameWindow::Open(const Options& options, std::string* error) {
    std::unique_ptr<GameWindow> w(new GameWindow());
    // Hidden until placed: the frame's size is known only once the window exists.
    w->window_ = SDL_CreateWindow(
        "Sudoku", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kAspectWidth, kAspectHeight,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (w->window_ == nullptr) {
        *error = std::string("cannot open the game window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kMinimumWidth, kMinimumHeight);
    SetIcon(w->window_, options.icon);
    bool maximize = false;
    std::optional<SDL_Rect> firstPlace;  // the usable area, when the window opens as new
#ifndef __EMSCRIPTEN__
    // In the browser the page's style sizes the canvas; the window follows it.
    SDL_Rect usable{};
    const int display = std::max(SDL_GetWindowDisplayIndex(w->window_), 0);
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(w->window_, &top, &left, &bottom, &right);  // 0s if unknown
        const std::optional<WindowPlacement>& last = options.remembered;
        // Any display's usable area will do: the window may have been left on a second one.
        bool fits = false;
        for (int d = 0; last && !fits && d < SDL_GetNumVideoDisplays(); ++d) {
            SDL_Rect area{};
            fits = SDL_GetDisplayUsableBounds(d, &area) == 0 &&
                   last->Fits(area.x, area.y, area.w, area.h, left, top, right, bottom);
        }
        if (fits) {
            SDL_SetWindowSize(w->window_, last->width, last->height);
            SDL_SetWindowPosition(w->window_, last->x, last->y);
            maximize = last->maximized;
        } else {
            if (last) {
                platform::Log::Debug(
                    "The window's last place does not fit this display; it opens as new");
            }
            const SDL_Rect r = InitialBounds(usable, left, top, right, bottom);
            SDL_SetWindowSize(w->window_, r.w, r.h);
            SDL_SetWindowPosition(w->window_, r.x, r.y);
            firstPlace = usable;
        }
    }
#endif
    w->NoteNormalPlace();
    SDL_ShowWindow(w->window_);
    if (maximize) {
        SDL_MaximizeWindow(w->window_);
    }
    if (firstPlace) {
        w->FitFrameInto(*firstPlace);
    }
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chosen = driver != nullptr && *driver != '\0';
    bool software = options.softwareRenderer || (chosen && SDL_strcasecmp(driver, "software") == 0);
    if (!software && !chosen) {
        w->softwareReason_ = SoftwareOnlyReason();
        software = !w->softwareReason_.empty();
    }
    if (software) {
        // Otherwise SDL presents the software picture through an OpenGL context of its own,
        // which loads the whole GL driver for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!software) {
        w->renderer_ = SDL_CreateRenderer(
            w->window_, -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        SDL_RendererInfo info{};
        if (w->renderer_ != nullptr && !chosen && SDL_GetRendererInfo(w->renderer_, &info) == 0 &&
            info.name != nullptr && IsGlRenderer(info.name)) {
            const std::string gl = CurrentGlRenderer();
            if (IsSoftwareGl(gl)) {
                // A GPU device, but GL still runs on the CPU (no driver for it).
                SDL_DestroyRenderer(w->renderer_);
                w->renderer_ = nullptr;
                w->softwareReason_ = "OpenGL here is " + gl + ", a software rasterizer";
            }
        }
    }
    if (w->renderer_ == nullptr) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ =
            SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (w->renderer_ == nullptr) {
        *error = std::string("cannot draw in the game window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        w->rendererName_ = info.name != nullptr ? info.name : "";
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    if (IsGlRenderer(w->rendererName_) && SDL_GL_GetCurrentContext() != nullptr) {
        w->throttle_ = std::make_unique<GlFrameThrottle>();
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

void GameWindow::FitFrameInto(const SDL_Rect& usable) {
    // A window manager frames the window once it is mapped; until then its borders read 0.
    int top = 0, left = 0, bottom = 0, right = 0;
    const Uint32 until = SDL_GetTicks() + kFrameWaitMs;
    for (;;) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
            return;  // this video driver has no frames to ask about
        }
        if ((top | left | bottom | right) != 0) {
            break;
        }
        if (SDL_TICKS_PASSED(SDL_GetTicks(), until)) {
            return;  // no frame (or none reported): the first place stands
        }
        SDL_Delay(10);
    }
    SDL_Rect placed{};
    SDL_GetWindowPosition(window_, &placed.x, &placed.y);
    SDL_GetWindowSize(window_, &placed.w, &placed.h);
    const std::optional<SDL_Rect> refit = RefitWithFrame(usable, placed, left, top, right, bottom);
    if (!refit) {
        return;
    }
    platform::Log::Debug("The window's frame (" + std::to_string(left) + ", " +
                         std::to_string(top) + ", " + std::to_string(right) + ", " +
                         std::to_string(bottom) +
                         ") did not fit the screen; the window shrinks to " +
                         std::to_string(refit->w) + " x " + std::to_string(refit->h));
    SDL_SetWindowSize(window_, refit->w, refit->h);
    // With the frame known, the position is the picture's corner.
    SDL_SetWindowPosition(window_, refit->x, refit->y);
    SDL_PumpEvents();
    NoteNormalPlace();
}

GameWindow::~GameWindow() {
    throttle_.reset();  // its fence belongs to the renderer's context
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

void GameWindow::Present() {
    SDL_RenderPresent(renderer_);
    if (throttle_ != nullptr) {
        throttle_->FramePresented();
    }
}

Letterbox GameWindow::View(platform::Vec2 canvasSize) const {
    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return Letterbox(canvasSize, pw, ph, ww, wh);
}

}  // namespace frontend
