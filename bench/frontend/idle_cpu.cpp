// idle_cpu_percent_board / idle_cpu_percent_menu: the CPU the running game takes while the
// player does nothing, as a share of one core (process CPU time over wall time, every thread
// counted), over 5 s of the game's own frame loop: a still board (its timer ticking) and the
// main menu with its animated mascot. Each is its own child process. The window is the
// offscreen driver's unless SDL_VIDEODRIVER says otherwise (x11 under Xvfb for a real window).
// Also printed: the frames drawn and skipped a second in each.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_common.h"
#include "frontend/sdl_app.h"

namespace {

constexpr double kMeasureSeconds = 5.0;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

int Measure(const std::string& where) {
    frontend::SdlApp app;
    if (app.Start({})) {
        return 1;
    }
    if (where == "board") {
        if (!bench::OpenBoard(app)) {
            return 4;
        }
    } else {
        bench::Play(app, 7.0f);  // past the splash
        if (app.scene()->Find("FullScreen_0_MainMenu") == nullptr) {
            return 4;
        }
    }
    // Whatever the last taps started settles in the real loop first.
    app.RunFor(1.5);
    const long long drawn = app.framesDrawn();
    const long long skipped = app.framesSkipped();
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const char* override = std::getenv("IDLE_SECONDS");  // longer runs for profiling
    app.RunFor(override != nullptr ? std::atof(override) : kMeasureSeconds);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double used = CpuSeconds() - cpu;
    std::printf("idle_cpu_percent_%s: %.2f %%\n", where.c_str(), 100.0 * used / wall);
    std::printf("idle_frames_drawn_per_second_%s: %.1f frames/s\n", where.c_str(),
                static_cast<double>(app.framesDrawn() - drawn) / wall);
    std::printf("idle_frames_skipped_per_second_%s: %.1f frames/s\n", where.c_str(),
                static_cast<double>(app.framesSkipped() - skipped) / wall);
    std::fflush(stdout);
    app.Shutdown();
    return 0;
}

bool Run(const std::string& where) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        _exit(Measure(where));
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_idle_cpu: the %s run failed (%d)\n", where.c_str(),
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }
    return true;
}

}  // namespace

// With an argument ("board" or "menu"), only that one.
int main(int argc, char** argv) {
    std::filesystem::path dir = bench::PrivateDataFolder("idle");
    const std::string only = argc > 1 ? argv[1] : "";
    bool ok = true;
    for (const char* where : {"board", "menu"}) {
        if (only.empty() || only == where) {
            ok = Run(where) && ok;
        }
    }
    std::filesystem::remove_all(dir);
    return ok ? 0 : 1;
}
