#pragma once

#include "platform/component.h"

class BoardManager;
class TutorialCalls;

// The desktop player's keys, through the same board operations a tap uses: the arrow keys
// move the selection, 1-9 enter a number (a note in notes mode), Shift+1-9 toggle that note
// whatever the mode, Backspace and Delete erase, N toggles notes, Ctrl+Z undoes and H asks
// for a hint. P (pause and resume), Enter and Space (a dialog's button) belong to the flow. Keys
// act only while a game runs on the board and nothing covers it (paused, lost). Escape belongs to
// the screen flow. While the first-time tutorial shows a panel over the board, only the digit it
// asks for acts.
class KeyboardController : public platform::Component {
public:
    BoardManager* boardManager = nullptr;  // BoardManager::instance when unset

    void Update() override;

    // Moves the selection by rows and columns, stopping at the board's edge. With nothing
    // selected the first move selects the last cell the keys were on (the top-left cell at
    // first).
    void MoveSelection(int rows, int columns);
    void EnterValue(int value);
    // Shift+digit: the note of `value` in the selected cell, without switching modes.
    void ToggleNote(int value);

private:
    BoardManager* Board() const;
    bool BoardTakesKeys(const BoardManager& board) const;
    void TutorialKeys(TutorialCalls& tutorial);
    int lastX_ = 0;
    int lastY_ = 0;
};
