#include "puzzles/logic/fast_solver.h"

#include <bit>
#include <cstdint>

namespace sudoku::logic {
namespace {

// The board is held per digit and per band (three rows). Each digit-band word has 27 bits,
// one per cell of the band, set while the digit may still go there:
//
//   bit:  26 ....... 18 | 17 ........ 9 | 8 ......... 0
//         row 2 of band | row 1 of band | row 0 of band
//   inside a row: bit 0 = column 0 ... bit 8 = column 8; columns 0-2 box 0, 3-5 box 1, 6-8 box 2
//
// words[d * 3 + b] is digit d (0..8) in band b (0..2). Working one band at a time lets a
// 512-entry table settle the digit's placement inside the band (one per row and per box) in
// one step, which covers hidden singles in rows and boxes and the row/box locked candidates.
constexpr std::uint32_t kBand = 0x7FFFFFF;
constexpr std::uint32_t kRow = 0x1FF;

struct Tables {
    // 9-bit row -> 3 bits: which of the band's boxes the row still reaches.
    std::uint8_t boxesOfRow[512];
    // "Row r reaches box k" (bit 3r + k) -> cells of the band that lie on some placement of
    // the digit with one cell per row and per box; 0 when there is none.
    std::uint32_t keepMask[512];
    // Column set of a band (9 bits) -> 27-bit mask of the columns that are the digit's only
    // column inside their box: those columns are taken in the other two bands.
    std::uint32_t takenColumns[512];
    // Columns (9 bits) that no other band can give the digit any more -> 27-bit mask that
    // keeps, in each box holding one of them, only that column (nothing when two are in one box).
    std::uint32_t onlyColumns[512];
    // Cell of a band (0..26) -> mask that keeps the cell and clears its row, column and box.
    std::uint32_t placeMask[27];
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
        for (int k = 0; k < 3; ++k) {
            const int g = (cols >> (3 * k)) & 7;
            if (g == 1 || g == 2 || g == 4) {
                taken |= static_cast<std::uint32_t>(g) << (3 * k);
            }
        }
        t.takenColumns[cols] = taken | (taken << 9) | (taken << 18);
    }
    for (int cols = 0; cols < 512; ++cols) {
        std::uint32_t keep = 0;
        for (int k = 0; k < 3; ++k) {
            const int g = (cols >> (3 * k)) & 7;
            const std::uint32_t stack = (g == 0) ? 7u : (g == 1 || g == 2 || g == 4) ? g : 0u;
            keep |= stack << (3 * k);
        }
        t.onlyColumns[cols] = keep | (keep << 9) | (keep << 18);
    }
    for (int p = 0; p < 27; ++p) {
        const int r = p / 9, c = p % 9;
        std::uint32_t clear = kRow << (9 * r);
        clear |= (1u << c) | (1u << (c + 9)) | (1u << (c + 18));
        clear |= 0x1C0E07u << (3 * (c / 3));
        t.placeMask[p] = (~clear & kBand) | (1u << p);
    }
    return t;
}

constexpr Tables kTables = MakeTables();

constexpr int kOtherBand1[3] = {1, 0, 0};
constexpr int kOtherBand2[3] = {2, 2, 1};

struct State {
    std::uint32_t words[27];
    std::uint32_t unsolved[3];  // 27-bit masks of the cells not yet placed, per band
};

struct Search {
    int limit;
    int count;
    long guesses;
    Grid* solution;
    Grid* second;
};

thread_local long lastGuesses = 0;

inline std::uint32_t BoxesOfBand(std::uint32_t w) {
    return kTables.boxesOfRow[w & kRow] | (kTables.boxesOfRow[(w >> 9) & kRow] << 3) |
           (kTables.boxesOfRow[w >> 18] << 6);
}

// Runs the propagation to a fixed point. `dirty` has one bit per digit-band word to revisit.
// Returns false on a contradiction.
bool Propagate(State& s, std::uint32_t dirty) {
    for (;;) {
        while (dirty) {
            const int i = std::countr_zero(dirty);
            dirty &= dirty - 1;
            const int b = i % 3;
            const int base = i - b;
            std::uint32_t w = s.words[i] & kTables.keepMask[BoxesOfBand(s.words[i])];
            if (w == 0) {
                return false;
            }
            const int j1 = base + kOtherBand1[b], j2 = base + kOtherBand2[b];
            const std::uint32_t columns = (w | (w >> 9) | (w >> 18)) & kRow;
            {
                // Hidden singles and locked candidates along columns: a column that the
                // other bands lost must take the digit here.
                const std::uint32_t w1 = s.words[j1], w2 = s.words[j2];
                const std::uint32_t elsewhere =
                    (w1 | (w1 >> 9) | (w1 >> 18) | w2 | (w2 >> 9) | (w2 >> 18)) & kRow;
                if ((columns | elsewhere) != kRow) {
                    return false;
                }
                const std::uint32_t only = columns & ~elsewhere;
                if (only) {
                    const std::uint32_t kept = w & kTables.onlyColumns[only];
                    if (kept != w) {
                        s.words[i] = kept;
                        dirty |= 1u << i;
                        continue;
                    }
                }
            }
            s.words[i] = w;
            const std::uint32_t taken = kTables.takenColumns[columns];
            {
                const std::uint32_t before1 = s.words[j1], after1 = before1 & ~taken;
                const std::uint32_t before2 = s.words[j2], after2 = before2 & ~taken;
                dirty |= (static_cast<std::uint32_t>(after1 != before1) << j1) |
                         (static_cast<std::uint32_t>(after2 != before2) << j2);
                s.words[j1] = after1;
                s.words[j2] = after2;
            }
            // A row with one cell left places the digit there: no other digit keeps it.
            std::uint32_t placed = 0;
            for (int r = 0; r < 3; ++r) {
                const std::uint32_t row = (w >> (9 * r)) & kRow;
                placed |= ((row & (row - 1)) == 0 ? row : 0u) << (9 * r);
            }
            placed &= s.unsolved[b];
            if (placed) {
                // Every digit of the band loses the placed cells, this one keeps them; the
                // loop has no branches, which matters more here than the few extra stores.
                s.unsolved[b] &= ~placed;
                for (int j = b; j < 27; j += 3) {
                    const std::uint32_t before = s.words[j];
                    const std::uint32_t after = before & ~placed;
                    dirty |= static_cast<std::uint32_t>(after != before) << j;
                    s.words[j] = after;
                }
                s.words[i] = w;
                dirty &= ~(1u << i);
            }
        }
        // Cells with one candidate left (naked singles) and cells with none.
        for (int b = 0; b < 3; ++b) {
            if (!s.unsolved[b]) {
                continue;
            }
            std::uint32_t r1 = 0, r2 = 0;
            for (int j = b; j < 27; j += 3) {
                r2 |= r1 & s.words[j];
                r1 |= s.words[j];
            }
            if (s.unsolved[b] & ~r1) {
                return false;
            }
            std::uint32_t singles = r1 & ~r2 & s.unsolved[b];
            while (singles) {
                const int p = std::countr_zero(singles);
                singles &= singles - 1;
                const std::uint32_t bit = 1u << p;
                for (int j = b; j < 27; j += 3) {
                    if (s.words[j] & bit) {
                        s.words[j] &= kTables.placeMask[p];
                        dirty |= 1u << j;
                        break;
                    }
                }
            }
        }
        if (!dirty) {
            return true;
        }
    }
}

void Record(const State& s, Grid& out) {
    for (int i = 0; i < 27; ++i) {
        const int d = i / 3, b = i % 3;
        std::uint32_t w = s.words[i];
        while (w) {
            const int p = std::countr_zero(w);
            w &= w - 1;
            out[27 * b + p] = static_cast<std::uint8_t>(d + 1);
        }
    }
}

// Puts the digit of word `digitWord` on cell p of band b; returns the words it changed.
std::uint32_t Place(State& s, int b, int p, int digitWord) {
    const std::uint32_t bit = 1u << p;
    std::uint32_t changed = 1u << digitWord;
    for (int j = b; j < 27; j += 3) {
        if (j != digitWord && (s.words[j] & bit)) {
            s.words[j] &= ~bit;
            changed |= 1u << j;
        }
    }
    s.words[digitWord] &= kTables.placeMask[p];
    return changed;
}

void Explore(State& s, Search& search) {
    if (!(s.unsolved[0] | s.unsolved[1] | s.unsolved[2])) {
        if (search.count == 0 && search.solution) {
            Record(s, *search.solution);
        } else if (search.count == 1 && search.second) {
            Record(s, *search.second);
        }
        ++search.count;
        return;
    }
    // Guess on a cell with two candidates when there is one (almost always), else on the
    // first open cell: a wrong two-way guess fails fast and the right one is the other.
    int band = -1, pos = 0;
    std::uint32_t firstOpen = 0;
    int firstBand = -1;
    for (int b = 0; b < 3 && band < 0; ++b) {
        if (!s.unsolved[b]) {
            continue;
        }
        std::uint32_t r1 = 0, r2 = 0, r3 = 0;
        for (int j = b; j < 27; j += 3) {
            r3 |= r2 & s.words[j];
            r2 |= r1 & s.words[j];
            r1 |= s.words[j];
        }
        const std::uint32_t pairs = r2 & ~r3 & s.unsolved[b];
        if (pairs) {
            band = b;
            pos = std::countr_zero(pairs);
        } else if (firstBand < 0) {
            firstBand = b;
            firstOpen = s.unsolved[b];
        }
    }
    if (band < 0) {
        band = firstBand;
        pos = std::countr_zero(firstOpen);
    }
    const std::uint32_t bit = 1u << pos;
    for (int j = band; j < 27; j += 3) {
        if (!(s.words[j] & bit)) {
            continue;
        }
        ++search.guesses;
        State next = s;
        if (Propagate(next, Place(next, band, pos, j))) {
            Explore(next, search);
            if (search.count >= search.limit) {
                return;
            }
        }
    }
}

// Puts the givens on a fresh state in one pass per digit; false when two equal givens share
// a row, column or box (or a value is out of range). The propagation that follows revisits
// every word, so nothing is queued here.
bool Start(const Grid& puzzle, State& s) {
    std::uint32_t given[3] = {0, 0, 0};
    std::uint32_t cells[9][3] = {};
    for (int cell = 0; cell < 81; ++cell) {
        const int v = puzzle[cell];
        if (v == 0) {
            continue;
        }
        if (v > 9) {
            return false;
        }
        const int b = cell / 27;
        const std::uint32_t bit = 1u << (cell % 27);
        given[b] |= bit;
        cells[v - 1][b] |= bit;
    }
    for (int d = 0; d < 9; ++d) {
        std::uint32_t columns = 0;
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t p = cells[d][b];
            const std::uint32_t folded = (p | (p >> 9) | (p >> 18)) & kRow;
            if (columns & folded) {
                return false;
            }
            columns |= folded;
        }
        const std::uint32_t columnMask = columns * 0x40201u;
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t p = cells[d][b];
            std::uint32_t seen = columnMask | given[b];
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t row = (p >> (9 * k)) & kRow;
                const std::uint32_t box = p & (0x1C0E07u << (3 * k));
                if ((row & (row - 1)) || (box & (box - 1))) {
                    return false;
                }
                seen |= row ? kRow << (9 * k) : 0;
                seen |= box ? 0x1C0E07u << (3 * k) : 0;
            }
            s.words[3 * d + b] = (kBand & ~seen) | p;
        }
    }
    s.unsolved[0] = s.unsolved[1] = s.unsolved[2] = kBand;
    return true;
}

int Count(State& s, int limit, Grid* solution, Grid* second) {
    Search search{limit, 0, 0, solution, second};
    if (Propagate(s, 0x7FFFFFF)) {
        Explore(s, search);
    }
    lastGuesses = search.guesses;
    return search.count;
}

}  // namespace

int FastSolver::CountSolutions(const Grid& puzzle, int limit, Grid* solution) {
    return CountSolutions(puzzle, limit, solution, nullptr);
}

int FastSolver::CountSolutions(const Grid& puzzle, int limit, Grid* solution, Grid* second) {
    if (limit <= 0) {
        return 0;
    }
    State s;
    if (!Start(puzzle, s)) {
        lastGuesses = 0;
        return 0;
    }
    return Count(s, limit, solution, second);
}

bool FastSolver::DiffersOn(const Grid& puzzle, const Grid& solution, int cellA, int cellB,
                           Grid* other) {
    if (cellA < 0 || cellA >= 81 || cellB < 0 || cellB >= 81 || solution[cellA] < 1 ||
        solution[cellA] > 9 || solution[cellB] < 1 || solution[cellB] > 9) {
        return false;
    }
    State base;
    if (!Start(puzzle, base) || !Propagate(base, 0x7FFFFFF)) {
        return false;
    }
    Search search{1, 0, 0, other, nullptr};
    // First the solutions with another digit on cellA...
    {
        State s = base;
        const int j = (solution[cellA] - 1) * 3 + cellA / 27;
        s.words[j] &= ~(1u << (cellA % 27));
        if (Propagate(s, 1u << j)) {
            Explore(s, search);
        }
    }
    if (search.count != 0 || cellB == cellA) {
        return search.count != 0;
    }
    // ...then those that keep cellA and change cellB.
    State s = base;
    const int ba = cellA / 27, ja = (solution[cellA] - 1) * 3 + ba;
    if (!(s.words[ja] & (1u << (cellA % 27)))) {
        return false;
    }
    const std::uint32_t dirty = Place(s, ba, cellA % 27, ja);
    const int jb = (solution[cellB] - 1) * 3 + cellB / 27;
    s.words[jb] &= ~(1u << (cellB % 27));
    if (Propagate(s, dirty | (1u << jb))) {
        Explore(s, search);
    }
    return search.count != 0;
}

long FastSolver::LastGuessCount() {
    return lastGuesses;
}

}  // namespace sudoku::logic
