#include "puzzles/logic/grader.h"

#include <bit>

#include "puzzles/logic/bit_count.h"
#include "puzzles/logic/unit_tables.h"

namespace sudoku::logic {
namespace {

constexpr std::uint16_t kAllDigits = 0x1FF;

inline std::uint16_t Bit(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}
inline int DigitOf(std::uint16_t singleBit) {
    return std::countr_zero(singleBit) + 1;
}

// Positions (bit j = j-th cell of the unit) where `digit` may still go.
inline std::uint16_t PositionsIn(const CandidateBoard& b, int unit, int digit) {
    return b.Positions(unit, digit);
}

// Where a technique last found nothing: entry i (a digit - 1 or a unit) holds one more than
// the board's change count at that moment, 0 when never. What a technique looks at for one
// digit or one unit depends on nothing else, so an entry that has not changed since is
// skipped: it would find nothing again.
struct Quiet {
    std::uint32_t since[27];
};

inline bool Unchanged(const Quiet* quiet, std::uint32_t changedAt, int i) {
    return quiet && changedAt < quiet->since[i];
}

inline bool FoundNothing(Quiet* quiet, const CandidateBoard& b, int entries) {
    if (quiet) {
        for (int i = 0; i < entries; ++i) {
            quiet->since[i] = b.ChangeCount() + 1;
        }
    }
    return false;
}

bool EliminateFrom(CandidateBoard& b, CellSet cells, int digit) {
    bool changed = false;
    while (!cells.Empty()) {
        changed |= b.Eliminate(cells.PopFirst(), digit);
    }
    return changed;
}

bool HiddenSingles(CandidateBoard& b, Quiet* quiet) {
    bool placed = false;
    for (int u = 0; u < 27; ++u) {
        if (Unchanged(quiet, b.UnitChangedAt(u), u)) {
            continue;
        }
        const std::uint16_t given = b.PlacedIn(u);
        // Every digit not yet placed in the unit needs a place left; the singles found are
        // those at the start of the unit's turn.
        std::uint16_t singles = 0;
        for (std::uint16_t open = kAllDigits & static_cast<std::uint16_t>(~given); open;
             open &= static_cast<std::uint16_t>(open - 1)) {
            const int d = std::countr_zero(open);
            const std::uint16_t pos = b.Positions(u, d + 1);
            if (pos == 0) {
                b.MarkBroken();
                return true;
            }
            if ((pos & (pos - 1)) == 0) {
                singles |= static_cast<std::uint16_t>(1u << d);
            }
        }
        if (!singles) {
            // Nothing here until the unit changes (placements later in this sweep count).
            if (quiet) {
                quiet->since[u] = b.ChangeCount() + 1;
            }
            continue;
        }
        for (; singles; singles &= static_cast<std::uint16_t>(singles - 1)) {
            const int digit = std::countr_zero(singles) + 1;
            // An earlier single of this unit may have taken the cell.
            const std::uint16_t pos = b.Positions(u, digit);
            if (pos) {
                b.Place(kUnitTables.units[u][std::countr_zero(pos)], digit);
                placed = true;
            }
        }
        if (b.Broken()) {
            return true;
        }
    }
    return placed;
}

bool NakedSingles(CandidateBoard& b, Quiet* quiet) {
    bool placed = false;
    // Row by row, so a row that has not changed since it held no single is passed over.
    for (int row = 0; row < 9; ++row) {
        if (Unchanged(quiet, b.UnitChangedAt(row), row)) {
            continue;
        }
        bool found = false;
        for (int cell = 9 * row; cell < 9 * row + 9; ++cell) {
            const std::uint16_t c = b.Candidates(cell);
            if (b.IsOpen(cell) && c != 0 && (c & (c - 1)) == 0) {
                b.Place(cell, DigitOf(c));
                found = true;
            }
        }
        placed |= found;
        if (!found && quiet) {
            quiet->since[row] = b.ChangeCount() + 1;
        }
    }
    return placed;
}

// A digit confined to one row or column inside a box leaves the rest of that line.
bool Pointing(CandidateBoard& b, Quiet* quiet) {
    for (int box = 0; box < 9; ++box) {
        const int unit = 18 + box;
        const int band = box / 3, stack = box % 3;
        for (int digit = 1; digit <= 9; ++digit) {
            if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
                continue;
            }
            const std::uint16_t pos = PositionsIn(b, unit, digit);
            if ((pos & (pos - 1)) == 0) {
                continue;
            }
            // Box position j is row j / 3 and column j % 3 of the box.
            const int rows =
                ((pos & 0x7) ? 1 : 0) | ((pos & 0x38) ? 2 : 0) | ((pos & 0x1C0) ? 4 : 0);
            const int cols =
                ((pos & 0x49) ? 1 : 0) | ((pos & 0x92) ? 2 : 0) | ((pos & 0x124) ? 4 : 0);
            int line;
            std::uint16_t outside;
            if ((rows & (rows - 1)) == 0) {
                line = 3 * band + std::countr_zero(static_cast<unsigned>(rows));
                outside =
                    PositionsIn(b, line, digit) & static_cast<std::uint16_t>(~(7u << (3 * stack)));
            } else if ((cols & (cols - 1)) == 0) {
                line = 9 + 3 * stack + std::countr_zero(static_cast<unsigned>(cols));
                outside =
                    PositionsIn(b, line, digit) & static_cast<std::uint16_t>(~(7u << (3 * band)));
            } else {
                continue;
            }
            if (outside) {
                EliminateFrom(b, kUnitTables.unitSet[line] - kUnitTables.unitSet[unit], digit);
                return true;
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// A digit confined to one box inside a row or column leaves the rest of that box.
bool BoxLineReduction(CandidateBoard& b, Quiet* quiet) {
    for (int unit = 0; unit < 18; ++unit) {
        const bool isRow = unit < 9;
        const int index = isRow ? unit : unit - 9;
        for (int digit = 1; digit <= 9; ++digit) {
            if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
                continue;
            }
            const std::uint16_t pos = PositionsIn(b, unit, digit);
            if ((pos & (pos - 1)) == 0) {
                continue;
            }
            const int third = (pos & 0x7) == pos     ? 0
                              : (pos & 0x38) == pos  ? 1
                              : (pos & 0x1C0) == pos ? 2
                                                     : -1;
            if (third < 0) {
                continue;
            }
            // The line's cells inside the box, as box positions.
            const int box = isRow ? 3 * (index / 3) + third : 3 * third + index / 3;
            const std::uint16_t inLine = isRow ? static_cast<std::uint16_t>(7u << (3 * (index % 3)))
                                               : static_cast<std::uint16_t>(0x49u << (index % 3));
            if (PositionsIn(b, 18 + box, digit) & static_cast<std::uint16_t>(~inLine)) {
                EliminateFrom(b, kUnitTables.unitSet[18 + box] - kUnitTables.unitSet[unit], digit);
                return true;
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// Calls visit(chosen) for every way to choose `k` of the `n` masks whose union has exactly
// `k` bits, in lexicographic order; stops early when visit returns true, and then returns
// true. A partial choice whose union already exceeds `k` bits is not extended.
template <typename Visit>
bool ForEachTightCombination(const std::uint16_t* masks, int n, int k, Visit&& visit) {
    int chosen[4];
    std::uint16_t unions[5];
    unions[0] = 0;
    int depth = 0;
    chosen[0] = 0;
    while (depth >= 0) {
        if (chosen[depth] > n - (k - depth)) {
            --depth;
            if (depth >= 0) {
                ++chosen[depth];
            }
            continue;
        }
        const std::uint16_t u = unions[depth] | masks[chosen[depth]];
        if (BitCount9(u) > k) {
            ++chosen[depth];
            continue;
        }
        if (depth == k - 1) {
            if (BitCount9(u) == k && visit(chosen)) {
                return true;
            }
            ++chosen[depth];
        } else {
            unions[depth + 1] = u;
            chosen[depth + 1] = chosen[depth] + 1;
            ++depth;
        }
    }
    return false;
}

// k open cells of a unit holding only k digits between them: those digits leave the
// unit's other cells.
bool NakedSubset(CandidateBoard& b, int k, Quiet* quiet) {
    for (int unit = 0; unit < 27; ++unit) {
        if (Unchanged(quiet, b.UnitChangedAt(unit), unit)) {
            continue;
        }
        int cells[9], n = 0, open = 0;
        std::uint16_t masks[9];
        for (int cell : kUnitTables.units[unit]) {
            if (!b.IsOpen(cell)) {
                continue;
            }
            ++open;
            const int count = BitCount9(b.Candidates(cell));
            if (count >= 2 && count <= k) {
                masks[n] = b.Candidates(cell);
                cells[n++] = cell;
            }
        }
        if (n < k || open <= k) {
            continue;
        }
        const bool found = ForEachTightCombination(masks, n, k, [&](const int* chosen) {
            std::uint16_t digits = 0;
            for (int i = 0; i < k; ++i) {
                digits |= b.Candidates(cells[chosen[i]]);
            }
            if (BitCount9(digits) != k) {
                return false;
            }
            bool changed = false;
            for (int cell : kUnitTables.units[unit]) {
                bool inSubset = false;
                for (int i = 0; i < k; ++i) {
                    inSubset |= cells[chosen[i]] == cell;
                }
                if (inSubset || !b.IsOpen(cell) || !(b.Candidates(cell) & digits)) {
                    continue;
                }
                for (std::uint16_t d = digits; d; d &= static_cast<std::uint16_t>(d - 1)) {
                    changed |= b.Eliminate(cell, std::countr_zero(d) + 1);
                }
            }
            return changed;
        });
        if (found) {
            return true;
        }
    }
    return FoundNothing(quiet, b, 27);
}

// k digits of a unit that fit only in the same k cells: those cells keep only them.
bool HiddenSubset(CandidateBoard& b, int k, Quiet* quiet) {
    for (int unit = 0; unit < 27; ++unit) {
        if (Unchanged(quiet, b.UnitChangedAt(unit), unit)) {
            continue;
        }
        int digits[9], n = 0;
        std::uint16_t positions[10];
        for (int digit = 1; digit <= 9; ++digit) {
            const std::uint16_t pos = PositionsIn(b, unit, digit);
            const int count = BitCount9(pos);
            if (count >= 2 && count <= k) {
                positions[n] = pos;
                digits[n++] = digit;
            }
        }
        if (n < k) {
            continue;
        }
        const bool found = ForEachTightCombination(positions, n, k, [&](const int* chosen) {
            std::uint16_t cellsMask = 0, keep = 0;
            for (int i = 0; i < k; ++i) {
                cellsMask |= positions[chosen[i]];
                keep |= Bit(digits[chosen[i]]);
            }
            if (BitCount9(cellsMask) != k) {
                return false;
            }
            bool changed = false;
            for (int j = 0; j < 9; ++j) {
                if (!((cellsMask >> j) & 1)) {
                    continue;
                }
                const int cell = kUnitTables.units[unit][j];
                for (std::uint16_t extra = b.Candidates(cell) & ~keep; extra;
                     extra &= static_cast<std::uint16_t>(extra - 1)) {
                    changed |= b.Eliminate(cell, std::countr_zero(extra) + 1);
                }
            }
            return changed;
        });
        if (found) {
            return true;
        }
    }
    return FoundNothing(quiet, b, 27);
}

// X-wing (k = 2), swordfish (3), jellyfish (4): k rows whose places for a digit lie in k
// columns clear those columns elsewhere; and the same with rows and columns swapped.
bool Fish(CandidateBoard& b, int k, Quiet* quiet) {
    for (int digit = 1; digit <= 9; ++digit) {
        if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
            continue;
        }
        for (int orientation = 0; orientation < 2; ++orientation) {
            const int baseUnit = orientation == 0 ? 0 : 9;
            const int coverUnit = orientation == 0 ? 9 : 0;
            int lines[9], n = 0;
            std::uint16_t positions[9];
            for (int i = 0; i < 9; ++i) {
                const std::uint16_t pos = PositionsIn(b, baseUnit + i, digit);
                const int count = BitCount9(pos);
                if (count >= 2 && count <= k) {
                    positions[n] = pos;
                    lines[n++] = i;
                }
            }
            if (n < k) {
                continue;
            }
            const bool found = ForEachTightCombination(positions, n, k, [&](const int* chosen) {
                std::uint16_t cover = 0;
                CellSet base;
                for (int i = 0; i < k; ++i) {
                    cover |= positions[chosen[i]];
                    base |= kUnitTables.unitSet[baseUnit + lines[chosen[i]]];
                }
                if (BitCount9(cover) != k) {
                    return false;
                }
                CellSet targets;
                for (std::uint16_t c = cover; c; c &= static_cast<std::uint16_t>(c - 1)) {
                    targets |= kUnitTables.unitSet[coverUnit + std::countr_zero(c)];
                }
                return EliminateFrom(b, targets - base, digit);
            });
            if (found) {
                return true;
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// Pivot {a,b} with pincers {a,c} and {b,c} it sees: c leaves every cell seeing both pincers.
bool XYWing(CandidateBoard& b) {
    CellSet pairs;
    for (int cell = 0; cell < 81; ++cell) {
        if (BitCount9(b.Candidates(cell)) == 2) {
            pairs.Add(cell);
        }
    }
    for (CellSet pivots = pairs; !pivots.Empty();) {
        const int pivot = pivots.PopFirst();
        const std::uint16_t pc = b.Candidates(pivot);
        const CellSet wings = kUnitTables.peerSet[pivot] & pairs;
        for (CellSet as = wings; !as.Empty();) {
            const int pa = as.PopFirst();
            const std::uint16_t ac = b.Candidates(pa);
            if (BitCount9(ac & pc) != 1) {
                continue;
            }
            const std::uint16_t c = ac & ~pc;
            const std::uint16_t wantB = static_cast<std::uint16_t>((pc & ~ac) | c);
            const CellSet withC = b.CellsWith(DigitOf(c));
            for (CellSet bs = wings; !bs.Empty();) {
                const int pb = bs.PopFirst();
                if (pb == pa || b.Candidates(pb) != wantB) {
                    continue;
                }
                CellSet targets = kUnitTables.peerSet[pa] & kUnitTables.peerSet[pb] & withC;
                targets.Remove(pivot);
                if (!targets.Empty()) {
                    EliminateFrom(b, targets, DigitOf(c));
                    return true;
                }
            }
        }
    }
    return false;
}

// Pivot {x,y,z} with pincers {x,z} and {y,z} it sees: z leaves every cell seeing all three.
bool XYZWing(CandidateBoard& b) {
    CellSet pairs;
    for (int cell = 0; cell < 81; ++cell) {
        if (BitCount9(b.Candidates(cell)) == 2) {
            pairs.Add(cell);
        }
    }
    for (int pivot = 0; pivot < 81; ++pivot) {
        const std::uint16_t pc = b.Candidates(pivot);
        if (BitCount9(pc) != 3) {
            continue;
        }
        const CellSet wings = kUnitTables.peerSet[pivot] & pairs;
        for (CellSet as = wings; !as.Empty();) {
            const int pa = as.PopFirst();
            const std::uint16_t ac = b.Candidates(pa);
            if (ac & ~pc) {
                continue;
            }
            for (CellSet bs = wings; !bs.Empty();) {
                const int pb = bs.PopFirst();
                const std::uint16_t bc = b.Candidates(pb);
                if (pb <= pa || (bc & ~pc) || (ac | bc) != pc) {
                    continue;
                }
                const std::uint16_t z = ac & bc;
                const CellSet targets =
                    kUnitTables.peerSet[pivot] & kUnitTables.peerSet[pa] & kUnitTables.peerSet[pb];
                if (EliminateFrom(b, targets, DigitOf(z))) {
                    return true;
                }
            }
        }
    }
    return false;
}

inline int RowOf(int cell) {
    return cell / 9;
}
inline int ColumnOf(int cell) {
    return cell % 9;
}
inline int BoxOf(int cell) {
    return 3 * (cell / 27) + (cell % 9) / 3;
}
inline bool Sees(int a, int b) {
    return kUnitTables.peerSet[a].Has(b);
}

// A unit where a digit has exactly two places: one of the two holds it.
struct StrongLink {
    int a;
    int b;
};

// The digit's strong links in units [first, end), in unit order.
int StrongLinksIn(const CandidateBoard& b, int digit, int first, int end, StrongLink* links) {
    int n = 0;
    for (int unit = first; unit < end; ++unit) {
        const std::uint16_t pos = b.Positions(unit, digit);
        if (BitCount9(pos) == 2) {
            links[n++] = {kUnitTables.units[unit][std::countr_zero(pos)],
                          kUnitTables.units[unit][15 - std::countl_zero(pos)]};
        }
    }
    return n;
}

// Two rows (or two columns) holding a digit twice each, with one end of each on a common
// column (row), the base: one of the two other ends, the roof, holds the digit, so it leaves
// every cell seeing both. A roof on a common line as well would be an X-wing.
bool Skyscraper(CandidateBoard& b, Quiet* quiet) {
    StrongLink links[9];
    for (int digit = 1; digit <= 9; ++digit) {
        if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
            continue;
        }
        for (int orientation = 0; orientation < 2; ++orientation) {
            const auto cross = orientation == 0 ? ColumnOf : RowOf;
            const int n = StrongLinksIn(b, digit, 9 * orientation, 9 * orientation + 9, links);
            for (int i = 0; i < n; ++i) {
                for (int j = i + 1; j < n; ++j) {
                    for (int e = 0; e < 4; ++e) {
                        const int base1 = e & 1 ? links[i].b : links[i].a;
                        const int roof1 = e & 1 ? links[i].a : links[i].b;
                        const int base2 = e & 2 ? links[j].b : links[j].a;
                        const int roof2 = e & 2 ? links[j].a : links[j].b;
                        if (cross(base1) != cross(base2) || cross(roof1) == cross(roof2)) {
                            continue;
                        }
                        const CellSet targets = b.CellsWith(digit) & kUnitTables.peerSet[roof1] &
                                                kUnitTables.peerSet[roof2];
                        if (EliminateFrom(b, targets, digit)) {
                            return true;
                        }
                    }
                }
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// A row and a column holding a digit twice each, one end of each in a common box (two
// different cells, so at most one holds it): one of the two other ends holds the digit, and
// it leaves every cell seeing both.
bool TwoStringKite(CandidateBoard& b, Quiet* quiet) {
    StrongLink rows[9], columns[9];
    for (int digit = 1; digit <= 9; ++digit) {
        if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
            continue;
        }
        const int nr = StrongLinksIn(b, digit, 0, 9, rows);
        const int nc = StrongLinksIn(b, digit, 9, 18, columns);
        for (int i = 0; i < nr; ++i) {
            for (int j = 0; j < nc; ++j) {
                for (int e = 0; e < 4; ++e) {
                    const int inBox1 = e & 1 ? rows[i].b : rows[i].a;
                    const int end1 = e & 1 ? rows[i].a : rows[i].b;
                    const int inBox2 = e & 2 ? columns[j].b : columns[j].a;
                    const int end2 = e & 2 ? columns[j].a : columns[j].b;
                    if (inBox1 == inBox2 || end1 == end2 || inBox1 == end2 || inBox2 == end1 ||
                        BoxOf(inBox1) != BoxOf(inBox2)) {
                        continue;
                    }
                    const CellSet targets =
                        b.CellsWith(digit) & kUnitTables.peerSet[end1] & kUnitTables.peerSet[end2];
                    if (EliminateFrom(b, targets, digit)) {
                        return true;
                    }
                }
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// The other chains of two strong links of a digit, a=b and c=d with b seeing c: if a lacks
// the digit b holds it, so c does not and d does; either way a or d holds it, and it leaves
// every cell seeing both. A box link is among them, or two parallel lines meet only in a box;
// the shapes of the skyscraper, the kite and the X-wing are theirs.
bool TurbotFish(CandidateBoard& b, Quiet* quiet) {
    struct Link {
        int a, b;
        bool row, column;  // strong in its row / its column (else only in its box)
    };
    StrongLink found[27];
    Link links[27];
    for (int digit = 1; digit <= 9; ++digit) {
        if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
            continue;
        }
        // A pair strong in a line and in its box is one link.
        const int nf = StrongLinksIn(b, digit, 0, 27, found);
        int n = 0;
        for (int f = 0; f < nf; ++f) {
            const bool row = RowOf(found[f].a) == RowOf(found[f].b) &&
                             BitCount9(b.Positions(RowOf(found[f].a), digit)) == 2;
            const bool column = ColumnOf(found[f].a) == ColumnOf(found[f].b) &&
                                BitCount9(b.Positions(9 + ColumnOf(found[f].a), digit)) == 2;
            bool known = false;
            for (int k = 0; k < n && !known; ++k) {
                known = links[k].a == found[f].a && links[k].b == found[f].b;
            }
            if (!known) {
                links[n++] = {found[f].a, found[f].b, row, column};
            }
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (i == j) {
                    continue;
                }
                const Link& first = links[i];
                const Link& second = links[j];
                for (int e = 0; e < 4; ++e) {
                    const int a = e & 1 ? first.b : first.a;
                    const int m1 = e & 1 ? first.a : first.b;
                    const int m2 = e & 2 ? second.b : second.a;
                    const int d = e & 2 ? second.a : second.b;
                    if (m1 == m2 || a == d || a == m2 || d == m1 || !Sees(m1, m2)) {
                        continue;
                    }
                    const bool rows = first.row && second.row && ColumnOf(m1) == ColumnOf(m2);
                    const bool columns = first.column && second.column && RowOf(m1) == RowOf(m2);
                    const bool kite =
                        ((first.row && second.column) || (first.column && second.row)) &&
                        BoxOf(m1) == BoxOf(m2);
                    if (rows || columns || kite) {
                        continue;
                    }
                    const CellSet targets =
                        b.CellsWith(digit) & kUnitTables.peerSet[a] & kUnitTables.peerSet[d];
                    if (EliminateFrom(b, targets, digit)) {
                        return true;
                    }
                }
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// A box whose places for a digit (three or more, not on one line) all lie on one of its rows
// and one of its columns: the digit is on that row or on that column of the box. A column
// outside the box holding the digit twice, once on the box's row, and the other place off the
// box's band: if that other place lacks the digit, the row's end has it, the box has it on its
// column, and so the cell where the other place's row crosses the box's column does not; if
// the other place has it, that cell shares its row. The same with rows and columns swapped.
bool EmptyRectangle(CandidateBoard& b, Quiet* quiet) {
    for (int digit = 1; digit <= 9; ++digit) {
        if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
            continue;
        }
        for (int box = 0; box < 9; ++box) {
            const std::uint16_t pos = PositionsIn(b, 18 + box, digit);
            if (BitCount9(pos) < 3) {
                continue;
            }
            const int band = box / 3, stack = box % 3;
            for (int cross = 0; cross < 9; ++cross) {
                // Box position j is row j / 3 and column j % 3 of the box.
                const int rr = cross / 3, cc = cross % 3;
                const auto rowMask = static_cast<std::uint16_t>(7u << (3 * rr));
                const auto columnMask = static_cast<std::uint16_t>(0x49u << cc);
                if ((pos & ~(rowMask | columnMask)) || !(pos & rowMask & ~columnMask) ||
                    !(pos & columnMask & ~rowMask)) {
                    continue;
                }
                const int row = 3 * band + rr, column = 3 * stack + cc;
                for (int k = 0; k < 9; ++k) {
                    // Column k: bit j is row j.
                    const std::uint16_t inColumn = PositionsIn(b, 9 + k, digit);
                    if (k / 3 != stack && BitCount9(inColumn) == 2 && ((inColumn >> row) & 1)) {
                        const int other =
                            std::countr_zero(static_cast<std::uint16_t>(inColumn & ~(1u << row)));
                        if (other / 3 != band && b.Eliminate(column + 9 * other, digit)) {
                            return true;
                        }
                    }
                    // Row k: bit j is column j.
                    const std::uint16_t inRow = PositionsIn(b, k, digit);
                    if (k / 3 != band && BitCount9(inRow) == 2 && ((inRow >> column) & 1)) {
                        const int other =
                            std::countr_zero(static_cast<std::uint16_t>(inRow & ~(1u << column)));
                        if (other / 3 != stack && b.Eliminate(other + 9 * row, digit)) {
                            return true;
                        }
                    }
                }
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// Two cells holding only x and y that do not see each other, and a strong link on x with one
// end seeing each cell: were both cells x, neither end could be, so one cell is y, and y
// leaves every cell seeing both.
bool WWing(CandidateBoard& b) {
    CellSet pairs;
    for (int cell = 0; cell < 81; ++cell) {
        if (BitCount9(b.Candidates(cell)) == 2) {
            pairs.Add(cell);
        }
    }
    StrongLink links[9][27];
    int linkCount[9];
    bool linksFound[9] = {};
    for (CellSet firsts = pairs; !firsts.Empty();) {
        const int w1 = firsts.PopFirst();
        const std::uint16_t xy = b.Candidates(w1);
        for (CellSet seconds = firsts; !seconds.Empty();) {
            const int w2 = seconds.PopFirst();
            if (b.Candidates(w2) != xy || Sees(w1, w2)) {
                continue;
            }
            const CellSet common = kUnitTables.peerSet[w1] & kUnitTables.peerSet[w2];
            for (std::uint16_t xs = xy; xs; xs &= static_cast<std::uint16_t>(xs - 1)) {
                const int x = std::countr_zero(xs) + 1;
                const int y = DigitOf(static_cast<std::uint16_t>(xy & ~Bit(x)));
                const CellSet targets = b.CellsWith(y) & common;
                if (targets.Empty()) {
                    continue;
                }
                if (!linksFound[x - 1]) {
                    linkCount[x - 1] = StrongLinksIn(b, x, 0, 27, links[x - 1]);
                    linksFound[x - 1] = true;
                }
                for (int l = 0; l < linkCount[x - 1]; ++l) {
                    const int s1 = links[x - 1][l].a, s2 = links[x - 1][l].b;
                    if (s1 == w1 || s1 == w2 || s2 == w1 || s2 == w2) {
                        continue;
                    }
                    if ((Sees(s1, w1) && Sees(s2, w2)) || (Sees(s1, w2) && Sees(s2, w1))) {
                        EliminateFrom(b, targets, y);
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// For one digit: each cell's strong links (the other place in a unit where the digit has
// exactly two places).
struct DigitLinks {
    CellSet cells;
    CellSet strong[81];
};

void BuildLinks(const CandidateBoard& b, int digit, DigitLinks& links) {
    links.cells = b.CellsWith(digit);
    for (int cell = 0; cell < 81; ++cell) {
        links.strong[cell] = CellSet{};
    }
    for (int unit = 0; unit < 27; ++unit) {
        const std::uint16_t pos = b.Positions(unit, digit);
        if (BitCount9(pos) == 2) {
            const int x = kUnitTables.units[unit][std::countr_zero(pos)];
            const int y = kUnitTables.units[unit][15 - std::countl_zero(pos)];
            links.strong[x].Add(y);
            links.strong[y].Add(x);
        }
    }
}

CellSet SeenBy(CellSet cells) {
    CellSet seen;
    while (!cells.Empty()) {
        seen |= kUnitTables.peerSet[cells.PopFirst()];
    }
    return seen;
}

// Two-colours the strong-link clusters of a digit. A colour with two cells that see each
// other is false everywhere; a cell seeing both colours of a cluster loses the digit.
bool SimpleColouring(CandidateBoard& b, Quiet* quiet) {
    DigitLinks links;
    for (int digit = 1; digit <= 9; ++digit) {
        if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
            continue;
        }
        BuildLinks(b, digit, links);
        CellSet done;
        for (CellSet starts = links.cells; !starts.Empty();) {
            const int start = starts.PopFirst();
            if (done.Has(start) || links.strong[start].Empty()) {
                continue;
            }
            CellSet colour[2];
            colour[0].Add(start);
            CellSet frontier = colour[0];
            for (int side = 0; !frontier.Empty(); side ^= 1) {
                CellSet next;
                for (CellSet f = frontier; !f.Empty();) {
                    next |= links.strong[f.PopFirst()];
                }
                next = next - colour[0] - colour[1];
                colour[side ^ 1] |= next;
                frontier = next;
            }
            done |= colour[0] | colour[1];
            for (int side = 0; side < 2; ++side) {
                for (CellSet c = colour[side]; !c.Empty();) {
                    if (!(kUnitTables.peerSet[c.PopFirst()] & colour[side]).Empty()) {
                        if (EliminateFrom(b, colour[side], digit)) {
                            return true;
                        }
                        break;
                    }
                }
            }
            const CellSet trapped =
                (links.cells & SeenBy(colour[0]) & SeenBy(colour[1])) - colour[0] - colour[1];
            if (EliminateFrom(b, trapped, digit)) {
                return true;
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// Single-digit chains alternating strong and weak links, both ends strong: if the start
// lacks the digit, every cell reached after a strong link has it, so a cell seeing the
// start and such an end loses the digit.
bool XChain(CandidateBoard& b, Quiet* quiet) {
    DigitLinks links;
    for (int digit = 1; digit <= 9; ++digit) {
        if (Unchanged(quiet, b.DigitChangedAt(digit), digit - 1)) {
            continue;
        }
        BuildLinks(b, digit, links);
        for (CellSet starts = links.cells; !starts.Empty();) {
            const int start = starts.PopFirst();
            if (links.strong[start].Empty()) {
                continue;
            }
            CellSet on, off;
            off.Add(start);
            CellSet frontier = off;
            while (!frontier.Empty()) {
                CellSet newOn;
                for (CellSet f = frontier; !f.Empty();) {
                    newOn |= links.strong[f.PopFirst()];
                }
                newOn = newOn - on;
                if (newOn.Empty()) {
                    break;
                }
                on |= newOn;
                frontier = (SeenBy(newOn) & links.cells) - off;
                off |= frontier;
            }
            CellSet ends = on;
            ends.Remove(start);
            const CellSet targets = links.cells & kUnitTables.peerSet[start] & SeenBy(ends);
            if (EliminateFrom(b, targets, digit)) {
                return true;
            }
        }
    }
    return FoundNothing(quiet, b, 9);
}

// Chains of two-candidate cells, each linked to the next by a shared digit: if the start
// is not x, the chain forces x at its other end, so x leaves every cell seeing both ends.
bool XYChain(CandidateBoard& b) {
    CellSet pairs;
    for (int cell = 0; cell < 81; ++cell) {
        if (BitCount9(b.Candidates(cell)) == 2) {
            pairs.Add(cell);
        }
    }
    for (CellSet starts = pairs; !starts.Empty();) {
        const int start = starts.PopFirst();
        const std::uint16_t sc = b.Candidates(start);
        for (std::uint16_t xs = sc; xs; xs &= static_cast<std::uint16_t>(xs - 1)) {
            const std::uint16_t x = xs & static_cast<std::uint16_t>(-xs);
            // Node (cell, digit the cell then holds), searched breadth first.
            std::uint16_t seen[81] = {};
            int queueCell[81 * 9], queueDigit[81 * 9];
            int head = 0, tail = 0;
            const std::uint16_t first = sc & ~x;
            seen[start] = first;
            queueCell[tail] = start;
            queueDigit[tail++] = first;
            CellSet ends;
            while (head < tail) {
                const int cell = queueCell[head];
                const std::uint16_t holds = static_cast<std::uint16_t>(queueDigit[head++]);
                for (int next : kUnitTables.peers[cell]) {
                    const std::uint16_t nc = b.Candidates(next);
                    if (!pairs.Has(next) || !(nc & holds)) {
                        continue;
                    }
                    const std::uint16_t other = nc & ~holds;
                    if (seen[next] & other) {
                        continue;
                    }
                    seen[next] |= other;
                    queueCell[tail] = next;
                    queueDigit[tail++] = other;
                    if (other == x && next != start) {
                        ends.Add(next);
                    }
                }
            }
            if (ends.Empty()) {
                continue;
            }
            const CellSet targets =
                b.CellsWith(DigitOf(x)) & kUnitTables.peerSet[start] & SeenBy(ends);
            if (EliminateFrom(b, targets, DigitOf(x))) {
                return true;
            }
        }
    }
    return false;
}

// One step of one technique; `quiet` (may be null) remembers where it found nothing.
bool Run(CandidateBoard& board, Technique technique, Quiet* quiet) {
    switch (technique) {
        case Technique::HiddenSingle:
            return HiddenSingles(board, quiet);
        case Technique::NakedSingle:
            return NakedSingles(board, quiet);
        case Technique::Pointing:
            return Pointing(board, quiet);
        case Technique::BoxLineReduction:
            return BoxLineReduction(board, quiet);
        case Technique::NakedPair:
            return NakedSubset(board, 2, quiet);
        case Technique::HiddenPair:
            return HiddenSubset(board, 2, quiet);
        case Technique::NakedTriple:
            return NakedSubset(board, 3, quiet);
        case Technique::HiddenTriple:
            return HiddenSubset(board, 3, quiet);
        case Technique::XWing:
            return Fish(board, 2, quiet);
        case Technique::XYWing:
            return XYWing(board);
        case Technique::XYZWing:
            return XYZWing(board);
        case Technique::Skyscraper:
            return Skyscraper(board, quiet);
        case Technique::TwoStringKite:
            return TwoStringKite(board, quiet);
        case Technique::TurbotFish:
            return TurbotFish(board, quiet);
        case Technique::EmptyRectangle:
            return EmptyRectangle(board, quiet);
        case Technique::WWing:
            return WWing(board);
        case Technique::NakedQuad:
            return NakedSubset(board, 4, quiet);
        case Technique::HiddenQuad:
            return HiddenSubset(board, 4, quiet);
        case Technique::Swordfish:
            return Fish(board, 3, quiet);
        case Technique::Jellyfish:
            return Fish(board, 4, quiet);
        case Technique::SimpleColouring:
            return SimpleColouring(board, quiet);
        case Technique::XChain:
            return XChain(board, quiet);
        case Technique::XYChain:
            return XYChain(board);
    }
    return false;
}

}  // namespace

bool Grader::Apply(CandidateBoard& board, Technique technique) {
    return Run(board, technique, nullptr);
}

GradeResult Grader::Grade(const Grid& puzzle, Difficulty ceiling, int libraryVersion) {
    GradeResult result;
    CandidateBoard board(puzzle);
    // The techniques of this grade, cheapest first, by their place in kAllTechniques.
    int usable[kTechniqueCount];
    int usableCount = 0;
    for (int i = 0; i < kTechniqueCount; ++i) {
        const Technique technique = kAllTechniques[i];
        if (TechniqueLevel(technique) <= ceiling && TechniqueSince(technique) <= libraryVersion) {
            usable[usableCount++] = i;
        }
    }
    int hardest = -1;
    Quiet quiet[kTechniqueCount] = {};
    while (!board.Broken() && !board.Solved()) {
        int used = -1;
        for (int k = 0; k < usableCount; ++k) {
            const int i = usable[k];
            if (Run(board, kAllTechniques[i], &quiet[i])) {
                used = i;
                break;
            }
        }
        if (used < 0) {
            break;
        }
        ++result.uses[used];
        hardest = used > hardest ? used : hardest;
    }
    result.solution = board.Values();
    result.broken = board.Broken();
    result.solved = board.Solved();
    if (hardest >= 0) {
        result.hardest = kAllTechniques[hardest];
    }
    if (result.solved) {
        result.difficulty =
            hardest >= 0 ? TechniqueLevel(kAllTechniques[hardest]) : Difficulty::Easy;
    }
    return result;
}

}  // namespace sudoku::logic
