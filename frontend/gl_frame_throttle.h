#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

namespace frontend {

// Keeps at most one presented frame still being drawn by the OpenGL driver. A swap that does
// not wait (an off-screen surface, some drivers with vsync off) lets the game hand over frames
// faster than they are drawn, and every frame waiting holds its draw lists: hundreds of MB
// within seconds on a CPU rasterizer. Each presented frame is marked with a fence, and the next
// present waits for the mark before it, so one frame can be drawn while the next is built.
class GlFrameThrottle {
public:
    // With the renderer's context current. Without fences (OpenGL before 3.2 without
    // ARB_sync, OpenGL ES 2) each present waits for its own frame instead.
    GlFrameThrottle();
    ~GlFrameThrottle();
    GlFrameThrottle(const GlFrameThrottle&) = delete;
    GlFrameThrottle& operator=(const GlFrameThrottle&) = delete;

    // Right after the frame is presented.
    void FramePresented();
    bool usesFences() const { return fenceSync_ != nullptr; }

private:
    // A frame still not drawn after this long is no longer waited for (a stuck driver must
    // not freeze the game).
    static constexpr GLuint64 kWaitNs = 1'000'000'000;

    SDL_GLContext context_ = nullptr;
    PFNGLFENCESYNCPROC fenceSync_ = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync_ = nullptr;
    PFNGLDELETESYNCPROC deleteSync_ = nullptr;
    using VoidCall = void(APIENTRY*)();
    VoidCall flush_ = nullptr;
    VoidCall finish_ = nullptr;
    GLsync pending_ = nullptr;  // the last presented frame
};

}  // namespace frontend
