#pragma once

#include <vector>

#include "persistence/sudoku_save_state.h"

// The board as the save layer sees it: it hands its cells over as a save state and takes one
// back; the save layer never touches a cell. The board controller implements it.
class SavedBoard {
public:
    // The one board controller, or nullptr; its own file sets where to find it.
    static inline SavedBoard* (*currentSource)() = nullptr;
    static SavedBoard* Current() { return currentSource != nullptr ? currentSource() : nullptr; }
    // In GivenValues, a cell the puzzle does not give.
    static constexpr int kNotGiven = -1;

    virtual ~SavedBoard() = default;
    virtual int CellCount() const = 0;
    virtual int GetNumberOfDiffValues() const = 0;
    virtual bool IsDailyGame() const = 0;
    virtual bool IsContinue() const = 0;
    // The puzzle is solved: the game is over and nothing more of it is saved.
    virtual bool IsSolved() const = 0;
    // Each cell's given value in the order of the board's cells, kNotGiven for the others.
    virtual std::vector<int> GivenValues() const = 0;
    // The cells as they are now.
    virtual SudokuSaveState ReadSaveState() const = 0;
    // Restores every cell from `state` (a cell without a record is left alone). True when some
    // cell's entered value changed.
    virtual bool LoadSaveState(const SudokuSaveState& state, bool loadUsedScoreField) = 0;
    virtual void RefreshTheme() = 0;
    virtual void RefreshSelectionCount() = 0;
};
