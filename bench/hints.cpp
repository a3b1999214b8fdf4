// The explained hint on one core: finding the grader's next step on the givens and correct
// entries and putting it into words, as the hint button does.
//
//   hint_explain_us            mean over mid-game boards: library puzzles of every level
//                              with half of their open cells filled in (seeded), the hinted
//                              cell an open one
//   hint_explain_max_us        the slowest of those boards (median of its repeats)
//   hint_explain_stuck_us      mean over boards where no single is left: Hard and Extreme
//                              puzzles filled by singles until they run out, so the step
//                              search has to go past them
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gameplay/hint_explanation.h"
#include "platform/resources.h"
#include "puzzles/logic/grader.h"
#include "puzzles/logic/random.h"

namespace {

using namespace sudoku::logic;
using Clock = std::chrono::steady_clock;

struct Case {
    Grid known;
    int hinted;
};

std::vector<std::pair<Grid, Grid>> Level(const char* level, int count) {
    std::ifstream in(std::filesystem::path(SUDOKU_RESOURCES_DIR) / "9x9" / level / "boards.txt");
    std::vector<std::pair<Grid, Grid>> out;
    std::string line;
    while (std::getline(in, line) && static_cast<int>(out.size()) < count) {
        Grid puzzle, solution;
        if (!line.empty() && line[0] != '#' && ParseGrid(line, puzzle) && line.size() > 163 &&
            ParseGrid(std::string_view(line).substr(82, 81), solution)) {
            out.emplace_back(puzzle, solution);
        }
    }
    return out;
}

std::vector<int> OpenCells(const Grid& g) {
    std::vector<int> open;
    for (int c = 0; c < 81; ++c) {
        if (g[c] == 0) {
            open.push_back(c);
        }
    }
    return open;
}

// Median microseconds of one explanation of `c`, over a few repeats.
double Time(const Case& c, std::size_t& sink) {
    double times[7];
    for (double& t : times) {
        const auto start = Clock::now();
        const HintExplanation e = HintExplanation::ForBoard(c.known, c.hinted);
        t = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        sink += e.text.size();
    }
    std::sort(std::begin(times), std::end(times));
    return times[3];
}

}  // namespace

int main() {
    platform::Resources::SetRoot(SUDOKU_RESOURCES_DIR);
    Random random(18);
    std::vector<Case> midGame, stuck;
    for (const char* level : {"Easy", "Medium", "Hard", "Extreme"}) {
        for (const auto& [puzzle, solution] : Level(level, 100)) {
            Case c{puzzle, -1};
            std::vector<int> open = OpenCells(puzzle);
            random.Shuffle(open.begin(), open.end());
            for (std::size_t i = 0; i < open.size() / 2; ++i) {
                c.known[open[i]] = solution[open[i]];
            }
            c.hinted = open.back();
            midGame.push_back(c);
            if (level[0] != 'H' && level[0] != 'E') {
                continue;
            }
            // Singles until there are none; a board the grader needs more on.
            Grid g = puzzle;
            for (;;) {
                CandidateBoard b(g);
                CandidateBoard next = b;
                if (!Grader::Apply(next, Technique::HiddenSingle) &&
                    !Grader::Apply(next, Technique::NakedSingle)) {
                    break;
                }
                g = next.Values();
            }
            const std::vector<int> left = OpenCells(g);
            if (!left.empty()) {
                stuck.push_back({g, left[random.Below(static_cast<std::uint32_t>(left.size()))]});
            }
        }
    }
    if (midGame.empty()) {
        std::printf("hint_explain_us: 0 us (library missing)\n");
        return 1;
    }
    std::size_t sink = 0;
    for (const Case& c : midGame) {  // warm-up: the texts are read on first use
        sink += HintExplanation::ForBoard(c.known, c.hinted).text.size();
    }
    double total = 0, worst = 0;
    for (const Case& c : midGame) {
        const double t = Time(c, sink);
        total += t;
        worst = std::max(worst, t);
    }
    double stuckTotal = 0;
    for (const Case& c : stuck) {
        stuckTotal += Time(c, sink);
    }
    std::fprintf(stderr, "%zu mid-game boards, %zu boards past the singles (%zu)\n", midGame.size(),
                 stuck.size(), sink % 10);
    std::printf("hint_explain_us: %.1f us\n", total / static_cast<double>(midGame.size()));
    std::printf("hint_explain_max_us: %.1f us\n", worst);
    if (!stuck.empty()) {
        std::printf("hint_explain_stuck_us: %.1f us\n",
                    stuckTotal / static_cast<double>(stuck.size()));
    }
    return 0;
}
