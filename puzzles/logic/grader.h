#pragma once

#include <array>
#include <cstdint>

#include "puzzles/logic/candidate_board.h"
#include "puzzles/logic/difficulty.h"
#include "puzzles/logic/grid.h"
#include "puzzles/logic/library_version.h"
#include "puzzles/logic/technique.h"

namespace sudoku::logic {

struct GradeResult {
    // The level of the hardest technique used; Beyond when the techniques (up to the
    // ceiling asked for) got stuck or the puzzle has no solution.
    Difficulty difficulty = Difficulty::Beyond;
    Technique hardest = Technique::HiddenSingle;
    bool solved = false;
    // The givens contradict each other or a step ran into a contradiction: no solution.
    bool broken = false;
    // Steps taken with each technique, indexed by the technique's number.
    std::array<std::uint16_t, kTechniqueCount> uses{};
    // The solution when solved; otherwise the cells placed before getting stuck.
    Grid solution{};
};

// Solves like a person: the techniques are tried cheapest first and, after every step that
// placed or removed something, the grader starts again from the cheapest. The grade is the
// level of the hardest technique needed. Every technique only draws sound conclusions (none
// assumes the puzzle is unique), so a puzzle the grader solves has exactly one solution.
class Grader {
public:
    // Grades with every technique whose level is at most `ceiling`; a puzzle that needs more
    // grades Beyond. A low ceiling makes "is it at most this hard?" cheap to answer. An older
    // `libraryVersion` grades with the techniques that version knew, as its sets were made.
    static GradeResult Grade(const Grid& puzzle, Difficulty ceiling = Difficulty::Extreme,
                             int libraryVersion = kLibraryVersion);

    // One step of one technique on a candidate state: true when it placed or removed
    // something. Singles place every single they find in one sweep.
    static bool Apply(CandidateBoard& board, Technique technique);
};

}  // namespace sudoku::logic
