// frame_cpu_median_ms / frame_cpu_p99_ms: the CPU time of one whole frame (input, update,
// drawing, present) of the gameplay screen with the board full of digits and notes, redrawn
// 600 times; the main thread's CPU time. The default renderer is whichever the game picks on
// this machine (SDL's software renderer where OpenGL is only a CPU rasterizer); the software
// and OpenGL renderers are printed beside it, their names as suffixes. A GL driver that draws
// on the CPU (llvmpipe) works in threads of its own; the process's CPU time per frame is
// printed beside it. SUDOKU_BENCH_RENDERER=default|software|opengl measures one renderer
// only, SUDOKU_BENCH_FRAMES changes the count. Under callgrind (--instr-atstart=no) only the
// measured frames are counted:
//   valgrind --tool=callgrind --instr-atstart=no bench_frame_cpu
// gives the instructions of SUDOKU_BENCH_FRAMES frames; the spin's and the flight's measured
// frames are counted too, each written as a dump of its own ("board", "spin", "flight").
//
// In the same run, on the software renderer: spin_frame_cpu_median_ms, the lucky spin screen
// with its wheel turning at full speed, and reward_flight_frame_cpu_median_ms, frames in
// which all ten reward diamonds are in flight to the balance (repeated flights, measured
// between the tenth diamond's launch and the first one's landing).
//
// SUDOKU_BENCH_SHOTS=FOLDER writes the window as measured (the board, the turning wheel, the
// flight) there as PNGs, to see what the figures are of.
#include <time.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SUDOKU_BENCH_CALLGRIND 1
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench_common.h"
#include "economy/reward_animator.h"
#include "economy/spinner_screen.h"
#include "frontend/sdl_app.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "prefs/player_prefs.h"

namespace {

double Now(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Every cell shows something: all nine notes shown (labelled with their digit when the board
// left them blank), the digits kept.
void FillBoard(platform::GameObject* o) {
    if (o->name.rfind("Note_", 0) == 0) {
        o->SetActive(true);
        if (o->text && o->text->text.empty()) {
            o->text->text = std::to_string(std::atoi(o->name.c_str() + 5) + 1);
        }
    }
    for (const auto& child : o->children()) {
        FillBoard(child.get());
    }
}

// The window's pixels as last drawn, when SUDOKU_BENCH_SHOTS names a folder for them.
void Shot(frontend::SdlApp& app, const std::string& name) {
    const char* folder = std::getenv("SUDOKU_BENCH_SHOTS");
    if (folder == nullptr) {
        return;
    }
    std::string error;
    if (!app.WindowShot(std::string(folder) + "/" + name + ".png", &error)) {
        std::fprintf(stderr, "bench_frame_cpu: no shot of %s: %s\n", name.c_str(), error.c_str());
    }
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

// mode: "default" (what the game picks on this machine), "software" or "opengl".
bool Measure(const std::string& mode) {
    const std::string suffix = mode == "default" ? "" : "_" + mode;
    std::filesystem::path dir = bench::PrivateDataFolder("frame-cpu" + suffix);
    frontend::SdlApp app;
    frontend::SdlApp::Options options;
    options.softwareRenderer = mode == "software";
    if (mode == "opengl") {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    } else {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    if (std::optional<int> stop = app.Start(std::move(options))) {
        std::fprintf(stderr, "bench_frame_cpu: the game did not start (%d)\n", *stop);
        return false;
    }
    if (!bench::OpenBoard(app)) {
        std::fprintf(stderr, "bench_frame_cpu: the board did not open\n");
        return false;
    }
    FillBoard(app.scene()->root());
    for (int i = 0; i < 10; ++i) {
        app.Frame(1.0f / 60);  // the notes' textures are made here, not measured
    }
    int frames = 600;
    if (const char* n = std::getenv("SUDOKU_BENCH_FRAMES")) {
        frames = std::max(1, std::atoi(n));
    }
    std::vector<double> thread, process;
#ifdef SUDOKU_BENCH_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    for (int i = 0; i < frames; ++i) {
        double t0 = Now(CLOCK_THREAD_CPUTIME_ID);
        double p0 = Now(CLOCK_PROCESS_CPUTIME_ID);
        app.Frame(1.0f / 60);
        thread.push_back(Now(CLOCK_THREAD_CPUTIME_ID) - t0);
        process.push_back(Now(CLOCK_PROCESS_CPUTIME_ID) - p0);
    }
#ifdef SUDOKU_BENCH_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(("board" + suffix).c_str());
#endif
    Shot(app, "board" + suffix);
    const frontend::SceneRenderer::Stats& stats = app.renderer()->stats();
    std::printf("# renderer %s, %d objects, %d texts, %d draw calls a frame\n",
                app.window()->rendererName().c_str(), stats.objects, stats.texts, stats.drawCalls);
    std::printf("frame_cpu_median_ms%s: %.3f ms\n", suffix.c_str(), Percentile(thread, 0.5));
    std::printf("frame_cpu_p99_ms%s: %.3f ms\n", suffix.c_str(), Percentile(thread, 0.99));
    std::printf("frame_process_cpu_median_ms%s: %.3f ms\n", suffix.c_str(),
                Percentile(process, 0.5));
    app.Shutdown();
    std::filesystem::remove_all(dir);
    return true;
}

double ThreadMs() {
    return Now(CLOCK_THREAD_CPUTIME_ID);
}

bool MeasureRewards() {
    std::filesystem::path dir = bench::PrivateDataFolder("frame-cpu-rewards");
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    frontend::SdlApp app;
    frontend::SdlApp::Options options;
    options.softwareRenderer = true;
    if (std::optional<int> stop = app.Start(std::move(options))) {
        std::fprintf(stderr, "bench_frame_cpu: the game did not start (%d)\n", *stop);
        return false;
    }
    bench::Play(app, 7.0f);
    if (!bench::Tap(app, "FooterTab_1_LuckySpin")) {
        std::fprintf(stderr, "bench_frame_cpu: no lucky spin tab\n");
        return false;
    }
    bench::Play(app, 1.5f);
    // A spin after the first: the first one's pointing hand would be drawn as well.
    PlayerPrefs::SetString(SpinnerScreen::kStopPointerShownKey, "shown");
    SpinnerScreen* spinner = SpinnerScreen::_instance;
    if (spinner == nullptr || !bench::Tap(app, "FullScreen_8_LuckySpin_Content_SpinButton")) {
        std::fprintf(stderr, "bench_frame_cpu: the wheel did not start\n");
        return false;
    }
    bench::Play(app, 1.5f);  // full speed after a second
    // Under 10 s of turning, so the wheel never starts to slow by itself.
    std::vector<double> spin;
#ifdef SUDOKU_BENCH_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    for (int i = 0; i < 480; ++i) {
        const double t0 = ThreadMs();
        app.Frame(1.0f / 60);
        spin.push_back(ThreadMs() - t0);
    }
#ifdef SUDOKU_BENCH_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT("spin");
#endif
    Shot(app, "spin");
    const bool fullSpeed = spinner->spin && spinner->wheelSpeed() >= SpinnerScreen::kMaxSpeed;
    std::printf("spin_frame_cpu_median_ms: %.3f ms\n", Percentile(spin, 0.5));
    std::printf("spin_frame_cpu_p99_ms: %.3f ms\n", Percentile(spin, 0.99));
    bench::Tap(app, "FullScreen_8_LuckySpin_Content_StopButton");
    bench::Play(app, 6.0f);

    RewardAnimator* animator = RewardAnimator::_instance;
    if (animator == nullptr) {
        std::fprintf(stderr, "bench_frame_cpu: no reward animator\n");
        return false;
    }
    std::vector<double> flight;
    for (int round = 0; round < 60; ++round) {
        animator->AllowNextAnim();
        animator->AnimateReward(RewardAnimator::Screens::DailyWon, 0);
        bench::Play(app, 0.95f);
#ifdef SUDOKU_BENCH_CALLGRIND
        CALLGRIND_START_INSTRUMENTATION;
#endif
        for (int i = 0; i < 4; ++i) {
            const double t0 = ThreadMs();
            app.Frame(1.0f / 60);
            flight.push_back(ThreadMs() - t0);
        }
#ifdef SUDOKU_BENCH_CALLGRIND
        CALLGRIND_STOP_INSTRUMENTATION;
#endif
        if (round == 0) {
            Shot(app, "flight");
        }
        bench::Play(app, 1.2f);
    }
#ifdef SUDOKU_BENCH_CALLGRIND
    CALLGRIND_DUMP_STATS_AT("flight");
#endif
    std::printf("reward_flight_frame_cpu_median_ms: %.3f ms\n", Percentile(flight, 0.5));
    if (!fullSpeed) {
        std::fprintf(stderr, "bench_frame_cpu: the wheel was not at full speed\n");
    }
    app.Shutdown();
    std::filesystem::remove_all(dir);
    return fullSpeed;
}

}  // namespace

int main() {
    const char* only = std::getenv("SUDOKU_BENCH_RENDERER");
    bool ok = true;
    for (const char* mode : {"default", "software", "opengl"}) {
        if (ok && (only == nullptr || std::string(only) == mode)) {
            ok = Measure(mode);
        }
    }
    if (ok && (only == nullptr || std::string(only) == "software")) {
        ok = MeasureRewards();
    }
    return ok ? 0 : 1;
}
