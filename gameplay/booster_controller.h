#pragma once

#include "platform/component.h"

class SudokuUserSettingsSO;

namespace platform {
class GameObject;
}

// The booster row's handlers: undo, eraser, notes, hint and solution.
class BoosterController : public platform::Component {
public:
    SudokuUserSettingsSO* userSettings = nullptr;
    platform::GameObject* notesOnOBJ = nullptr;   // the notes button's look with notes on
    platform::GameObject* notesOffOBJ = nullptr;  // and with notes off

    void Undo();
    void Erase();
    // Sets the board's notes mode; the faces follow it.
    void Notes(bool active);
    // The notes button: turns notes mode on from the off face, off from the on face.
    void ToggleNotes();
    void Hint();
    void Solution();
    void UsedSolution();
    void SetNotesButtonsOnStart();

private:
    void ShowNotesFace(bool on);
};
