#include "puzzles/logic/band_solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "puzzles/logic/bit_count.h"

namespace sudoku::logic {
namespace {

// The board is held per band (three rows) and per digit. Each word has 27 bits, one per cell
// of the band, set while the digit may still go there:
//
//   bit:  26 ....... 18 | 17 ........ 9 | 8 ......... 0
//         row 2 of band | row 1 of band | row 0 of band
//   inside a row: bit 0 = column 0 ... bit 8 = column 8; columns 0-2 box 0, 3-5 box 1, 6-8 box 2
//
// words[kLanes * b + d] is digit d (0..8) in band b (0..2); the AVX-512 kernel gives a band
// sixteen lanes (7 of them always zero) so that one band is one vector. A "minirow" is the
// three cells a row shares with a box; the 9-bit "reach" of a digit-band word has bit 3r + k
// set while row r of the band can still hold the digit inside box k.
constexpr std::uint32_t kBand = 0x7FFFFFF;
constexpr std::uint32_t kRow = 0x1FF;

struct Tables {
    // 9-bit row -> 3 bits: which of the band's boxes the row still reaches.
    std::uint8_t boxesOfRow[512];
    // Reach -> cells of the band that lie on some placement of the digit with one cell per
    // row and per box; 0 when there is none.
    std::uint32_t keepMask[512];
    // Column set of a band (9 bits) -> 27-bit mask of the columns that are the digit's only
    // column inside their box: those columns are taken in the other two bands.
    std::uint32_t takenColumns[512];
    // Columns (9 bits) that no other band can give the digit any more -> 27-bit mask that
    // keeps, in each box holding one of them, only that column (nothing when two are in one box).
    std::uint32_t onlyColumns[512];
    // Cell of a band (0..26) -> mask that keeps the cell and clears its row, column and box.
    std::uint32_t placeMask[27];
    // Reach (settled by keepMask) -> the minirows the digit cannot avoid: its row's only box,
    // or its box's only row.
    std::uint16_t mustReach[512];
    // Minirows the digit is known to fill -> the other minirows of their rows and boxes.
    std::uint16_t forcedClear[512];
    // Minirows -> their cells.
    std::uint32_t minirowCells[512];
};

constexpr Tables MakeTables() {
    Tables t{};
    for (int row = 0; row < 512; ++row) {
        int boxes = 0;
        for (int k = 0; k < 3; ++k) {
            if ((row >> (3 * k)) & 7) {
                boxes |= 1 << k;
            }
        }
        t.boxesOfRow[row] = static_cast<std::uint8_t>(boxes);
    }
    constexpr int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int s = 0; s < 512; ++s) {
        int support = 0;
        for (const auto& p : perms) {
            bool ok = true;
            for (int r = 0; r < 3; ++r) {
                ok = ok && ((s >> (3 * r + p[r])) & 1);
            }
            if (ok) {
                for (int r = 0; r < 3; ++r) {
                    support |= 1 << (3 * r + p[r]);
                }
            }
        }
        std::uint32_t mask = 0;
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) {
                if ((support >> (3 * r + k)) & 1) {
                    mask |= 7u << (9 * r + 3 * k);
                }
            }
        }
        t.keepMask[s] = mask;
    }
    for (int cols = 0; cols < 512; ++cols) {
        std::uint32_t taken = 0;
        std::uint32_t keep = 0;
        for (int k = 0; k < 3; ++k) {
            const int g = (cols >> (3 * k)) & 7;
            const bool single = g == 1 || g == 2 || g == 4;
            taken |= single ? static_cast<std::uint32_t>(g) << (3 * k) : 0u;
            const std::uint32_t stack = (g == 0) ? 7u : single ? static_cast<std::uint32_t>(g) : 0u;
            keep |= stack << (3 * k);
        }
        t.takenColumns[cols] = taken | (taken << 9) | (taken << 18);
        t.onlyColumns[cols] = keep | (keep << 9) | (keep << 18);
    }
    for (int p = 0; p < 27; ++p) {
        const int r = p / 9, c = p % 9;
        std::uint32_t clear = kRow << (9 * r);
        clear |= (1u << c) | (1u << (c + 9)) | (1u << (c + 18));
        clear |= 0x1C0E07u << (3 * (c / 3));
        t.placeMask[p] = (~clear & kBand) | (1u << p);
    }
    for (int s = 0; s < 512; ++s) {
        int must = 0, clear = 0;
        std::uint32_t cells = 0;
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) {
                const int bit = 1 << (3 * r + k);
                if (!(s & bit)) {
                    continue;
                }
                const int rowBits = 7 << (3 * r), boxBits = 0x49 << k;
                if ((s & rowBits) == bit || (s & boxBits) == bit) {
                    must |= bit;
                }
                clear |= (rowBits | boxBits) & ~bit;
                cells |= 7u << (9 * r + 3 * k);
            }
        }
        t.mustReach[s] = static_cast<std::uint16_t>(must);
        t.forcedClear[s] = static_cast<std::uint16_t>(clear & ~s);
        t.minirowCells[s] = cells;
    }
    return t;
}

constexpr Tables kTables = MakeTables();

constexpr int kOtherBand1[3] = {1, 0, 0};
constexpr int kOtherBand2[3] = {2, 2, 1};

struct Search {
    int limit;
    int count;
    long guesses;
    Grid* solution;
    Grid* second;
};

thread_local long lastGuesses = 0;

struct Frame {
    int band;
    int pos;
    std::uint32_t digits;  // candidates of the cell not tried yet
};

using CountFn = int (*)(const Grid&, int, Grid*, Grid*, long&);

// Each kernel's search in a namespace of its own. The target pragma makes the compiler use
// the instruction set; SUDOKU_KERNEL lets the kernel's code ask for it by name (the pragma
// does not set the compiler's own macros in C++): 0 portable, 2 AVX2, 3 AVX-512.
#define SUDOKU_KERNEL 0
namespace portable {
#include "puzzles/logic/band_solver_kernel.h"
}  // namespace portable
#undef SUDOKU_KERNEL

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SUDOKU_X86_KERNELS 1
// The 64-byte vectors never cross a call that is not inlined, so their calling convention
// does not matter (the compiler reports it at the end of the file, hence no pop).
#pragma GCC diagnostic ignored "-Wpsabi"
#define SUDOKU_KERNEL 2
#pragma GCC push_options
#pragma GCC target("popcnt,lzcnt,bmi,bmi2,avx,avx2")
namespace avx2 {
#include "puzzles/logic/band_solver_kernel.h"
}  // namespace avx2
#pragma GCC pop_options
#undef SUDOKU_KERNEL
#define SUDOKU_KERNEL 3
#pragma GCC push_options
#pragma GCC target("popcnt,lzcnt,bmi,bmi2,avx,avx2,avx512f,avx512vl,avx512bw")
namespace avx512 {
#include "puzzles/logic/band_solver_kernel.h"
}  // namespace avx512
#pragma GCC pop_options
#undef SUDOKU_KERNEL
#endif

struct KernelSet {
    BandSolver::Kernel kernels[3];
    int count;
};

KernelSet FindKernels() {
    KernelSet set{{BandSolver::Kernel::Portable}, 1};
#ifdef SUDOKU_X86_KERNELS
    __builtin_cpu_init();
    const bool avx2 = __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("abm") &&
                      __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                      __builtin_cpu_supports("avx2");
    if (avx2) {
        set.kernels[set.count++] = BandSolver::Kernel::Avx2;
    }
    if (avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("avx512bw")) {
        set.kernels[set.count++] = BandSolver::Kernel::Avx512;
    }
#endif
    return set;
}

const KernelSet& Available() {
    static const KernelSet set = FindKernels();
    return set;
}

CountFn FunctionOf(BandSolver::Kernel kernel) {
    switch (kernel) {
#ifdef SUDOKU_X86_KERNELS
        case BandSolver::Kernel::Avx2:
            return avx2::CountWith;
        case BandSolver::Kernel::Avx512:
            return avx512::CountWith;
#endif
        default:
            return portable::CountWith;
    }
}

CountFn Active() {
    static const CountFn fn = FunctionOf(Available().kernels[Available().count - 1]);
    return fn;
}

}  // namespace

int BandSolver::CountSolutions(const Grid& puzzle, int limit, Grid* solution, Grid* second) {
    long guesses = 0;
    const int count = Active()(puzzle, limit, solution, second, guesses);
    lastGuesses = guesses;
    return count;
}

int BandSolver::CountSolutionsWith(Kernel kernel, const Grid& puzzle, int limit, Grid* solution,
                                   Grid* second) {
    // A kernel this CPU cannot run would stop the program: the portable one stands in.
    const auto kernels = Kernels();
    if (std::find(kernels.begin(), kernels.end(), kernel) == kernels.end()) {
        kernel = Kernel::Portable;
    }
    long guesses = 0;
    const int count = FunctionOf(kernel)(puzzle, limit, solution, second, guesses);
    lastGuesses = guesses;
    return count;
}

long BandSolver::LastGuessCount() {
    return lastGuesses;
}

std::span<const BandSolver::Kernel> BandSolver::Kernels() {
    const KernelSet& set = Available();
    return {set.kernels, static_cast<std::size_t>(set.count)};
}

BandSolver::Kernel BandSolver::ActiveKernel() {
    return Available().kernels[Available().count - 1];
}

const char* BandSolver::KernelName(Kernel kernel) {
    switch (kernel) {
        case Kernel::Avx2:
            return "avx2";
        case Kernel::Avx512:
            return "avx512";
        default:
            return "portable";
    }
}

}  // namespace sudoku::logic
