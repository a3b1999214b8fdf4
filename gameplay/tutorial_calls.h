#pragma once

#include <vector>

class BoardSO;
class FieldController;
class NumberSelection;

// The calls the board makes into the first-time tutorial, which sits above it. The tutorial
// implements them and the scene hands the board its one instance (BoardManager::tutorial);
// without one the board plays without a tutorial.
class TutorialCalls {
public:
    // The board became active while the explanation screens are due.
    virtual void ActivateMainTutorial() = 0;
    // The interactive step on a started board: its cells, then its number pad.
    virtual void SetTutorialFieldMasks(const std::vector<FieldController*>& fields) = 0;
    virtual void SetSelectionButtonsForTutorial(const std::vector<NumberSelection*>& numberSel) = 0;
    // The explanation screen that uncovers one cell's row, column and box.
    virtual void SetTutorialFieldMaskForMultipleFields(const std::vector<FieldController*>& fields,
                                                       const BoardSO& activeBoard) = 0;
    // The board was hidden (the game left or replaced): a tutorial shown on it is undone.
    virtual void BoardHidden() = 0;

    // While true the board's own keys do nothing: a tutorial panel is shown over it.
    virtual bool HoldsBoardKeys() const = 0;
    // A digit key (value 1..9, no modifier) while the tutorial holds the keys.
    virtual void ValueKeyPressed(int value) = 0;

protected:
    ~TutorialCalls() = default;
};
