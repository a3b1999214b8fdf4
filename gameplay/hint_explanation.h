#pragma once

#include <string>
#include <vector>

#include "puzzles/logic/grid.h"
#include "puzzles/logic/step_explainer.h"

// What an explained hint says, in the current language: a wrong entry first when the board
// has one, then the technique of the grader's next step and where it is, and the cells the
// board marks for it. Cells are numbered column + 9 * row; rows, columns and boxes are told
// from 1, boxes left to right and top to bottom.
class HintExplanation {
public:
    std::string text;              // one line per sentence
    std::vector<int> markedCells;  // the step's own cells, when it is not the hinted one

    // `known`: the givens and the player's correct entries. `hintedCell`: the cell the hint
    // fills now (-1 for none), told as "here" when the step places it. `wrongCell`: a cell
    // holding the wrong entry `wrongDigit` (-1 for none).
    static HintExplanation ForBoard(const sudoku::logic::Grid& known, int hintedCell,
                                    int wrongCell = -1, int wrongDigit = 0);

    // One step's sentence; empty for a technique that has none.
    static std::string StepText(const sudoku::logic::ExplainedStep& step, int hintedCell);
    static std::string WrongEntryText(int cell, int digit);
};
