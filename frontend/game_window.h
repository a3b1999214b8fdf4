#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/letterbox.h"

namespace frontend {

// The portrait window and its renderer: 540 x 960 points by default, resizable, drawn at the
// display's full pixel density (HiDPI) with vsync when the driver offers it.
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
    const std::string& rendererName() const { return rendererName_; }
    void Present() { SDL_RenderPresent(renderer_); }

private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::string rendererName_;
};

}  // namespace frontend
