// Speed of the logic library on one core: solving the 17-clue and top-1465 lists (counting
// to 2) with the band solver's kernel in use, with each kernel this CPU has and with the
// generator's solver, the puzzle tool's start-up, generating each level, grading the library and
// loading one library record.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "puzzles/logic/band_solver.h"
#include "puzzles/logic/fast_solver.h"
#include "puzzles/logic/generator.h"
#include "puzzles/logic/grader.h"
#include "puzzles/logic/library_catalog.h"
#include "puzzles/logic/puzzle_library.h"

namespace {

using namespace sudoku::logic;
using Clock = std::chrono::steady_clock;

// Reads the clock at the moment of the call, so callers take it straight after the loop they time.
// The steady clock does not jump when the system time is changed.
double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Takes results that nothing prints. Adding to an atomic gives the warm-up and grading calls a
// visible effect, so the optimizer cannot drop them as dead work.
std::atomic<long> sink{0};

// Reads one puzzle list: the full one when the public data stands beside the repository (or
// in SUDOKU_SHARED_DATA_DIR when that is set), else the committed sample.
std::vector<Grid> ReadList(const char* name, const std::string& sample, const char** set) {
    const char* dir = std::getenv("SUDOKU_SHARED_DATA_DIR");
    *set = "full list";
    std::ifstream in(std::string(dir && *dir ? dir : SUDOKU_SHARED_DATA_DIR) + "/" + name);
    if (!in) {
        *set = "committed sample";
        in.open(sample);
    }
    std::vector<Grid> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        // The published 17-clue list has CRLF line ends.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        Grid g;
        if (!line.empty() && line[0] != '#' && ParseGrid(line, g)) {
            puzzles.push_back(g);
        }
    }
    return puzzles;
}

using CountFn = int (*)(const Grid&);

int CountBand(const Grid& p) {
    return BandSolver::CountSolutions(p, 2);
}

template <BandSolver::Kernel K>
int CountKernel(const Grid& p) {
    return BandSolver::CountSolutionsWith(K, p, 2);
}

int CountFast(const Grid& p) {
    return FastSolver::CountSolutions(p, 2);
}

long GuessesBand() {
    return BandSolver::LastGuessCount();
}

long GuessesFast() {
    return FastSolver::LastGuessCount();
}

// Counting to 2 on every puzzle of a list, best of three rounds after a warm-up. `key` names
// the figures; `extra` is empty for the solver in use, else what sets the figure apart.
void SolveList(const std::vector<Grid>& puzzles, const char* key, const std::string& extra,
               CountFn count, long (*lastGuesses)()) {
    const std::string name = std::string("solve_") + key + extra;
    if (puzzles.empty()) {
        std::printf("%s_puzzles_per_s: 0 puzzles/s (data missing)\n", name.c_str());
        return;
    }
    for (std::size_t i = 0; i < puzzles.size() / 10 + 1; ++i) {  // warm-up
        sink += count(puzzles[i]);
    }
    // Small lists are run several times a round so that a round lasts long enough to time.
    const int repeats = static_cast<int>(20000 / puzzles.size()) + 1;
    double best = 0;
    long guesses = 0, unique = 0;
    for (int round = 0; round < 3; ++round) {
        guesses = unique = 0;
        const auto start = Clock::now();
        for (int r = 0; r < repeats; ++r) {
            for (const Grid& p : puzzles) {
                unique += count(p) == 1 ? 1 : 0;
                guesses += lastGuesses();
            }
        }
        const double rate = static_cast<double>(puzzles.size()) * repeats / Seconds(start);
        best = rate > best ? rate : best;
    }
    const double solved = static_cast<double>(puzzles.size()) * repeats;
    std::printf("%s_puzzles_per_s: %.0f puzzles/s\n", name.c_str(), best);
    std::printf("%s_unique_share: %.4f share\n", name.c_str(),
                static_cast<double>(unique) / solved);
    std::printf("%s_guesses_per_puzzle: %.2f guesses\n", name.c_str(),
                static_cast<double>(guesses) / solved);
}

void SolveLists() {
    const char* set = "";
    std::vector<Grid> seventeen =
        ReadList("puzzles_17_clue.txt", SUDOKU_TEST_DATA_DIR "/puzzles_17_clue_sample.txt", &set);
    std::fprintf(stderr, "puzzles_17_clue.txt: %s, %zu puzzles\n", set, seventeen.size());
    std::vector<Grid> top =
        ReadList("puzzles_top1465.txt", SUDOKU_BENCH_DATA_DIR "/puzzles_top1465_sample.txt", &set);
    std::fprintf(stderr, "puzzles_top1465.txt: %s, %zu puzzles\n", set, top.size());
    Random random(17);
    random.Shuffle(seventeen.begin(), seventeen.end());
    random.Shuffle(top.begin(), top.end());
    std::fprintf(stderr, "band solver kernel in use: %s\n",
                 BandSolver::KernelName(BandSolver::ActiveKernel()));
    SolveList(seventeen, "17clue", "", CountBand, GuessesBand);
    SolveList(top, "top1465", "", CountBand, GuessesBand);
    for (const BandSolver::Kernel k : BandSolver::Kernels()) {
        const std::string kernel = std::string("_") + BandSolver::KernelName(k);
        const CountFn fn = k == BandSolver::Kernel::Avx512 ? CountKernel<BandSolver::Kernel::Avx512>
                           : k == BandSolver::Kernel::Avx2
                               ? CountKernel<BandSolver::Kernel::Avx2>
                               : CountKernel<BandSolver::Kernel::Portable>;
        SolveList(seventeen, "17clue", kernel, fn, GuessesBand);
        SolveList(top, "top1465", kernel, fn, GuessesBand);
    }
    SolveList(seventeen, "17clue", "_generator_solver", CountFast, GuessesFast);
    SolveList(top, "top1465", "_generator_solver", CountFast, GuessesFast);
}

// Wall time of the puzzle tool solving one puzzle, start to exit: the median of 100 runs.
void ToolStartup() {
    const std::string input =
        (std::filesystem::temp_directory_path() / "bench_logic_startup_puzzle.txt").string();
    {
        std::ofstream out(input);
        out << "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........"
               "\n";
    }
    char tool[] = SUDOKU_PUZZLES_TOOL;
    char command[] = "solve";
    std::vector<char> file(input.begin(), input.end());
    file.push_back('\0');
    char* argv[] = {tool, command, file.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<double> times;
    bool failed = false;
    for (int run = 0; run < 105 && !failed; ++run) {
        const auto start = Clock::now();
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, tool, &actions, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            failed = true;
        }
        if (run >= 5) {  // the first runs fill the file cache
            times.push_back(Seconds(start) * 1e3);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    std::remove(input.c_str());
    if (failed) {
        std::printf("tool_startup_ms: 0 ms (the tool failed to run)\n");
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf("tool_startup_ms: %.3f ms\n", (times[49] + times[50]) / 2);
}

// Best of three rounds, each from its own seed, as for the solver: the machine is shared and
// one slow round says more about the neighbours than about the generator.
void GenerateLevel(Difficulty level, const char* name, int count) {
    // The + 1 keeps the warm-up from being empty for counts below ten; a count of 300 warms up
    // with 31 puzzles.
    Generator::GenerateMany(level, count / 10 + 1, 1, 1);  // warm-up
    double best = 0;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        const auto puzzles = Generator::GenerateMany(level, count, 2024 + round, 1);
        // Divides by the puzzles actually returned, not by the count asked for, so a short batch
        // does not raise the rate.
        const double rate = static_cast<double>(puzzles.size()) / Seconds(start);
        best = rate > best ? rate : best;
    }
    std::printf("generate_%s_puzzles_per_s: %.1f puzzles/s\n", name, best);
}

void GradeLibrary(const PuzzleLibrary& library) {
    std::vector<Grid> puzzles;
    for (const auto& set : LibraryCatalog::Sets()) {
        // Grid is filled with 81 cells below, so only standard boards with 3 x 3 boxes fit.
        if (set.kind != BoardKind::Standard || set.boxWidth != 3 || set.boxHeight != 3) {
            continue;
        }
        for (int i = 0; i < set.count; ++i) {
            if (auto r = library.Load(std::string(set.name) + "/board_" + std::to_string(i))) {
                Grid g{};
                for (int c = 0; c < 81; ++c) {
                    // Only the givens are copied, so the grader starts from the puzzle as it is
                    // set.
                    g[c] = r->cells[c].given;
                }
                puzzles.push_back(g);
            }
        }
    }
    if (puzzles.empty()) {
        std::printf("grade_puzzles_per_s: 0 puzzles/s (library missing)\n");
        return;
    }
    Random random(5);
    random.Shuffle(puzzles.begin(), puzzles.end());
    for (std::size_t i = 0; i < puzzles.size() / 10; ++i) {
        sink += Grader::Grade(puzzles[i]).solved ? 1 : 0;
    }
    double best = 0;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        for (const Grid& p : puzzles) {
            sink += Grader::Grade(p).solved ? 1 : 0;
        }
        const double rate = static_cast<double>(puzzles.size()) / Seconds(start);
        best = rate > best ? rate : best;
    }
    std::printf("grade_puzzles_per_s: %.0f puzzles/s\n", best);
}

void LoadBoard(const PuzzleLibrary& library) {
    const char* levels[] = {"Easy", "Medium", "Hard", "Extreme"};
    std::vector<std::string> paths;
    Random random(9);
    // The paths are built before the clock starts, so string building is not part of the load
    // time. The same path can turn up more than once.
    for (int i = 0; i < 2000; ++i) {
        paths.push_back(std::string("9x9/") + levels[random.Below(4)] + "/board_" +
                        std::to_string(random.Below(999)));
    }
    // Loads the first 200 paths untimed; the timed loop goes through them again.
    for (int i = 0; i < 200; ++i) {
        sink += library.Load(paths[i]).has_value() ? 1 : 0;
    }
    long loaded = 0;
    const auto start = Clock::now();
    for (const auto& path : paths) {
        loaded += library.Load(path).has_value() ? 1 : 0;
    }
    // A mean over one pass, unlike the best of three above: 0.01 s for 2000 paths gives 5 us.
    // Failed loads count in it too, hence the extra line below when there are some.
    const double us = Seconds(start) * 1e6 / static_cast<double>(paths.size());
    std::printf("load_board_us: %.2f us\n", us);
    if (loaded != static_cast<long>(paths.size())) {
        std::printf("load_board_failures: %ld records\n", static_cast<long>(paths.size()) - loaded);
    }
}

}  // namespace

int main() {
    const PuzzleLibrary library(SUDOKU_LOGIC_RESOURCES);
    SolveLists();
    ToolStartup();
    GenerateLevel(Difficulty::Easy, "easy", 2000);
    GenerateLevel(Difficulty::Medium, "medium", 400);
    GenerateLevel(Difficulty::Hard, "hard", 300);
    GenerateLevel(Difficulty::Extreme, "extreme", 300);
    GradeLibrary(library);
    LoadBoard(library);
    return 0;
}
