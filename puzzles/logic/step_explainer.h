#pragma once

#include <cstdint>
#include <optional>

#include "puzzles/logic/candidate_board.h"
#include "puzzles/logic/cell_set.h"
#include "puzzles/logic/grid.h"
#include "puzzles/logic/technique.h"

namespace sudoku::logic {

// The grader's next step on a board, as a hint tells it: what it places or removes and the
// units and cells it rests on. Units are numbered as on the candidate board: 0-8 rows, 9-17
// columns, 18-26 boxes.
struct ExplainedStep {
    Technique technique = Technique::HiddenSingle;
    // A step that places: the cell and its digit; -1 and 0 for a step that removes.
    int cell = -1;
    int digit = 0;
    // Hidden single: the unit where the digit has its one place. Pointing: the box, then
    // the line. Box/line reduction: the line, then the box. Subsets: the unit.
    int unit = -1;
    int secondUnit = -1;
    // The cells the step rests on: the placed cell; the digit's places in the first unit of
    // an intersection; a subset's cells; a fish's places on its lines; a wing's pivot and
    // pincers; the ends of a skyscraper's or a kite's two links; a W-wing's two cells and the
    // ends of its link. Empty for chains, colouring, the turbot fish and the empty rectangle,
    // told by what they remove.
    CellSet cells;
    // Subsets: their digits. Intersections, fish, wings and chains: the one digit removed.
    std::uint16_t digits = 0;
    // Fish: the lines that hold the digit (bit i: row i, or column i when `baseIsRows` is
    // false) and the crossing lines those places lie in.
    std::uint16_t baseLines = 0;
    std::uint16_t coverLines = 0;
    bool baseIsRows = true;
    // Wings: the cell in the middle and the two it sees, which close the pattern.
    int pivot = -1;
    int pincers[2] = {-1, -1};
    // What a removing step takes away: the cells, and the digits they lose between them.
    CellSet removedFrom;
    std::uint16_t removedDigits = 0;

    bool Places() const { return cell >= 0; }
};

// Finds the step the grader would take next: every technique is tried cheapest first on a
// copy of the board, and the first that places or removes something is described from what
// it changed. A singles step places every single it finds; the hint names one of them, the
// preferred cell when it is among them.
class StepExplainer {
public:
    // `board`: the givens and the player's correct entries. Nothing when the board is solved,
    // contradicts itself, no technique applies, or the pattern behind a step that was found
    // cannot be told again (a defect: every technique with a pattern is described).
    static std::optional<ExplainedStep> NextStep(const Grid& board, int preferredCell = -1);
    static std::optional<ExplainedStep> NextStep(const CandidateBoard& board,
                                                 int preferredCell = -1);

    StepExplainer() = delete;
};

}  // namespace sudoku::logic
