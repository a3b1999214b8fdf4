#include "puzzles/logic/puzzle_invariant.h"

#include <algorithm>
#include <array>

namespace sudoku::logic {
namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}

// Signatures of the 36 line pairs; `at(line, k)` is the k-th cell of a line.
template <typename At>
std::uint64_t LinesSignature(const Grid& puzzle, const Grid& solution, At at) {
    std::array<std::uint64_t, 36> pairs{};
    int n = 0;
    for (int a = 0; a < 9; ++a) {
        for (int b = a + 1; b < 9; ++b) {
            int next[10] = {}, column[10] = {};
            for (int k = 0; k < 9; ++k) {
                next[solution[at(a, k)]] = solution[at(b, k)];
                column[solution[at(a, k)]] = k;
            }
            std::array<std::uint32_t, 9> cycles{};
            int cycleCount = 0;
            bool seen[10] = {};
            for (int d = 1; d <= 9; ++d) {
                if (seen[d]) {
                    continue;
                }
                std::uint32_t length = 0, givens = 0;
                for (int x = d; !seen[x]; x = next[x]) {
                    seen[x] = true;
                    ++length;
                    const int k = column[x];
                    givens += (puzzle[at(a, k)] != 0) + (puzzle[at(b, k)] != 0);
                }
                cycles[cycleCount++] = length * 32 + givens;
            }
            // Insertion sort: at most nine entries, and GCC 12 misreads std::sort's bounds here.
            for (int i = 1; i < cycleCount; ++i) {
                for (int j = i; j > 0 && cycles[j - 1] > cycles[j]; --j) {
                    std::swap(cycles[j - 1], cycles[j]);
                }
            }
            std::uint64_t h = (a / 3 == b / 3) ? 1 : 2;
            for (int i = 0; i < cycleCount; ++i) {
                h = Mix(h, cycles[i]);
            }
            pairs[n++] = h;
        }
    }
    std::sort(pairs.begin(), pairs.end());
    std::uint64_t h = 0x243F6A8885A308D3ull;
    for (auto p : pairs) {
        h = Mix(h, p);
    }
    return h;
}

}  // namespace

std::uint64_t PuzzleInvariant::Compute(const Grid& puzzle, const Grid& solution) {
    const std::uint64_t rows =
        LinesSignature(puzzle, solution, [](int line, int k) { return 9 * line + k; });
    const std::uint64_t cols =
        LinesSignature(puzzle, solution, [](int line, int k) { return line + 9 * k; });
    return Mix(Mix(0x13198A2E03707344ull, std::min(rows, cols)), std::max(rows, cols));
}

}  // namespace sudoku::logic
