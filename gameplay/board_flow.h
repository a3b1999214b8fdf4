#pragma once

#include <string_view>

// The screen flow as the board sees it: the end of a game, dialogs over the board, and whether
// the board is covered. The flow component on the "ScreenFlow" object implements it.
class BoardFlow {
public:
    static constexpr std::string_view kObjectName = "ScreenFlow";
    // The flow on the active "ScreenFlow" object of the current scene, or nullptr.
    static BoardFlow* Find();

    virtual ~BoardFlow() = default;
    virtual void FinishGameplay(bool won) = 0;
    virtual void ActivateDialog(int dialog) = 0;
    // Opens the dialog that offers to use a solution.
    virtual void ActivateUseSolutionDialog() = 0;
    // A dialog is open, or a screen other than the board is showing.
    virtual bool CoversBoard() const = 0;
};
