#include "puzzles/logic/step_explainer.h"

#include <bit>
#include <initializer_list>

#include "puzzles/logic/bit_count.h"
#include "puzzles/logic/grader.h"
#include "puzzles/logic/unit_tables.h"

namespace sudoku::logic {
namespace {

inline bool Single(std::uint16_t mask) {
    return mask != 0 && (mask & (mask - 1)) == 0;
}

inline int DigitOf(std::uint16_t singleBit) {
    return std::countr_zero(singleBit) + 1;
}

// Open cells of `cells` that still allow `digit`.
CellSet WithDigit(const CandidateBoard& b, CellSet cells, int digit) {
    return cells & b.CellsWith(digit);
}

// A singles step: the cell it names and why. The grader places every single of a sweep;
// the hint takes the preferred cell when it is a single of the kind the step used, else the
// first in the grader's order. Only singles of the board before the step count: a sweep
// goes on to cells its own placements made single.
ExplainedStep DescribeHiddenSingle(const CandidateBoard& b, int preferred) {
    ExplainedStep step;
    step.technique = Technique::HiddenSingle;
    // Box first: that is how a player sees a hidden single most often.
    auto unitFor = [&](int cell, int digit) {
        const int* units = kUnitTables.unitsOfCell[cell];
        for (int unit : {units[2], units[0], units[1]}) {
            if (Single(b.Positions(unit, digit))) {
                return unit;
            }
        }
        return -1;
    };
    if (preferred >= 0 && preferred < 81 && b.IsOpen(preferred)) {
        for (std::uint16_t m = b.Candidates(preferred); m; m &= static_cast<std::uint16_t>(m - 1)) {
            const int digit = std::countr_zero(m) + 1;
            const int unit = unitFor(preferred, digit);
            if (unit >= 0) {
                step.cell = preferred;
                step.digit = digit;
                step.unit = unit;
                return step;
            }
        }
    }
    for (int unit = 0; unit < 27; ++unit) {
        for (int digit = 1; digit <= 9; ++digit) {
            const std::uint16_t pos = b.Positions(unit, digit);
            if (Single(pos)) {
                step.cell = kUnitTables.units[unit][std::countr_zero(pos)];
                step.digit = digit;
                step.unit = unitFor(step.cell, digit);
                return step;
            }
        }
    }
    return step;
}

ExplainedStep DescribeNakedSingle(const CandidateBoard& b, int preferred) {
    ExplainedStep step;
    step.technique = Technique::NakedSingle;
    auto isSingle = [&](int cell) { return b.IsOpen(cell) && Single(b.Candidates(cell)); };
    int cell = preferred >= 0 && preferred < 81 && isSingle(preferred) ? preferred : -1;
    for (int c = 0; c < 81 && cell < 0; ++c) {
        if (isSingle(c)) {
            cell = c;
        }
    }
    if (cell >= 0) {
        step.cell = cell;
        step.digit = DigitOf(b.Candidates(cell));
    }
    return step;
}

// A digit confined to one line inside a box, or to one box inside a line: `outer` is the
// unit whose places lie inside `inner`, and the step cleared the digit from the rest of
// `inner`. Units are tried in the grader's order.
bool FindIntersection(const CandidateBoard& b, ExplainedStep& step, bool fromBox) {
    if (!Single(step.removedDigits)) {
        return false;
    }
    const int digit = DigitOf(step.removedDigits);
    const int firstOuter = fromBox ? 18 : 0;
    const int lastOuter = fromBox ? 27 : 18;
    for (int outer = firstOuter; outer < lastOuter; ++outer) {
        const CellSet places = WithDigit(b, kUnitTables.unitSet[outer], digit);
        if (places.Count() < 2) {
            continue;
        }
        const int first = places.First();
        // The units the first place shares with the outer unit's other places.
        const int* units = kUnitTables.unitsOfCell[first];
        for (int inner : {units[0], units[1], units[2]}) {
            if (inner == outer || (fromBox ? inner >= 18 : inner < 18)) {
                continue;
            }
            if (!(places - kUnitTables.unitSet[inner]).Empty()) {
                continue;
            }
            const CellSet cleared =
                WithDigit(b, kUnitTables.unitSet[inner] - kUnitTables.unitSet[outer], digit);
            if (!cleared.Empty() && cleared == step.removedFrom) {
                step.unit = outer;
                step.secondUnit = inner;
                step.cells = places;
                step.digits = step.removedDigits;
                return true;
            }
        }
    }
    return false;
}

// Calls visit(mask) for every nine-bit mask of `k` bits holding `within`; stops when visit
// returns true.
template <typename Visit>
bool ForEachMask(int k, std::uint16_t within, Visit&& visit) {
    for (unsigned mask = 1; mask < 512; ++mask) {
        if (BitCount9(mask) == k && (mask & within) == within &&
            visit(static_cast<std::uint16_t>(mask))) {
            return true;
        }
    }
    return false;
}

// Units that hold every cell of `cells`.
template <typename Visit>
bool ForEachUnitHolding(CellSet cells, Visit&& visit) {
    for (int unit = 0; unit < 27; ++unit) {
        if ((cells - kUnitTables.unitSet[unit]).Empty() && visit(unit)) {
            return true;
        }
    }
    return false;
}

// k cells of a unit holding only k digits, which the step cleared from the unit's other
// cells.
bool FindNakedSubset(const CandidateBoard& b, ExplainedStep& step, int k) {
    return ForEachUnitHolding(step.removedFrom, [&](int unit) {
        return ForEachMask(k, step.removedDigits, [&](std::uint16_t digits) {
            CellSet cells;
            std::uint16_t held = 0;
            for (int cell : kUnitTables.units[unit]) {
                const std::uint16_t c = b.Candidates(cell);
                if (b.IsOpen(cell) && (c & ~digits) == 0) {
                    cells.Add(cell);
                    held |= c;
                }
            }
            if (cells.Count() != k || held != digits || !(step.removedFrom & cells).Empty()) {
                return false;
            }
            step.unit = unit;
            step.cells = cells;
            step.digits = digits;
            return true;
        });
    });
}

// k digits of a unit with places in only k cells; the step cleared the other digits of
// those cells.
bool FindHiddenSubset(const CandidateBoard& b, ExplainedStep& step, int k) {
    return ForEachUnitHolding(step.removedFrom, [&](int unit) {
        return ForEachMask(k, 0, [&](std::uint16_t digits) {
            if (digits & step.removedDigits) {
                return false;
            }
            std::uint16_t places = 0;
            for (std::uint16_t d = digits; d; d &= static_cast<std::uint16_t>(d - 1)) {
                const std::uint16_t pos = b.Positions(unit, std::countr_zero(d) + 1);
                if (pos == 0) {
                    return false;
                }
                places |= pos;
            }
            if (BitCount9(places) != k) {
                return false;
            }
            CellSet cells;
            for (std::uint16_t p = places; p; p &= static_cast<std::uint16_t>(p - 1)) {
                cells.Add(kUnitTables.units[unit][std::countr_zero(p)]);
            }
            if (!(step.removedFrom - cells).Empty()) {
                return false;
            }
            step.unit = unit;
            step.cells = cells;
            step.digits = digits;
            return true;
        });
    });
}

// k lines whose places for the digit lie in k crossing lines; the step cleared the digit
// from the rest of those crossing lines. Rows first, as the grader looks.
bool FindFish(const CandidateBoard& b, ExplainedStep& step, int k) {
    if (!Single(step.removedDigits)) {
        return false;
    }
    const int digit = DigitOf(step.removedDigits);
    for (const bool rows : {true, false}) {
        const int baseUnit = rows ? 0 : 9;
        const int coverUnit = rows ? 9 : 0;
        const bool found = ForEachMask(k, 0, [&](std::uint16_t lines) {
            std::uint16_t cover = 0;
            CellSet base;
            for (std::uint16_t l = lines; l; l &= static_cast<std::uint16_t>(l - 1)) {
                const int line = baseUnit + std::countr_zero(l);
                const std::uint16_t pos = b.Positions(line, digit);
                if (BitCount9(pos) < 2) {
                    return false;
                }
                cover |= pos;
                base |= kUnitTables.unitSet[line];
            }
            if (BitCount9(cover) != k) {
                return false;
            }
            CellSet crossing;
            for (std::uint16_t c = cover; c; c &= static_cast<std::uint16_t>(c - 1)) {
                crossing |= kUnitTables.unitSet[coverUnit + std::countr_zero(c)];
            }
            if (WithDigit(b, crossing - base, digit) != step.removedFrom) {
                return false;
            }
            step.baseLines = lines;
            step.coverLines = cover;
            step.cells = WithDigit(b, base, digit);
            step.baseIsRows = rows;
            step.digits = step.removedDigits;
            return true;
        });
        if (found) {
            return true;
        }
    }
    return false;
}

// The grader's XY-wing search again, on the board before the step: pivot {a,b} with pincers
// {a,c} and {b,c} it sees, c leaving every other cell that sees both pincers.
bool FindXYWing(const CandidateBoard& b, ExplainedStep& step) {
    if (!Single(step.removedDigits)) {
        return false;
    }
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
            const auto c = static_cast<std::uint16_t>(ac & ~pc);
            if (c != step.removedDigits) {
                continue;
            }
            const auto wantB = static_cast<std::uint16_t>((pc & ~ac) | c);
            for (CellSet bs = wings; !bs.Empty();) {
                const int pb = bs.PopFirst();
                if (pb == pa || b.Candidates(pb) != wantB) {
                    continue;
                }
                CellSet targets =
                    kUnitTables.peerSet[pa] & kUnitTables.peerSet[pb] & b.CellsWith(DigitOf(c));
                targets.Remove(pivot);
                if (targets == step.removedFrom) {
                    step.pivot = pivot;
                    step.pincers[0] = pa;
                    step.pincers[1] = pb;
                    step.cells.Add(pivot);
                    step.cells.Add(pa);
                    step.cells.Add(pb);
                    step.digits = c;
                    return true;
                }
            }
        }
    }
    return false;
}

// Pivot {x,y,z} with pincers {x,z} and {y,z} it sees: z leaves every cell seeing all three.
bool FindXYZWing(const CandidateBoard& b, ExplainedStep& step) {
    if (!Single(step.removedDigits)) {
        return false;
    }
    CellSet pairs;
    for (int cell = 0; cell < 81; ++cell) {
        if (BitCount9(b.Candidates(cell)) == 2) {
            pairs.Add(cell);
        }
    }
    for (int pivot = 0; pivot < 81; ++pivot) {
        const std::uint16_t pc = b.Candidates(pivot);
        if (BitCount9(pc) != 3 || !(pc & step.removedDigits)) {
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
                if (pb <= pa || (bc & ~pc) || (ac | bc) != pc || (ac & bc) != step.removedDigits) {
                    continue;
                }
                const CellSet targets = kUnitTables.peerSet[pivot] & kUnitTables.peerSet[pa] &
                                        kUnitTables.peerSet[pb] &
                                        b.CellsWith(DigitOf(step.removedDigits));
                if (targets == step.removedFrom) {
                    step.pivot = pivot;
                    step.pincers[0] = pa;
                    step.pincers[1] = pb;
                    step.cells.Add(pivot);
                    step.cells.Add(pa);
                    step.cells.Add(pb);
                    step.digits = step.removedDigits;
                    return true;
                }
            }
        }
    }
    return false;
}

// The two places of `digit` in each unit of [first, end) that holds it exactly twice, in unit
// order, as the grader lists its strong links.
int TwoPlaceUnits(const CandidateBoard& b, int digit, int first, int end, int (*ends)[2]) {
    int n = 0;
    for (int unit = first; unit < end; ++unit) {
        const std::uint16_t pos = b.Positions(unit, digit);
        if (BitCount9(pos) == 2) {
            ends[n][0] = kUnitTables.units[unit][std::countr_zero(pos)];
            ends[n][1] = kUnitTables.units[unit][15 - std::countl_zero(pos)];
            ++n;
        }
    }
    return n;
}

bool Sees(int a, int b) {
    return kUnitTables.peerSet[a].Has(b);
}

// The cells a pattern of two-place units rests on.
void Rests(ExplainedStep& step, std::initializer_list<int> cells) {
    for (int cell : cells) {
        step.cells.Add(cell);
    }
    step.digits = step.removedDigits;
}

// Two rows (or columns) with the digit twice each, one end of each on a common crossing line:
// one of the two other ends holds it, and it leaves every cell seeing both.
bool FindSkyscraper(const CandidateBoard& b, ExplainedStep& step) {
    if (!Single(step.removedDigits)) {
        return false;
    }
    const int digit = DigitOf(step.removedDigits);
    int links[9][2];
    for (int orientation = 0; orientation < 2; ++orientation) {
        // Rows meet on a column, columns on a row.
        auto cross = [&](int cell) { return orientation == 0 ? cell % 9 : cell / 9; };
        const int n = TwoPlaceUnits(b, digit, 9 * orientation, 9 * orientation + 9, links);
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                for (int e = 0; e < 4; ++e) {
                    const int base1 = links[i][e & 1], roof1 = links[i][1 - (e & 1)];
                    const int base2 = links[j][(e >> 1) & 1], roof2 = links[j][1 - ((e >> 1) & 1)];
                    if (cross(base1) != cross(base2) || cross(roof1) == cross(roof2)) {
                        continue;
                    }
                    const CellSet targets = b.CellsWith(digit) & kUnitTables.peerSet[roof1] &
                                            kUnitTables.peerSet[roof2];
                    if (targets == step.removedFrom) {
                        Rests(step, {base1, roof1, base2, roof2});
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// A row and a column with the digit twice each, one end of each in a common box: one of the
// two other ends holds it.
bool FindTwoStringKite(const CandidateBoard& b, ExplainedStep& step) {
    if (!Single(step.removedDigits)) {
        return false;
    }
    const int digit = DigitOf(step.removedDigits);
    int rows[9][2], columns[9][2];
    const int nr = TwoPlaceUnits(b, digit, 0, 9, rows);
    const int nc = TwoPlaceUnits(b, digit, 9, 18, columns);
    auto box = [](int cell) { return 3 * (cell / 27) + (cell % 9) / 3; };
    for (int i = 0; i < nr; ++i) {
        for (int j = 0; j < nc; ++j) {
            for (int e = 0; e < 4; ++e) {
                const int inBox1 = rows[i][e & 1], end1 = rows[i][1 - (e & 1)];
                const int inBox2 = columns[j][(e >> 1) & 1], end2 = columns[j][1 - ((e >> 1) & 1)];
                if (inBox1 == inBox2 || end1 == end2 || inBox1 == end2 || inBox2 == end1 ||
                    box(inBox1) != box(inBox2)) {
                    continue;
                }
                const CellSet targets =
                    b.CellsWith(digit) & kUnitTables.peerSet[end1] & kUnitTables.peerSet[end2];
                if (targets == step.removedFrom) {
                    Rests(step, {inBox1, end1, inBox2, end2});
                    return true;
                }
            }
        }
    }
    return false;
}

// Two cells holding only x and y that do not see each other, and a unit holding x twice with
// one place seeing each cell: one of the two cells is y.
bool FindWWing(const CandidateBoard& b, ExplainedStep& step) {
    if (!Single(step.removedDigits)) {
        return false;
    }
    const int y = DigitOf(step.removedDigits);
    for (int w1 = 0; w1 < 81; ++w1) {
        const std::uint16_t xy = b.Candidates(w1);
        if (BitCount9(xy) != 2 || !(xy & step.removedDigits)) {
            continue;
        }
        const int x = DigitOf(static_cast<std::uint16_t>(xy & ~step.removedDigits));
        int links[27][2];
        const int n = TwoPlaceUnits(b, x, 0, 27, links);
        for (int w2 = w1 + 1; w2 < 81; ++w2) {
            if (b.Candidates(w2) != xy || Sees(w1, w2)) {
                continue;
            }
            const CellSet targets =
                b.CellsWith(y) & kUnitTables.peerSet[w1] & kUnitTables.peerSet[w2];
            if (targets != step.removedFrom) {
                continue;
            }
            for (int l = 0; l < n; ++l) {
                const int s1 = links[l][0], s2 = links[l][1];
                if (s1 == w1 || s1 == w2 || s2 == w1 || s2 == w2) {
                    continue;
                }
                if ((Sees(s1, w1) && Sees(s2, w2)) || (Sees(s1, w2) && Sees(s2, w1))) {
                    Rests(step, {w1, w2, s1, s2});
                    return true;
                }
            }
        }
    }
    return false;
}

// What a removing step took away (`after` is the board after it), and the pattern it rests
// on where the technique has one the hint names. Nothing when that pattern is not found.
std::optional<ExplainedStep> DescribeRemoval(const CandidateBoard& before,
                                             const CandidateBoard& after, Technique technique) {
    ExplainedStep step;
    step.technique = technique;
    for (int cell = 0; cell < 81; ++cell) {
        const auto lost =
            static_cast<std::uint16_t>(before.Candidates(cell) & ~after.Candidates(cell));
        if (before.IsOpen(cell) && lost) {
            step.removedFrom.Add(cell);
            step.removedDigits |= lost;
        }
    }
    bool found = true;
    switch (technique) {
        case Technique::Pointing:
            found = FindIntersection(before, step, true);
            break;
        case Technique::BoxLineReduction:
            found = FindIntersection(before, step, false);
            break;
        case Technique::NakedPair:
            found = FindNakedSubset(before, step, 2);
            break;
        case Technique::NakedTriple:
            found = FindNakedSubset(before, step, 3);
            break;
        case Technique::NakedQuad:
            found = FindNakedSubset(before, step, 4);
            break;
        case Technique::HiddenPair:
            found = FindHiddenSubset(before, step, 2);
            break;
        case Technique::HiddenTriple:
            found = FindHiddenSubset(before, step, 3);
            break;
        case Technique::HiddenQuad:
            found = FindHiddenSubset(before, step, 4);
            break;
        case Technique::XWing:
            found = FindFish(before, step, 2);
            break;
        case Technique::Swordfish:
            found = FindFish(before, step, 3);
            break;
        case Technique::Jellyfish:
            found = FindFish(before, step, 4);
            break;
        case Technique::XYWing:
            found = FindXYWing(before, step);
            break;
        case Technique::XYZWing:
            found = FindXYZWing(before, step);
            break;
        case Technique::Skyscraper:
            found = FindSkyscraper(before, step);
            break;
        case Technique::TwoStringKite:
            found = FindTwoStringKite(before, step);
            break;
        case Technique::WWing:
            found = FindWWing(before, step);
            break;
        default:
            // Chains, colouring and the short single-digit patterns with names of their own:
            // the hint names the digit and a cell it leaves; one digit is all they remove.
            found = Single(step.removedDigits);
            step.digits = step.removedDigits;
            break;
    }
    if (!found || step.removedFrom.Empty()) {
        return std::nullopt;
    }
    return step;
}

}  // namespace

std::optional<ExplainedStep> StepExplainer::NextStep(const Grid& board, int preferredCell) {
    return NextStep(CandidateBoard(board), preferredCell);
}

std::optional<ExplainedStep> StepExplainer::NextStep(const CandidateBoard& board,
                                                     int preferredCell) {
    if (board.Broken() || board.Solved()) {
        return std::nullopt;
    }
    for (Technique technique : kAllTechniques) {
        CandidateBoard after = board;
        if (!Grader::Apply(after, technique)) {
            continue;
        }
        if (after.Broken()) {
            // The board has no solution: no step can be told.
            return std::nullopt;
        }
        if (after.OpenCount() == board.OpenCount()) {
            return DescribeRemoval(board, after, technique);
        }
        ExplainedStep step;
        if (technique == Technique::HiddenSingle) {
            step = DescribeHiddenSingle(board, preferredCell);
        } else if (technique == Technique::NakedSingle) {
            step = DescribeNakedSingle(board, preferredCell);
        } else {
            // Only singles place today; another placing step is named by its first cell.
            step.technique = technique;
            for (int cell = 0; cell < 81 && step.cell < 0; ++cell) {
                if (board.IsOpen(cell) && !after.IsOpen(cell)) {
                    step.cell = cell;
                    step.digit = after.Value(cell);
                }
            }
        }
        if (step.cell < 0 || (technique == Technique::HiddenSingle && step.unit < 0)) {
            return std::nullopt;
        }
        step.cells.Add(step.cell);
        return step;
    }
    return std::nullopt;
}

}  // namespace sudoku::logic
