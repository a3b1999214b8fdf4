#pragma once

class BoardSO;

// The board as the puzzle loaders see it: handed a puzzle, it starts a game on it. The board
// controller implements it.
class PuzzleBoard {
public:
    virtual ~PuzzleBoard() = default;
    // Plays `record` from its beginning, hiding a board that is still showing first.
    virtual void StartGameOn(const BoardSO& record) = 0;
    // Hides the board, which ends the running game's state.
    virtual void HideBoard() = 0;
};
