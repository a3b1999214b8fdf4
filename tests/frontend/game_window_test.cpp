// The renderer choice: GL renderer strings that name a rasterizer running on the CPU, and the
// environment settings that force one.
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "frontend/game_window.h"
#include "frontend/window_placement.h"
#include "platform/memory_settings_store.h"

namespace frontend {
namespace {

TEST(GameWindow, TellsSoftwareGlFromAGpu) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        // A real GPU whose Mesa driver names the LLVM it compiles shaders with.
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameWindow::IsSoftwareGl(c.renderer), c.software) << c.renderer;
    }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GameWindow, EnvironmentAskingForSoftwareGlPicksTheSoftwareRenderer) {
    {
        ScopedEnv always("LIBGL_ALWAYS_SOFTWARE", "1");
        ScopedEnv gallium("GALLIUM_DRIVER", nullptr);
        EXPECT_NE(GameWindow::SoftwareOnlyReason().find("LIBGL_ALWAYS_SOFTWARE"),
                  std::string::npos);
    }
    {
        ScopedEnv always("LIBGL_ALWAYS_SOFTWARE", nullptr);
        ScopedEnv gallium("GALLIUM_DRIVER", "llvmpipe");
        EXPECT_NE(GameWindow::SoftwareOnlyReason().find("GALLIUM_DRIVER"), std::string::npos);
    }
    {
        // "0" and a hardware Gallium driver ask for nothing; the answer then rests on the
        // machine's GPU devices only.
        ScopedEnv always("LIBGL_ALWAYS_SOFTWARE", "0");
        ScopedEnv gallium("GALLIUM_DRIVER", "radeonsi");
        const std::string reason = GameWindow::SoftwareOnlyReason();
        EXPECT_TRUE(reason.empty() || reason.find("/dev/dri") != std::string::npos) << reason;
    }
}

TEST(GameWindow, FirstSizeIsTheLargestOfTheGamesShapeThatFitsTheUsableArea) {
    struct Case {
        const char* name;
        SDL_Rect usable;
        int top, left, bottom, right;  // the frame
        SDL_Rect expected;
    };
    const Case cases[] = {
        // A laptop: the old 540 x 960 window lost its top and bottom here.
        {"1366 x 768 under a panel", {0, 27, 1366, 741}, 0, 0, 0, 0, {476, 29, 414, 736}},
        {"with a title bar", {0, 27, 1366, 741}, 30, 2, 2, 2, {485, 59, 396, 704}},
        {"full HD", {0, 0, 1920, 1040}, 0, 0, 0, 0, {667, 0, 585, 1040}},
        {"second display to the right", {1920, 0, 1080, 1920}, 0, 0, 0, 0, {1920, 0, 1080, 1920}},
        {"tiny", {0, 0, 100, 100}, 0, 0, 0, 0, {23, 2, 54, 96}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = GameWindow::InitialBounds(c.usable, c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_EQ(r.y, c.expected.y) << c.name;
        EXPECT_EQ(r.w, c.expected.w) << c.name;
        EXPECT_EQ(r.h, c.expected.h) << c.name;
        EXPECT_EQ(r.w * 16, r.h * 9) << c.name;
        EXPECT_GE(r.x - c.left, c.usable.x) << c.name;
        EXPECT_GE(r.y - c.top, c.usable.y) << c.name;
        EXPECT_LE(r.x + r.w + c.right, c.usable.x + c.usable.w) << c.name;
        EXPECT_LE(r.y + r.h + c.bottom, c.usable.y + c.usable.h) << c.name;
    }
}

// The frame is known only once the window is shown (openbox on 1366 x 768 frames it 1, 22, 1, 5):
// a window whose frame sticks out of the usable area is placed again, frame counted.
TEST(GameWindow, AWindowWhoseFrameSticksOutIsPlacedAgainWithTheFrame) {
    const SDL_Rect screen{0, 0, 1366, 768};
    const struct Case {
        const char* name;
        SDL_Rect usable;
        SDL_Rect placed;
        int left, top, right, bottom;
        std::optional<SDL_Rect> expected;
    } cases[] = {
        {"first size without the frame",
         screen,
         {468, 22, 432, 768},
         1,
         22,
         1,
         5,
         SDL_Rect{476, 24, 414, 736}},
        {"already fits with its frame", screen, {476, 24, 414, 736}, 1, 22, 1, 5, std::nullopt},
        {"no frame", screen, {467, 0, 432, 768}, 0, 0, 0, 0, std::nullopt},
        {"frame out on the left",
         {100, 0, 1000, 800},
         {100, 30, 414, 736},
         4,
         4,
         4,
         4,
         SDL_Rect{379, 8, 441, 784}},
    };
    for (const Case& c : cases) {
        const std::optional<SDL_Rect> r =
            GameWindow::RefitWithFrame(c.usable, c.placed, c.left, c.top, c.right, c.bottom);
        ASSERT_EQ(r.has_value(), c.expected.has_value()) << c.name;
        if (!r) {
            continue;
        }
        EXPECT_EQ(r->x, c.expected->x) << c.name;
        EXPECT_EQ(r->y, c.expected->y) << c.name;
        EXPECT_EQ(r->w, c.expected->w) << c.name;
        EXPECT_EQ(r->h, c.expected->h) << c.name;
        EXPECT_GE(r->y - c.top, c.usable.y) << c.name;
        EXPECT_LE(r->y + r->h + c.bottom, c.usable.y + c.usable.h) << c.name;
        EXPECT_FALSE(GameWindow::RefitWithFrame(c.usable, *r, c.left, c.top, c.right, c.bottom))
            << c.name << ": placed again, it fits";
    }
}

// The real window on SDL's offscreen display (1024 x 768), where 540 x 960 did not fit.
TEST(GameWindow, OpensInsideTheDisplay) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    std::string error;
    {
        GameWindow::Options options;
        options.softwareRenderer = true;
        std::unique_ptr<GameWindow> w = GameWindow::Open(options, &error);
        ASSERT_NE(w, nullptr) << error;
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(w->window(), &x, &y);
        SDL_GetWindowSize(w->window(), &width, &height);
        EXPECT_LE(height, usable.h);
        EXPECT_LE(width, usable.w);
        EXPECT_GE(y, usable.y);
        EXPECT_LE(y + height, usable.y + usable.h);
        EXPECT_EQ(width * 16, height * 9);
        EXPECT_GE(height, std::min(640, usable.h)) << "no smaller than it need be";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A remembered place is taken back only while it fits the display; otherwise the window opens
// as new. Stored text that is not a place reads as none.
TEST(GameWindow, RemembersItsPlaceWhileItFits) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    struct Case {
        const char* name;
        WindowPlacement remembered;
        bool kept;
    };
    const Case cases[] = {
        {"fits", {usable.x + 40, usable.y + 30, 400, 700, false}, true},
        {"taller than the display", {usable.x, usable.y, 400, usable.h + 200, false}, false},
        {"left on a display that is gone",
         {usable.x + usable.w + 500, usable.y, 400, 700, false},
         false},
        {"below the minimum size", {usable.x, usable.y, 100, 150, false}, false},
    };
    for (const Case& c : cases) {
        GameWindow::Options options;
        options.softwareRenderer = true;
        options.remembered = c.remembered;
        std::string error;
        std::unique_ptr<GameWindow> w = GameWindow::Open(options, &error);
        ASSERT_NE(w, nullptr) << error;
        const WindowPlacement now = w->Placement();
        if (c.kept) {
            EXPECT_EQ(now, c.remembered) << c.name;
        } else {
            EXPECT_EQ(now.width * 16, now.height * 9) << c.name;
            EXPECT_LE(now.y + now.height, usable.y + usable.h) << c.name;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    platform::MemorySettingsStore store;
    EXPECT_FALSE(WindowPlacement::Load(store));
    const WindowPlacement place{-20, 35, 600, 1000, true};
    place.Save(store);
    EXPECT_EQ(WindowPlacement::Load(store), place);
    for (const char* bad : {"", "1,2,3,4", "1,2,3,4,5", "1,2,0,4,0", "a,2,3,4,0", "1,2,3,4,0,9",
                            "1,2,3,4,0x", "99999999999,2,3,4,0"}) {
        EXPECT_FALSE(WindowPlacement::Parse(bad)) << bad;
    }
}

// A swap that does not wait (the offscreen display's) let frames pile up in the GL driver,
// each holding its draw lists: 0.4 to 1.6 GB after a few seconds of play on llvmpipe. Frames
// here are slow to draw (many blended fills over the whole window, one rasterizer thread) and
// quick to hand over; once a frame is presented, the one before it must be drawn.
TEST(GameWindow, AnOpenGlWindowKeepsAtMostOneFrameBeingDrawn) {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's CPU OpenGL driver leaks from modules it unloads before exit, which the leak
    // checker cannot name or suppress; the release suite runs this test.
    GTEST_SKIP() << "OpenGL driver leaks are outside the game under the leak checker";
#endif
    ScopedEnv threads("LP_NUM_THREADS", "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    {
        std::string error;
        std::unique_ptr<GameWindow> w = GameWindow::Open(GameWindow::Options{}, &error);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (w == nullptr || w->rendererName() != "opengl") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            GTEST_SKIP() << "no OpenGL renderer here: " << error;
        }
        auto fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        auto clientWaitSync =
            reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        auto deleteSync =
            reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        ASSERT_TRUE(fenceSync != nullptr && clientWaitSync != nullptr && deleteSync != nullptr);
        SDL_Renderer* r = w->renderer();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        GLsync previous = nullptr;
        int undrawn = 0;
        constexpr int kFrames = 6;
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < 200; ++i) {
                SDL_SetRenderDrawColor(r, static_cast<Uint8>(i), 40, static_cast<Uint8>(frame * 40),
                                       100);
                SDL_RenderFillRect(r, nullptr);
            }
            // The mark goes in after the frame's draws, before it is presented.
            SDL_RenderFlush(r);
            GLsync drawn = fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            w->Present();
            if (previous != nullptr) {
                const GLenum state = clientWaitSync(previous, 0, 0);
                undrawn += state != GL_ALREADY_SIGNALED && state != GL_CONDITION_SATISFIED;
                deleteSync(previous);
            }
            previous = drawn;
        }
        deleteSync(previous);
        EXPECT_EQ(undrawn, 0) << "frames (of " << kFrames - 1
                              << ") still being drawn once the next one was presented";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace frontend
