// rss_mb_latin / rss_mb_cjk: peak memory of the program playing in English, and after drawing
// CJK text (the stored language set to Chinese, and Chinese labels on the screen so the CJK
// faces are opened whatever the language screens do). Each run is its own child process; the
// peak is the child's maximum resident set. Printed for the renderer the game picks here, and
// for the software and OpenGL renderers. A scripted screenshot (a test tool, not play) draws
// the full 1080 x 1920 canvas off screen and adds about 17 MB on top while it is taken.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench_common.h"
#include "frontend/sdl_app.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace {

void AddLabel(platform::Scene& scene, const std::string& text, float y) {
    platform::GameObject* o = scene.CreateObject("BenchLabel");
    o->rect.Place({0.5f, 0.0f}, {1000, 80}, {0, y});
    auto& t = o->AddText();
    t.text = text;
    t.fontSize = 44;
}

int Play(bool cjk, const std::string& mode) {
    frontend::SdlApp app;
    frontend::SdlApp::Options options;
    options.softwareRenderer = mode == "software";
    if (mode == "opengl") {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    }
    options.afterServices = [cjk] {
        if (cjk) {
            platform::Services::settings().SetString("Language", "Kineski");
        }
    };
    if (app.Start(std::move(options))) {
        return 1;
    }
    if (!bench::OpenBoard(app)) {
        return 4;
    }
    if (cjk) {
        AddLabel(*app.scene(), "数独 · 新游戏 · 继续 · 每日挑战", 60);
        AddLabel(*app.scene(), "スドク 日本語 · 한국어 스도쿠", 140);
    }
    // Play: keys and clicks for a few seconds of frames.
    const platform::KeyCode keys[] = {platform::KeyCode::RightArrow, platform::KeyCode::Alpha4,
                                      platform::KeyCode::DownArrow,  platform::KeyCode::Alpha7,
                                      platform::KeyCode::N,          platform::KeyCode::Alpha2};
    for (int i = 0; i < 240; ++i) {
        if (i % 20 == 5) {
            app.input().Key(keys[(i / 20) % 6], true);
        } else if (i % 20 == 6) {
            app.input().Key(keys[(i / 20) % 6], false);
        }
        if (i % 40 == 10) {
            app.input().MouseButton(0, true, {100.0f + i, 1200});
        } else if (i % 40 == 11) {
            app.input().MouseButton(0, false, {100.0f + i, 1200});
        }
        app.Frame(1.0f / 60);
    }
    bool loaded = app.fonts()->cjkLoaded();
    app.Shutdown();
    return cjk && !loaded ? 3 : 0;
}

double PeakMb(bool cjk, const std::string& mode) {
    // A child that flushes at exit (the X11 driver's) would print the lines so far again.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        _exit(Play(cjk, mode));
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_rss: the %s run failed (%d)\n", cjk ? "CJK" : "Latin",
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return -1;
    }
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

int main() {
    std::filesystem::path dir = bench::PrivateDataFolder("rss");
    int failures = 0;
    // The default is the renderer the game picks on this machine.
    for (const std::string mode : {"default", "software", "opengl"}) {
        const std::string suffix = mode == "default" ? "" : "_" + mode;
        double latin = PeakMb(false, mode);
        double cjk = PeakMb(true, mode);
        failures += latin < 0 || cjk < 0;
        std::printf("rss_mb_latin%s: %.1f MB\n", suffix.c_str(), latin);
        std::printf("rss_mb_cjk%s: %.1f MB\n", suffix.c_str(), cjk);
    }
    std::filesystem::remove_all(dir);
    return failures == 0 ? 0 : 1;
}
