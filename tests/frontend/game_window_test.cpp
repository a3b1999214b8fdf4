// The renderer choice: GL renderer strings that name a rasterizer running on the CPU, and the
// environment settings that force one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "frontend/game_window.h"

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

}  // namespace
}  // namespace frontend
