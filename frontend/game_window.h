#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "frontend/gl_frame_throttle.h"
#include "frontend/letterbox.h"
#include "frontend/window_placement.h"

namespace frontend {

// The portrait window and its renderer: resizable, drawn at the display's full pixel density
// (HiDPI) with vsync when the driver offers it. It opens at the largest size of the game's
// 9:16 shape that fits the display's usable area (its frame included), centred there.
//
// Which renderer: the one SDL_RENDER_DRIVER names when it is set; otherwise the GPU's
// (OpenGL or whatever SDL picks first), unless the machine's only OpenGL draws on the CPU
// (Mesa's llvmpipe, softpipe or swrast: no GPU device, LIBGL_ALWAYS_SOFTWARE, or the GL
// renderer string says so). There SDL's software renderer is used instead: it draws the board
// with a fraction of the CPU time and memory, and starts faster, since no GL driver is loaded.
class GameWindow {
public:
    struct Options {
        bool softwareRenderer = false;
        // Where the player left the window last time; used only if it fits the display.
        std::optional<WindowPlacement> remembered;
        // The window's icon (a PNG); none when empty or unreadable.
        std::filesystem::path icon;
    };

    // The game's shape, and the size used when the display cannot be asked.
    static constexpr int kAspectWidth = 540;
    static constexpr int kAspectHeight = 960;
    static constexpr int kMinimumWidth = 270;
    static constexpr int kMinimumHeight = 480;
    // The window's first place: the largest 9:16 size whose window, with its frame (`left`,
    // `top`, `right`, `bottom` border sizes), fits `usable`, centred in it. Never larger than
    // `usable`; never smaller than 9 x 16.
    static SDL_Rect InitialBounds(const SDL_Rect& usable, int left = 0, int top = 0, int right = 0,
                                  int bottom = 0);
    // The frame's size is known only once the window is shown: the window first placed as
    // `window` (its picture, without the frame) is placed again by InitialBounds when the frame
    // sticks out of `usable`; nothing when window and frame already fit.
    static std::optional<SDL_Rect> RefitWithFrame(const SDL_Rect& usable, const SDL_Rect& window,
                                                  int left, int top, int right, int bottom);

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
    // Shows the frame; on OpenGL, first waits until the frame before it is drawn.
    void Present();

    // Full screen on the window's display, or back to the window it was (F11).
    void ToggleFullScreen();
    // The window's place to remember: its last size and position while neither maximized nor
    // full screen, and whether it is maximized now.
    WindowPlacement Placement() const;
    // Notes the current size and position when the window is neither maximized nor full screen.
    void NoteNormalPlace();
    // Neither maximized, minimized nor full screen.
    bool Normal() const;

private:
    // How long a newly shown window waits for its frame's size.
    static constexpr Uint32 kFrameWaitMs = 500;

    GameWindow() = default;
    // Once shown: shrinks and moves a window placed as new so that it fits `usable` with its
    // frame (see RefitWithFrame).
    void FitFrameInto(const SDL_Rect& usable);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<GlFrameThrottle> throttle_;  // OpenGL renderers only
    bool vsync_ = false;
    WindowPlacement normalPlace_;
    bool fullScreen_ = false;
    std::string rendererName_;
    std::string softwareReason_;
};

}  // namespace frontend
