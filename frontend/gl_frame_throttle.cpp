#include "frontend/gl_frame_throttle.h"

#include <cstdio>
#include <cstring>

namespace frontend {

namespace {

template <class F>
F Load(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// Fences are core from OpenGL 3.2 and OpenGL ES 3.0, and ARB_sync before that.
bool HasFences() {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = Load<GetString>("glGetString");
    const GLubyte* text = getString != nullptr ? getString(GL_VERSION) : nullptr;
    if (text == nullptr) {
        return false;
    }
    const char* version = reinterpret_cast<const char*>(text);
    constexpr const char* kEs = "OpenGL ES ";
    const bool es = std::strncmp(version, kEs, std::strlen(kEs)) == 0;
    int major = 0;
    int minor = 0;
    if (std::sscanf(es ? version + std::strlen(kEs) : version, "%d.%d", &major, &minor) != 2) {
        return false;
    }
    if (es) {
        return major >= 3;
    }
    return major > 3 || (major == 3 && minor >= 2) || SDL_GL_ExtensionSupported("GL_ARB_sync");
}

}  // namespace

GlFrameThrottle::GlFrameThrottle() : context_(SDL_GL_GetCurrentContext()) {
    if (context_ == nullptr) {
        return;
    }
    flush_ = Load<VoidCall>("glFlush");
    finish_ = Load<VoidCall>("glFinish");
    if (HasFences()) {
        fenceSync_ = Load<PFNGLFENCESYNCPROC>("glFenceSync");
        clientWaitSync_ = Load<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync");
        deleteSync_ = Load<PFNGLDELETESYNCPROC>("glDeleteSync");
        if (clientWaitSync_ == nullptr || deleteSync_ == nullptr) {
            fenceSync_ = nullptr;
        }
    }
}

GlFrameThrottle::~GlFrameThrottle() {
    if (pending_ != nullptr && SDL_GL_GetCurrentContext() == context_) {
        deleteSync_(pending_);
    }
}

void GlFrameThrottle::FramePresented() {
    if (context_ == nullptr || SDL_GL_GetCurrentContext() != context_) {
        return;
    }
    if (fenceSync_ == nullptr) {
        if (finish_ != nullptr) {
            finish_();
        }
        return;
    }
    if (pending_ != nullptr) {
        clientWaitSync_(pending_, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNs);
        deleteSync_(pending_);
    }
    pending_ = fenceSync_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Handed to the driver now, so it is drawn while the next frame is built.
    if (flush_ != nullptr) {
        flush_();
    }
}

}  // namespace frontend
