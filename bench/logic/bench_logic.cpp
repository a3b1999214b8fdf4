// Speed of the logic library on one core: solving the 17-clue set (counting to 2),
// generating each level, grading the library and loading one library record.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "puzzles/logic/fast_solver.h"
#include "puzzles/logic/generator.h"
#include "puzzles/logic/grader.h"
#include "puzzles/logic/library_catalog.h"
#include "puzzles/logic/puzzle_library.h"

namespace {

using namespace sudoku::logic;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::atomic<long> sink{0};

void SolveSeventeen() {
    // The full list when the public data stands beside the repository, else the committed sample.
    const char* set = "full list";
    std::ifstream in(SUDOKU_SHARED_DATA_DIR "/puzzles_17_clue.txt");
    if (!in) {
        set = "committed sample";
        in.open(SUDOKU_TEST_DATA_DIR "/puzzles_17_clue_sample.txt");
    }
    std::vector<Grid> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        Grid g;
        if (!line.empty() && line[0] != '#' && ParseGrid(line, g)) {
            puzzles.push_back(g);
        }
    }
    if (puzzles.empty()) {
        std::printf("solve_17clue_puzzles_per_s: 0 puzzles/s (data missing)\n");
        return;
    }
    std::fprintf(stderr, "17-clue puzzles: %s, %zu puzzles\n", set, puzzles.size());
    Random random(17);
    random.Shuffle(puzzles.begin(), puzzles.end());
    for (std::size_t i = 0; i < puzzles.size() / 10; ++i) {  // warm-up
        sink += FastSolver::CountSolutions(puzzles[i], 2);
    }
    double best = 0;
    long guesses = 0, unique = 0;
    for (int round = 0; round < 3; ++round) {
        guesses = unique = 0;
        const auto start = Clock::now();
        for (const Grid& p : puzzles) {
            unique += FastSolver::CountSolutions(p, 2) == 1 ? 1 : 0;
            guesses += FastSolver::LastGuessCount();
        }
        const double rate = static_cast<double>(puzzles.size()) / Seconds(start);
        best = rate > best ? rate : best;
    }
    std::printf("solve_17clue_puzzles_per_s: %.0f puzzles/s\n", best);
    std::printf("solve_17clue_unique_share: %.4f share\n",
                static_cast<double>(unique) / static_cast<double>(puzzles.size()));
    std::printf("solve_17clue_guesses_per_puzzle: %.2f guesses\n",
                static_cast<double>(guesses) / static_cast<double>(puzzles.size()));
}

// Best of three rounds, each from its own seed, as for the solver: the machine is shared and
// one slow round says more about the neighbours than about the generator.
void GenerateLevel(Difficulty level, const char* name, int count) {
    Generator::GenerateMany(level, count / 10 + 1, 1, 1);  // warm-up
    double best = 0;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        const auto puzzles = Generator::GenerateMany(level, count, 2024 + round, 1);
        const double rate = static_cast<double>(puzzles.size()) / Seconds(start);
        best = rate > best ? rate : best;
    }
    std::printf("generate_%s_puzzles_per_s: %.1f puzzles/s\n", name, best);
}

void GradeLibrary(const PuzzleLibrary& library) {
    std::vector<Grid> puzzles;
    for (const auto& set : LibraryCatalog::Sets()) {
        if (set.kind != BoardKind::Standard || set.boxWidth != 3 || set.boxHeight != 3) {
            continue;
        }
        for (int i = 0; i < set.count; ++i) {
            if (auto r = library.Load(std::string(set.name) + "/board_" + std::to_string(i))) {
                Grid g{};
                for (int c = 0; c < 81; ++c) {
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
    for (int i = 0; i < 2000; ++i) {
        paths.push_back(std::string("9x9/") + levels[random.Below(4)] + "/board_" +
                        std::to_string(random.Below(999)));
    }
    for (int i = 0; i < 200; ++i) {
        sink += library.Load(paths[i]).has_value() ? 1 : 0;
    }
    long loaded = 0;
    const auto start = Clock::now();
    for (const auto& path : paths) {
        loaded += library.Load(path).has_value() ? 1 : 0;
    }
    const double us = Seconds(start) * 1e6 / static_cast<double>(paths.size());
    std::printf("load_board_us: %.2f us\n", us);
    if (loaded != static_cast<long>(paths.size())) {
        std::printf("load_board_failures: %ld records\n", static_cast<long>(paths.size()) - loaded);
    }
}

}  // namespace

int main() {
    const PuzzleLibrary library(SUDOKU_LOGIC_RESOURCES);
    SolveSeventeen();
    GenerateLevel(Difficulty::Easy, "easy", 2000);
    GenerateLevel(Difficulty::Medium, "medium", 400);
    GenerateLevel(Difficulty::Hard, "hard", 300);
    GenerateLevel(Difficulty::Extreme, "extreme", 300);
    GradeLibrary(library);
    LoadBoard(library);
    return 0;
}
