#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/borders.h"
#include "platform/color.h"
#include "platform/component.h"
#include "records/field_color_state.h"
#include "records/field_text_color_state.h"

struct BoardField;
struct SudokuFieldSaveState;

namespace platform {
class GameObject;
}

// One cell of the board: its solution, the value it holds, whether it is locked (given or
// hinted), its pencil notes and its two colour states. A tap reaches the board controller
// through here. Values run 1..N; notes are addressed by note index = value - 1.
//
// The cell object (this component) holds, as set up by the scene:
//   child 0: the drawing (mainFieldSprite with the FieldEvents press target, border pieces),
//   fieldText, the notes holder with one note text per value, the tutorial mask.
class FieldController : public platform::Component {
public:
    FieldColorState colorState = FieldColorState::Normal;
    FieldTextColorState textColorState = FieldTextColorState::Normal;
    platform::GameObject* fieldText = nullptr;  // the value label (a Text)
    std::int32_t xCoord = 0;                    // row, 0 = top
    std::int32_t yCoord = 0;                    // column, 0 = left
    std::int32_t solvedValue = 0;
    bool fieldFinished = false;  // holds a value: given, entered or hinted
    std::int32_t enteredValue = 0;
    bool initialySolved = false;  // locked: given by the puzzle or filled by a hint
    std::int32_t squigglyNumber = 0;
    bool isUsed = true;       // counts on the number pad; kept equal to fieldFinished
    bool scoreAdded = false;  // already earned its entry score (kept when cleared)
    platform::GameObject* tutorialMaskOBJ = nullptr;
    platform::GameObject* mainFieldSprite = nullptr;  // the background square (an Image)

    // Display parts.
    platform::GameObject* notesHolder = nullptr;
    std::vector<platform::GameObject*> noteTexts;  // note index order: note 0 shows value 1
    // Thin lines first (right, bottom, corner), then the thick pieces.
    std::vector<platform::GameObject*> gridLines;
    std::array<platform::GameObject*, 4> regionBorders{};  // in the order of Borders
    // Given digits are drawn in a heavier face than the player's own.
    std::string givenFont = "semibold";
    std::string enteredFont = "regular";

    // Value operations.
    void SetField(const BoardField& boardField, int xC, int yC);
    void EnterNumber(int numberSelected);
    void EnterNumberViaBooster();
    void ClearedFieldUsingEraser();
    void SolveBoardUsingSolutionBooster();
    void EnterNote(int numberSelected);
    void RemoveNote(int number);
    void RemoveNoteWithoutSave(int number);
    void RemoveAllNotesOnField();
    std::vector<int> GetEnabledNotes() const;
    void SetEnabledNotes(const std::vector<int>& temp);
    // Restores a saved cell; false (and no change) on a locked cell. True when the entered
    // value before the call differs from the saved one. Colour states are not restored.
    bool LoadState(const SudokuFieldSaveState& savedField, bool loadUsedScoreField);
    void ArrangeNotes(int boxHeight, int boxWidth, float deltaSize);
    void ArrangeNotesSquiggly(int count, float deltaSize);
    void TaskOnClick();

    // Colour operations.
    void SetFieldColor(FieldColorState state);
    void SetTextColor(FieldTextColorState state);
    void RefreshFieldColor();
    void RefreshTextColor();
    // The digit's colour in its text state under the active theme.
    platform::Color TextColor() const;
    void RefreshNotesColor();
    void RefreshBordersColor();
    void RefreshAllColors();
    void SetBorderActive(Borders border);
    void SetTutorialMask(bool active);

    // Queries.
    std::pair<float, float> GetCoordinates() const {
        return {static_cast<float>(xCoord), static_cast<float>(yCoord)};
    }
    bool IsFinished() const { return fieldFinished; }
    bool ScoreAddedForField() const { return scoreAdded; }
    bool IsUsed() const { return isUsed; }
    FieldColorState GetFieldColorState() const { return colorState; }
    FieldTextColorState GetFieldTextColorState() const { return textColorState; }
    std::int32_t GetSolvedValue() const { return solvedValue; }
    std::int32_t GetEnteredValue() const { return enteredValue; }
    bool IsInitialySolved() const { return initialySolved; }
    std::int32_t GetSquigglyNumber() const { return squigglyNumber; }
    bool IsFieldGood() const { return enteredValue == solvedValue; }

    // The value label as shown ("" when empty).
    const std::string& GetShownText() const;
    void SetShownText(const std::string& text);
    bool IsNoteShown(int index) const;

private:
    std::string LabelOf(int value) const;
    void SaveState() const;
    void ShowNote(int index, bool shown);
};
