// The search of the band solver, compiled once per kernel: band_solver.cpp includes this
// file inside a namespace of its own for each instruction set, after the tables, with
// SUDOKU_KERNEL naming the kernel (0 portable, 2 AVX2, 3 AVX-512). No include guard, on
// purpose.

constexpr int kLanes = SUDOKU_KERNEL == 3 ? 16 : 9;
constexpr std::uint64_t kAllWords = 0x1FFull | (0x1FFull << kLanes) | (0x1FFull << (2 * kLanes));

struct alignas(64) State {
    std::uint32_t words[3 * kLanes];
    std::uint32_t unsolved[3];  // 27-bit masks of the cells not yet placed, per band
};

inline std::uint32_t ReachOf(std::uint32_t w) {
#if SUDOKU_KERNEL >= 2
    return _pext_u32(w | (w >> 1) | (w >> 2), 0x1249249u);
#else
    return kTables.boxesOfRow[w & kRow] | (kTables.boxesOfRow[(w >> 9) & kRow] << 3) |
           (kTables.boxesOfRow[w >> 18] << 6);
#endif
}

// Cells of a band that at least one / at least two of its digits can still take, as a tree
// rather than a chain, so that the nine words are combined side by side.
inline void OneTwo(const std::uint32_t* w, std::uint32_t& one, std::uint32_t& two) {
    const std::uint32_t a1 = w[0] | w[1], a2 = w[0] & w[1];
    const std::uint32_t b1 = w[2] | w[3], b2 = w[2] & w[3];
    const std::uint32_t c1 = w[4] | w[5], c2 = w[4] & w[5];
    const std::uint32_t d1 = w[6] | w[7], d2 = w[6] & w[7];
    const std::uint32_t e1 = a1 | b1, e2 = a2 | b2 | (a1 & b1);
    const std::uint32_t f1 = c1 | d1, f2 = c2 | d2 | (c1 & d1);
    const std::uint32_t g1 = e1 | f1, g2 = e2 | f2 | (e1 & f1);
    one = g1 | w[8];
    two = g2 | (g1 & w[8]);
}

// Cells of a band with exactly two candidates, by the same tree with a count to three.
inline std::uint32_t Pairs(const std::uint32_t* w) {
    std::uint32_t x1[4], x2[4];
    for (int i = 0; i < 4; ++i) {
        x1[i] = w[2 * i] | w[2 * i + 1];
        x2[i] = w[2 * i] & w[2 * i + 1];
    }
    const std::uint32_t e1 = x1[0] | x1[1], e2 = x2[0] | x2[1] | (x1[0] & x1[1]);
    const std::uint32_t e3 = (x2[0] & x1[1]) | (x1[0] & x2[1]);
    const std::uint32_t f1 = x1[2] | x1[3], f2 = x2[2] | x2[3] | (x1[2] & x1[3]);
    const std::uint32_t f3 = (x2[2] & x1[3]) | (x1[2] & x2[3]);
    const std::uint32_t g1 = e1 | f1, g2 = e2 | f2 | (e1 & f1);
    const std::uint32_t g3 = e3 | f3 | (e2 & f1) | (e1 & f2);
    const std::uint32_t two = g2 | (g1 & w[8]);
    const std::uint32_t three = g3 | (g2 & w[8]);
    return two & ~three;
}

// Clears `cells` from every digit of band b; returns the words that changed (64-bit word set).
inline std::uint64_t ClearFromBand(State& s, int b, std::uint32_t cells) {
    std::uint32_t* words = s.words + kLanes * b;
#if SUDOKU_KERNEL == 3
    const __m512i before = _mm512_mask_loadu_epi32(_mm512_setzero_si512(), 0x1FF, words);
    const __m512i after = _mm512_and_si512(_mm512_set1_epi32(static_cast<int>(~cells)), before);
    _mm512_mask_storeu_epi32(words, 0x1FF, after);
    const std::uint32_t changed = _mm512_mask_cmpneq_epu32_mask(0x1FF, after, before);
#else
    std::uint32_t changed = 0;
    for (int d = 0; d < kLanes; ++d) {
        const std::uint32_t before = words[d];
        const std::uint32_t after = before & ~cells;
        words[d] = after;
        changed |= static_cast<std::uint32_t>(after != before) << d;
    }
#endif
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

// The same for the three-cell box columns ("minicolumns") of every stack: the 9-bit reach of
// a digit in stack k has bit 3b + c set while column 3k + c can still hold it in band b.
inline std::uint64_t ColumnTriads(State& s, bool& failed) {
    std::uint32_t cols[3][9];
    for (int b = 0; b < 3; ++b) {
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t w = s.words[kLanes * b + d];
            cols[b][d] = (w | (w >> 9) | (w >> 18)) & kRow;
        }
    }
    std::uint64_t changed = 0;
    for (int k = 0; k < 3; ++k) {
        std::uint32_t reach[9], must[9];
        std::uint32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        std::uint32_t m1 = 0, m2 = 0, m3 = 0, m4 = 0;
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t x = ((cols[0][d] >> (3 * k)) & 7) |
                                    (((cols[1][d] >> (3 * k)) & 7) << 3) |
                                    (((cols[2][d] >> (3 * k)) & 7) << 6);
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
            continue;
        }
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t clear =
                (kTables.forcedClear[reach[d] & onlyThree] | (full & ~must[d])) & reach[d];
            if (!clear) {
                continue;
            }
            for (int b = 0; b < 3; ++b) {
                const std::uint32_t c = ((clear >> (3 * b)) & 7) << (3 * k);
                if (c) {
                    s.words[kLanes * b + d] &= ~(c * 0x40201u);
                    changed |= 1ull << (kLanes * b + d);
                }
            }
        }
    }
    return changed;
}

#if SUDOKU_KERNEL >= 2
// The vector kernels settle the whole board in rounds instead: each round works every digit
// of a band at once (a band is one 16-lane vector, lane d holding digit d) with the rules of
// the word-by-word propagation below, until a round changes nothing. That one can stop a
// little early (a band that loses a column does not send the digit's other bands round
// again), this one cannot, so it sometimes guesses less; a unique puzzle gets the same
// solution either way.
#if SUDOKU_KERNEL == 3
using Vec = std::uint32_t __attribute__((vector_size(64)));
#else
using Vec = std::uint32_t __attribute__((vector_size(32)));
#endif

constexpr std::uint32_t kSpread = 0x1249249u;  // the first cell of every minirow

[[gnu::always_inline]] inline Vec Load(const std::uint32_t* p) {
    Vec v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void Store(std::uint32_t* p, Vec v) {
    __builtin_memcpy(p, &v, sizeof v);
}

// A lane-wise comparison as all-ones / all-zero lanes.
template <class Condition>
[[gnu::always_inline]] inline Vec Mask(Condition condition) {
    return reinterpret_cast<Vec>(condition);
}

[[gnu::always_inline]] inline bool Any(Vec v) {
#if SUDOKU_KERNEL == 3
    const __m512i x = reinterpret_cast<__m512i>(v);
    return _mm512_test_epi32_mask(x, x) != 0;
#else
    const __m256i x = reinterpret_cast<__m256i>(v);
    return !_mm256_testz_si256(x, x);
#endif
}

// Lane i swapped with lane i ^ n.
template <int n>
[[gnu::always_inline]] inline Vec Swap(Vec v) {
#if SUDOKU_KERNEL == 3
    return __builtin_shuffle(v, Vec{0 ^ n, 1 ^ n, 2 ^ n, 3 ^ n, 4 ^ n, 5 ^ n, 6 ^ n, 7 ^ n, 8 ^ n,
                                    9 ^ n, 10 ^ n, 11 ^ n, 12 ^ n, 13 ^ n, 14 ^ n, 15 ^ n});
#else
    return __builtin_shuffle(v, Vec{0 ^ n, 1 ^ n, 2 ^ n, 3 ^ n, 4 ^ n, 5 ^ n, 6 ^ n, 7 ^ n});
#endif
}

// Cells that at least one / at least two lanes hold, in every lane.
template <int n>
[[gnu::always_inline]] inline void Merge(Vec& one, Vec& two) {
    const Vec o = Swap<n>(one), t = Swap<n>(two);
    two = two | t | (one & o);
    one = one | o;
}

[[gnu::always_inline]] inline void OneTwoAll(Vec w, Vec& one, Vec& two) {
    one = w;
    two = Vec{} & 0u;
#if SUDOKU_KERNEL == 3
    Merge<8>(one, two);
#endif
    Merge<4>(one, two);
    Merge<2>(one, two);
    Merge<1>(one, two);
}

// Per lane: the cells of placements with one cell per row and per box (the keepMask table,
// worked out on the minirows: a minirow stays when the two rows and two boxes it leaves
// still pair up).
[[gnu::always_inline]] inline Vec Support(Vec w) {
    const Vec t = (w | (w >> 1) | (w >> 2)) & kSpread;
    const Vec b1 = ((t >> 3) & 0x241209u) | ((t << 6) & 0x1008040u);         // box k + 1
    const Vec b2 = ((t >> 6) & 0x40201u) | ((t << 3) & 0x1209048u);          // box k + 2
    const auto r1 = [](Vec x) { return ((x >> 9) | (x << 18)) & kSpread; };  // row r + 1
    const auto r2 = [](Vec x) { return ((x >> 18) | (x << 9)) & kSpread; };  // row r + 2
    const Vec keep = t & ((r1(b1) & r2(b2)) | (r1(b2) & r2(b1)));
    return w & (keep | (keep << 1) | (keep << 2));
}

[[gnu::always_inline]] inline Vec Columns(Vec w) {
    return (w | (w >> 9) | (w >> 18)) & kRow;
}

[[gnu::always_inline]] inline Vec AllRows(Vec columns) {
    return columns | (columns << 9) | (columns << 18);
}

// Per 3-column group of a 9-bit column set: any column, two or more columns.
[[gnu::always_inline]] inline void Groups(Vec x, Vec& any, Vec& multi) {
    any = (x | (x >> 1) | (x >> 2)) & 0x49u;
    multi = ((x & (x >> 1)) | (x & (x >> 2)) | ((x >> 1) & (x >> 2))) & 0x49u;
}

[[gnu::always_inline]] inline Vec Fill3(Vec x) {
    return x | (x << 1) | (x << 2);
}

// The rows with one cell left, all three at once: every row of a live word has a cell, so
// w - 0x40201 takes one from each row without borrowing across them, and a row with one cell
// is the one whose cell goes with it. (A word with an empty row is a dead end that Support
// reports next round; what this makes of it does not matter.)
[[gnu::always_inline]] inline Vec RowSingles(Vec w) {
    const Vec rest = w & (w - 0x40201u);
    // A carry out of a row marks a row with more than one cell; the carries become row masks.
    const Vec carries = (((rest & 0x7FC01FFu) + 0x7FC01FFu) & 0x8000200u) |
                        (((rest & 0x3FE00u) + 0x3FE00u) & 0x40000u);
    return w & ~(carries - (carries >> 9));
}

// Lanes where some row of the band has two cells of `n`: a dead end seen early (two in a
// box leave the digit no placement, which Support sees; two in a column are in one box).
[[gnu::always_inline]] inline Vec Crowded(Vec n) {
    Vec bad = Vec{} & 0u;
    for (int r = 0; r < 3; ++r) {
        const Vec row = (n >> (9 * r)) & kRow;
        bad |= row & (row - 1);
    }
    return bad;
}

// The row, the band's part of the column and the box of every cell of `n`.
[[gnu::always_inline]] inline Vec Peers(Vec n) {
    Vec peers = AllRows(Columns(n));
    for (int r = 0; r < 3; ++r) {
        peers |= Mask(((n >> (9 * r)) & kRow) != 0) & (kRow << (9 * r));
        const std::uint32_t box = 0x1C0E07u << (3 * r);
        peers |= Mask((n & box) != 0) & box;
    }
    return peers;
}

#if SUDOKU_KERNEL == 3
[[gnu::always_inline]] inline bool Propagate(State& s, std::uint64_t) {
    const Vec digits = Vec{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0} * ~0u;
    Vec w[3] = {Load(s.words), Load(s.words + kLanes), Load(s.words + 2 * kLanes)};
    Vec open[3];
    for (;;) {
        for (;;) {
            const Vec before0 = w[0], before1 = w[1], before2 = w[2];
            Vec bad = Vec{} & 0u;
            for (Vec& x : w) {
                x = Support(x);
                bad |= Mask(x == 0) & digits;
            }
            // Columns: every column keeps the digit in some band; a column only this band
            // can give it is its box's column; a box with one column left takes it from the
            // other bands.
            const Vec c[3] = {Columns(w[0]), Columns(w[1]), Columns(w[2])};
            bad |= ((c[0] | c[1] | c[2]) ^ kRow) & digits;
            Vec taken[3];
            for (int b = 0; b < 3; ++b) {
                const Vec only = c[b] & ~(c[kOtherBand1[b]] | c[kOtherBand2[b]]);
                Vec any, multi;
                Groups(only, any, multi);
                const Vec keep = Fill3(~any & 0x49u) | (only & Fill3(any & ~multi));
                w[b] &= AllRows(keep);
                Groups(c[b], any, multi);
                taken[b] = c[b] & Fill3(any & ~multi);
            }
            for (int b = 0; b < 3; ++b) {
                w[b] &= ~AllRows(taken[kOtherBand1[b]] | taken[kOtherBand2[b]]);
            }
            for (int b = 0; b < 3; ++b) {
                Vec& x = w[b];
                // A row with one cell left places the digit there: no other digit keeps it.
                // Cells with one candidate left: that digit leaves their row, column and box;
                // cells with none are a dead end. Both are read off the same words, so that
                // the two sums over the digits run side by side.
                const Vec placed = RowSingles(x);
                Vec placedOne, placedTwo, one, two;
                OneTwoAll(placed, placedOne, placedTwo);
                OneTwoAll(x, one, two);
                bad |= placedTwo | (~one & kBand);
                open[b] = two;
                const Vec single = x & one & ~two;
                bad |= Crowded(single);
                x &= (~Peers(single) | single) & ~(placedOne & ~placed);
            }
            if (Any(bad)) {
                return false;
            }
            if (!Any((w[0] ^ before0) | (w[1] ^ before1) | (w[2] ^ before2))) {
                break;
            }
        }
        // The round that changed nothing summed the final words: the cells with two or more
        // candidates are the open ones.
        for (int b = 0; b < 3; ++b) {
            Store(s.words + kLanes * b, w[b]);
            s.unsolved[b] = open[b][0];
        }
        bool failed = false;
        std::uint64_t changed = 0;
        for (int b = 0; b < 3; ++b) {
            if (s.unsolved[b]) {
                changed |= Triads(s, b, failed);
            }
        }
        if (failed) {
            return false;
        }
        if (!changed) {
            return true;
        }
        for (int b = 0; b < 3; ++b) {
            w[b] = Load(s.words + kLanes * b);
        }
    }
}
#else
// Eight lanes to a register here: lane d of lo[b] is digit d (0..7) of band b, and lane b of
// `ninth` is the ninth digit in band b, so the sums over a band's digits take that lane in last.
[[gnu::always_inline]] inline bool Propagate(State& s, std::uint64_t) {
    const Vec bandLanes = Vec{1, 1, 1, 0, 0, 0, 0, 0} * ~0u;
    Vec lo[3], ninth, open[3];
    for (;;) {
        for (int b = 0; b < 3; ++b) {
            lo[b] = Load(s.words + kLanes * b);
        }
        ninth = Vec{s.words[8], s.words[kLanes + 8], s.words[2 * kLanes + 8], 0, 0, 0, 0, 0};
        for (;;) {
            const Vec before0 = lo[0], before1 = lo[1], before2 = lo[2], before9 = ninth;
            Vec bad = Vec{} & 0u;
            for (Vec& x : lo) {
                x = Support(x);
                bad |= Mask(x == 0);
            }
            ninth = Support(ninth);
            bad |= Mask(ninth == 0) & bandLanes;
            // Columns, as in the other kernel; for the ninth digit the other bands are other
            // lanes of the same register.
            const Vec c[3] = {Columns(lo[0]), Columns(lo[1]), Columns(lo[2])};
            bad |= (c[0] | c[1] | c[2]) ^ kRow;
            Vec taken[3];
            for (int b = 0; b < 3; ++b) {
                const Vec only = c[b] & ~(c[kOtherBand1[b]] | c[kOtherBand2[b]]);
                Vec any, multi;
                Groups(only, any, multi);
                lo[b] &= AllRows(Fill3(~any & 0x49u) | (only & Fill3(any & ~multi)));
                Groups(c[b], any, multi);
                taken[b] = c[b] & Fill3(any & ~multi);
            }
            for (int b = 0; b < 3; ++b) {
                lo[b] &= ~AllRows(taken[kOtherBand1[b]] | taken[kOtherBand2[b]]);
            }
            {
                const Vec other1{1, 0, 0, 3, 4, 5, 6, 7}, other2{2, 2, 1, 3, 4, 5, 6, 7};
                const Vec c9 = Columns(ninth);
                const Vec c91 = __builtin_shuffle(c9, other1), c92 = __builtin_shuffle(c9, other2);
                bad |= ((c9 | c91 | c92) ^ kRow) & bandLanes;
                const Vec only = c9 & ~(c91 | c92);
                Vec any, multi;
                Groups(only, any, multi);
                ninth &= AllRows(Fill3(~any & 0x49u) | (only & Fill3(any & ~multi)));
                Groups(c9, any, multi);
                const Vec taken9 = c9 & Fill3(any & ~multi);
                ninth &=
                    ~AllRows(__builtin_shuffle(taken9, other1) | __builtin_shuffle(taken9, other2));
            }
            // The sums for each band, spread back over the ninth digit's lanes as they go.
            const Vec placed9 = RowSingles(ninth);
            Vec placedOne9 = Vec{} & 0u, one9 = Vec{} & 0u, two9 = Vec{} & 0u;
            for (int b = 0; b < 3; ++b) {
                Vec& x = lo[b];
                const Vec lane = Vec{} + static_cast<std::uint32_t>(b);
                const Vec here = Mask(Vec{0, 1, 2, 3, 4, 5, 6, 7} == lane);
                const Vec e = __builtin_shuffle(ninth, lane), p9 = __builtin_shuffle(placed9, lane);
                // Rows with one cell and cells with one candidate, as in the other kernel.
                const Vec placed = RowSingles(x);
                Vec placedOne, placedTwo, one, two;
                OneTwoAll(placed, placedOne, placedTwo);
                OneTwoAll(x, one, two);
                placedTwo |= placedOne & p9;
                placedOne |= p9;
                two |= one & e;
                one |= e;
                bad |= placedTwo | (~one & kBand);
                open[b] = two;
                const Vec single = x & one & ~two;
                bad |= Crowded(single);
                x &= (~Peers(single) | single) & ~(placedOne & ~placed);
                placedOne9 |= placedOne & here;
                one9 |= one & here;
                two9 |= two & here;
            }
            const Vec single9 = ninth & one9 & ~two9;
            bad |= Crowded(single9);
            ninth &= (~Peers(single9) | single9) & ~(placedOne9 & ~placed9);
            if (Any(bad)) {
                return false;
            }
            if (!Any((lo[0] ^ before0) | (lo[1] ^ before1) | (lo[2] ^ before2) |
                     (ninth ^ before9))) {
                break;
            }
        }
        // Eight words to a band from the registers, then the ninth digit's three.
        for (int b = 0; b < 3; ++b) {
            Store(s.words + kLanes * b, lo[b]);
            s.words[kLanes * b + 8] = ninth[b];
            s.unsolved[b] = open[b][0];
        }
        bool failed = false;
        std::uint64_t changed = 0;
        for (int b = 0; b < 3; ++b) {
            if (s.unsolved[b]) {
                changed |= Triads(s, b, failed);
            }
        }
        if (failed) {
            return false;
        }
        if (!changed) {
            return true;
        }
    }
}
#endif
#else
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
            std::uint32_t r1, r2;
            OneTwo(words, r1, r2);
            if (s.unsolved[b] & ~r1) {
                return false;
            }
            std::uint32_t singles = r1 & ~r2 & s.unsolved[b];
            while (singles) {
                const int p = std::countr_zero(singles);
                singles &= singles - 1;
                std::uint32_t has = 0;
                for (int d = 0; d < 9; ++d) {
                    has |= ((words[d] >> p) & 1u) << d;
                }
                if (!has) {
                    return false;  // an earlier single of this pass took its last digit
                }
                const int d = std::countr_zero(has);
                words[d] &= kTables.placeMask[p];
                dirty |= 1ull << (kLanes * b + d);
            }
        }
        if (dirty) {
            continue;
        }
        bool failed = false;
        for (int b = 0; b < 3; ++b) {
            if (s.unsolved[b]) {
                dirty |= Triads(s, b, failed);
            }
        }
        if (failed) {
            return false;
        }
        if (!dirty && false) {
            dirty |= ColumnTriads(s, failed);
            if (failed) {
                return false;
            }
        }
        if (!dirty) {
            return true;
        }
    }
}

#endif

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
        std::uint32_t pairs = Pairs(s.words + kLanes * b) & open;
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
