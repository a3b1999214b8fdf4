// first_frame_ms: from starting the program to its first presented frame. The program runs a
// script whose only step is "quit", which it carries out after presenting frame one, so the
// figure is process start to exit: the first frame plus shutting down (an upper bound).
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "bench_common.h"

extern char** environ;

namespace {

double RunOnce(const std::string& script, const char* renderer) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("SDL_RENDER_DRIVER=", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    if (renderer != nullptr) {
        env.push_back(std::string("SDL_RENDER_DRIVER=") + renderer);
    }
    std::vector<char*> cenv;
    for (std::string& e : env)
        cenv.push_back(e.data());
    cenv.push_back(nullptr);
    std::string binary = SUDOKU_GAME_BINARY;
    std::string flag = "--script";
    std::string path = script;
    char* argv[] = {binary.data(), flag.data(), path.data(), nullptr};
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv, cenv.data()) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main() {
    std::filesystem::path dir = bench::PrivateDataFolder("first-frame");
    std::string script = (dir / "quit.txt").string();
    std::ofstream(script) << "quit\n";
    // The default is the renderer the game picks on this machine.
    for (const char* renderer : {static_cast<const char*>(nullptr), "software", "opengl"}) {
        RunOnce(script, renderer);  // warm the file caches
        std::vector<double> times;
        for (int i = 0; i < 11; ++i) {
            double t = RunOnce(script, renderer);
            if (t < 0) {
                std::fprintf(stderr, "bench_first_frame: the game did not run\n");
                return 1;
            }
            times.push_back(t);
        }
        std::printf("first_frame_ms%s%s: %.1f ms\n", renderer == nullptr ? "" : "_",
                    renderer == nullptr ? "" : renderer, Median(times));
    }
    std::filesystem::remove_all(dir);
    return 0;
}
