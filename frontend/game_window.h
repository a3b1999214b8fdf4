#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/letterbox.h"

namespace frontend {

// The portrait window and its renderer: 540 x 960 points by default, resizable, drawn at the
// display's full pixel density (HiDPI) with vsync when the driver offers it.
//
// Which renderer: the one SDL_RENDER_DRIVER names when it is set; otherwise the GPU's
// (OpenGL or whatever SDL picks first), unless the machine's only OpenGL draws on the CPU
// (Mesa's llvmpipe, softpipe or swrast: no GPU device, LIBGL_ALWAYS_SOFTWARE, or the GL
// renderer string says so). There SDL's software renderer is used instead: it draws the board
// with a fraction of the CPU time and memory, and starts faster, since no GL driver is loaded.
class GameWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool softwareRenderer = false;
    };

    // Needs SDL's video subsystem. nullptr with *error set when no window or renderer opens.
    static std::unique_ptr<GameWindow> Open(const Options& options, std::string* error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The canvas mapping for the window's current size.
    Letterbox View(platform::Vec2 canvasSize) const;
    bool vsync() const { return vsync_; }
    // Why the software renderer was chosen; empty when it was not (or was asked for).
    const std::string& softwareReason() const { return softwareReason_; }
    // True when the GL renderer string names a rasterizer that runs on the CPU.
    static bool IsSoftwareGl(const std::string& glRenderer);
    // Without opening OpenGL: the environment asks for software GL, or there is no GPU device.
    static std::string SoftwareOnlyReason();
    const std::string& rendererName() const { return rendererName_; }
    void Present() { SDL_RenderPresent(renderer_); }

private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::string rendererName_;
    std::string softwareReason_;
};

}  // namespace frontend
