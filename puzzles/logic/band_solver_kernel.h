// The search of the band solver, compiled once per kernel: band_solver.cpp includes this
// file inside a namespace of its own for each instruction set, after the tables and the
// state it works on. No include guard, on purpose.

inline std::uint32_t ReachOf(std::uint32_t w) {
#if SUDOKU_KERNEL_BMI2
    return _pext_u32(w | (w >> 1) | (w >> 2), 0x1249249u);
#else
    return kTables.boxesOfRow[w & kRow] | (kTables.boxesOfRow[(w >> 9) & kRow] << 3) |
           (kTables.boxesOfRow[w >> 18] << 6);
#endif
}

// Clears `cells` from every digit of band b; returns the words that changed (64-bit word set).
inline std::uint64_t ClearFromBand(State& s, int b, std::uint32_t cells) {
    std::uint32_t* words = s.words + kLanes * b;
    std::uint32_t changed = 0;
    for (int d = 0; d < kLanes; ++d) {
        const std::uint32_t before = words[d];
        const std::uint32_t after = before & ~cells;
        words[d] = after;
        changed |= static_cast<std::uint32_t>(after != before) << d;
    }
    return static_cast<std::uint64_t>(changed) << (kLanes * b);
}

// The three digits of every minirow: a minirow that only three digits can reach holds those
// three (they leave the rest of its row and box), and one that three digits cannot avoid
// holds nothing else. Returns the words it changed, or sets `failed`.
inline std::uint64_t Triads(State& s, int b, bool& failed) {
    std::uint32_t* words = s.words + kLanes * b;
    std::uint32_t reach[9], must[9];
    std::uint32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    std::uint32_t m1 = 0, m2 = 0, m3 = 0, m4 = 0;
    for (int d = 0; d < 9; ++d) {
        const std::uint32_t x = ReachOf(words[d]);
        const std::uint32_t y = kTables.mustReach[x];
        reach[d] = x;
        must[d] = y;
        c4 |= c3 & x;
        c3 |= c2 & x;
        c2 |= c1 & x;
        c1 |= x;
        m4 |= m3 & y;
        m3 |= m2 & y;
        m2 |= m1 & y;
        m1 |= y;
    }
    if ((c3 & kRow) != kRow || m4) {
        failed = true;
        return 0;
    }
    const std::uint32_t onlyThree = c3 & ~c4;
    const std::uint32_t full = m3;
    if (!((onlyThree & ~m3) | (full & c4))) {
        return 0;
    }
    std::uint64_t changed = 0;
    for (int d = 0; d < 9; ++d) {
        const std::uint32_t clear =
            (kTables.forcedClear[reach[d] & onlyThree] | (full & ~must[d])) & reach[d];
        if (clear) {
            words[d] &= ~kTables.minirowCells[clear];
            changed |= 1ull << (kLanes * b + d);
        }
    }
    return changed;
}

// Runs the propagation to a fixed point. `dirty` has one bit per word to revisit. Returns
// false on a contradiction.
inline bool Propagate(State& s, std::uint64_t dirty) {
    for (;;) {
        while (dirty) {
            const int i = std::countr_zero(dirty);
            dirty &= dirty - 1;
            const int b = i / kLanes;
            const int d = i % kLanes;
            std::uint32_t w = s.words[i] & kTables.keepMask[ReachOf(s.words[i])];
            if (w == 0) {
                return false;
            }
            const int j1 = kLanes * kOtherBand1[b] + d, j2 = kLanes * kOtherBand2[b] + d;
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
                        dirty |= 1ull << i;
                        continue;
                    }
                }
            }
            s.words[i] = w;
            const std::uint32_t taken = kTables.takenColumns[columns];
            {
                const std::uint32_t before1 = s.words[j1], after1 = before1 & ~taken;
                const std::uint32_t before2 = s.words[j2], after2 = before2 & ~taken;
                dirty |= (static_cast<std::uint64_t>(after1 != before1) << j1) |
                         (static_cast<std::uint64_t>(after2 != before2) << j2);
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
                s.unsolved[b] &= ~placed;
                dirty |= ClearFromBand(s, b, placed);
                s.words[i] = w;
                dirty &= ~(1ull << i);
            }
        }
        // Cells with one candidate left (naked singles) and cells with none.
        for (int b = 0; b < 3; ++b) {
            if (!s.unsolved[b]) {
                continue;
            }
            std::uint32_t* words = s.words + kLanes * b;
            std::uint32_t r1 = 0, r2 = 0;
            for (int d = 0; d < 9; ++d) {
                r2 |= r1 & words[d];
                r1 |= words[d];
            }
            if (s.unsolved[b] & ~r1) {
                return false;
            }
            std::uint32_t singles = r1 & ~r2 & s.unsolved[b];
            while (singles) {
                const int p = std::countr_zero(singles);
                singles &= singles - 1;
                const std::uint32_t bit = 1u << p;
                for (int d = 0; d < 9; ++d) {
                    if (words[d] & bit) {
                        words[d] &= kTables.placeMask[p];
                        dirty |= 1ull << (kLanes * b + d);
                        break;
                    }
                }
            }
        }
        if (dirty) {
            continue;
        }
        bool failed = false;
        for (int b = 0; b < 3; ++b) {
            if (kTriads && s.unsolved[b]) {
                dirty |= Triads(s, b, failed);
            }
        }
        if (failed) {
            return false;
        }
        if (!dirty) {
            return true;
        }
    }
}

inline void Record(const State& s, Grid& out) {
    for (int b = 0; b < 3; ++b) {
        for (int d = 0; d < 9; ++d) {
            std::uint32_t w = s.words[kLanes * b + d];
            while (w) {
                const int p = std::countr_zero(w);
                w &= w - 1;
                out[27 * b + p] = static_cast<std::uint8_t>(d + 1);
            }
        }
    }
}

// Puts digit d on cell p of band b; returns the words it changed.
inline std::uint64_t Place(State& s, int b, int p, int d) {
    const int i = kLanes * b + d;
    const std::uint32_t keep = s.words[i];
    std::uint64_t changed = ClearFromBand(s, b, 1u << p) | (1ull << i);
    s.words[i] = keep & kTables.placeMask[p];
    return changed;
}

// Puts the givens on a fresh state in one pass per digit; false when two equal givens share
// a row, column or box (or a value is out of range). The propagation that follows revisits
// every word, so nothing is queued here.
inline bool Start(const Grid& puzzle, State& s) {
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
    for (std::uint32_t& w : s.words) {
        w = 0;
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
            s.words[kLanes * b + d] = (kBand & ~seen) | p;
        }
    }
    s.unsolved[0] = s.unsolved[1] = s.unsolved[2] = kBand;
    return true;
}

// The cell to guess on: a two-candidate cell when there is one (almost always), the one
// with the most open cells in its row and box, so that either guess settles much of the
// board; else the first open cell. Returns the band; `pos` gets the cell, `digits` its
// candidates.
inline int ChooseCell(const State& s, int& pos, std::uint32_t& digits) {
    int band = -1;
    int best = -1;
    for (int b = 0; b < 3; ++b) {
        const std::uint32_t open = s.unsolved[b];
        if (!open) {
            continue;
        }
        const std::uint32_t* words = s.words + kLanes * b;
        std::uint32_t r1 = 0, r2 = 0, r3 = 0;
        for (int d = 0; d < 9; ++d) {
            r3 |= r2 & words[d];
            r2 |= r1 & words[d];
            r1 |= words[d];
        }
        std::uint32_t pairs = r2 & ~r3 & open;
        if (band < 0 && !pairs) {
            band = b;
            pos = std::countr_zero(open);
        }
        while (pairs) {
            const int p = std::countr_zero(pairs);
            pairs &= pairs - 1;
            const int r = p / 9, k = (p % 9) / 3;
            const std::uint32_t box = (open >> (3 * k)) & 0x1C0E07u;
            const int score =
                BitCount9(open >> (9 * r)) + BitCount9(box | (box >> 6) | (box >> 12));
            if (score > best) {
                best = score;
                band = b;
                pos = p;
            }
        }
    }
    const std::uint32_t* words = s.words + kLanes * band;
    digits = 0;
    for (int d = 0; d < 9; ++d) {
        digits |= ((words[d] >> pos) & 1u) << d;
    }
    return band;
}

// Depth-first search without recursion, so that the whole of it is compiled for each kernel.
// The last candidate of a cell takes its parent's place on the stack instead of a copy.
inline void Explore(State& root, std::uint64_t dirty, Search& search) {
    State stack[82];
    Frame frames[82];
    stack[0] = root;
    int depth = 0;
    for (;;) {
        State& s = stack[depth];
        bool alive = Propagate(s, dirty);
        if (alive) {
            if (!(s.unsolved[0] | s.unsolved[1] | s.unsolved[2])) {
                if (search.count == 0 && search.solution) {
                    Record(s, *search.solution);
                } else if (search.count == 1 && search.second) {
                    Record(s, *search.second);
                }
                if (++search.count >= search.limit) {
                    return;
                }
                alive = false;
            } else {
                Frame& f = frames[depth];
                f.band = ChooseCell(s, f.pos, f.digits);
            }
        }
        if (!alive) {
            --depth;
            while (depth >= 0 && frames[depth].digits == 0) {
                --depth;
            }
            if (depth < 0) {
                return;
            }
        }
        Frame& f = frames[depth];
        const int d = std::countr_zero(f.digits);
        f.digits &= f.digits - 1;
        ++search.guesses;
        if (f.digits) {
            stack[depth + 1] = stack[depth];
            ++depth;
        }
        dirty = Place(stack[depth], f.band, f.pos, d);
    }
}

int CountWith(const Grid& puzzle, int limit, Grid* solution, Grid* second, long& guesses) {
    guesses = 0;
    if (limit <= 0) {
        return 0;
    }
    State s;
    if (!Start(puzzle, s)) {
        return 0;
    }
    Search search{limit, 0, 0, solution, second};
    Explore(s, kAllWords, search);
    guesses = search.guesses;
    return search.count;
}
