#include "gameplay/field_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_number.h"
#include "gameplay/board_calls.h"
#include "gameplay/board_manager.h"
#include "gameplay/board_theme.h"
#include "persistence/sudoku_field_save_state.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "records/board_field.h"
#include "records/constants.h"
#include "themes/themes_so.h"

namespace {

const std::string kEmpty;

void PaintText(platform::GameObject* object, platform::Color color) {
    if (object != nullptr && object->text) {
        object->text->color = color;
    }
}

void PaintImage(platform::GameObject* object, platform::Color color) {
    if (object != nullptr && object->image) {
        object->image->color = color;
    }
}

}  // namespace

// ---- values ----

void FieldController::SetField(const BoardField& boardField, int xC, int yC) {
    xCoord = xC;
    yCoord = yC;
    squigglyNumber = static_cast<std::int32_t>(boardField.squigglyState);
    solvedValue = boardField.solvedValue;
    // A cell is reused from game to game: nothing of the last game's notes may stay.
    RemoveAllNotesOnField();
    switch (boardField.fieldState) {
        case FieldState::InitialySolved:
            initialySolved = true;
            if (notesHolder != nullptr) {
                notesHolder->SetActive(true);
            }
            fieldFinished = true;
            isUsed = true;
            if (fieldText != nullptr && fieldText->text) {
                fieldText->text->font = givenFont;
            }
            SetShownText(LabelOf(boardField.solvedValue));
            textColorState = FieldTextColorState::InitiallySolved;
            enteredValue = solvedValue;
            RefreshTextColor();
            break;
        case FieldState::NotUsed:
        case FieldState::NotSolved:
        default:
            if (boardField.fieldState != FieldState::NotSolved &&
                boardField.fieldState != FieldState::NotUsed) {
                platform::Log::Error("Cell (" + std::to_string(xC) + ", " + std::to_string(yC) +
                                     ") has a state play does not use; it starts empty");
            }
            SetShownText(kEmpty);
            if (fieldText != nullptr && fieldText->text) {
                fieldText->text->font = enteredFont;
            }
            initialySolved = false;
            fieldFinished = false;
            isUsed = false;
            enteredValue = 0;
            textColorState = FieldTextColorState::Normal;
            if (boardField.fieldState == FieldState::NotUsed) {
                gameObject()->SetActive(false);
            }
            break;
    }
    scoreAdded = false;
    RefreshNotesColor();
    RefreshBordersColor();
    colorState = FieldColorState::Normal;
    RefreshFieldColor();
}

void FieldController::EnterNumber(int numberSelected) {
    BoardManager* board = BoardManager::instance;
    if (initialySolved) {
        platform::Log::Debug("initialySolved");
        return;
    }
    if (board == nullptr) {
        return;
    }
    if (fieldFinished && numberSelected == enteredValue) {
        // Tapping the number a cell shows empties it.
        fieldFinished = false;
        isUsed = false;
        enteredValue = 0;
        SetShownText(kEmpty);
        board->NumberSuccessfullyDeleted(this);
        SaveState();
        return;
    }
    if (!board->IsSelectednumberEnabled()) {
        platform::Log::Debug("vec je uneo previse istih brojeva");
        return;
    }
    enteredValue = numberSelected;
    if (numberSelected == solvedValue) {
        SetShownText(LabelOf(numberSelected));
        // The entry score comes before the board's bookkeeping, which may find the board
        // complete and add the solve bonus.
        if (!scoreAdded) {
            board->NumberEntered_IncrementScore();
        }
        fieldFinished = true;
        isUsed = true;
        scoreAdded = true;
        textColorState = FieldTextColorState::Selected;
        RefreshTextColor();
        board->NumberSuccessfullyEntered(this, numberSelected);
        RemoveAllNotesOnField();
    } else {
        SetShownText(LabelOf(numberSelected));
        isUsed = true;
        fieldFinished = true;
        board->NumberSuccessfullyEntered(this, numberSelected);
        RemoveAllNotesOnField();
        if (board->CheckValidEntry(this, numberSelected)) {
            board->HiddenMistake();
        } else {
            board->ObviousMistake();
        }
        textColorState = board->MistakesLimitEnabled() ? FieldTextColorState::Error
                                                       : FieldTextColorState::Selected;
        RefreshTextColor();
    }
    SaveState();
}

void FieldController::EnterNumberViaBooster() {
    BoardManager* board = BoardManager::instance;
    if (initialySolved || board == nullptr) {
        return;
    }
    if (!scoreAdded) {
        board->NumberEntered_IncrementScore();
    }
    scoreAdded = true;
    initialySolved = true;
    textColorState = FieldTextColorState::Normal;
    RefreshTextColor();
    fieldFinished = true;
    isUsed = true;
    enteredValue = solvedValue;
    SetShownText(LabelOf(solvedValue));
    board->NumberSuccessfullyEntered(this, solvedValue);
    RemoveAllNotesOnField();
}

void FieldController::ClearedFieldUsingEraser() {
    BoardManager* board = BoardManager::instance;
    if (initialySolved) {
        return;
    }
    fieldFinished = false;
    isUsed = false;
    enteredValue = 0;
    SetShownText(kEmpty);
    if (board != nullptr) {
        board->NumberSuccessfullyDeleted(this);
    }
    SaveState();
}

void FieldController::SolveBoardUsingSolutionBooster() {
    if (initialySolved) {
        return;
    }
    initialySolved = true;
    textColorState = FieldTextColorState::Normal;
    RefreshTextColor();
    fieldFinished = true;
    isUsed = true;
    enteredValue = solvedValue;
    SetShownText(LabelOf(solvedValue));
    RemoveAllNotesOnField();
}

// ---- notes ----

void FieldController::EnterNote(int numberSelected) {
    if (initialySolved || fieldFinished) {
        return;
    }
    if (numberSelected < 0 || numberSelected >= static_cast<int>(noteTexts.size())) {
        platform::Log::Error("No note " + std::to_string(numberSelected) + " on this cell");
        return;
    }
    ShowNote(numberSelected, !IsNoteShown(numberSelected));
    SaveState();
}

void FieldController::RemoveNote(int number) {
    RemoveNoteWithoutSave(number);
    SaveState();
}

void FieldController::RemoveNoteWithoutSave(int number) {
    if (number >= 0 && !fieldFinished) {
        ShowNote(number, false);
    }
}

void FieldController::RemoveAllNotesOnField() {
    for (int i = 0; i < static_cast<int>(noteTexts.size()); ++i) {
        ShowNote(i, false);
    }
}

std::vector<int> FieldController::GetEnabledNotes() const {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(noteTexts.size()); ++i) {
        if (IsNoteShown(i)) {
            shown.push_back(i);
        }
    }
    return shown;
}

void FieldController::SetEnabledNotes(const std::vector<int>& temp) {
    for (int i = 0; i < static_cast<int>(noteTexts.size()); ++i) {
        ShowNote(i, std::find(temp.begin(), temp.end(), i) != temp.end());
    }
}

bool FieldController::IsNoteShown(int index) const {
    if (index < 0 || index >= static_cast<int>(noteTexts.size())) {
        return false;
    }
    platform::GameObject* note = noteTexts[static_cast<size_t>(index)];
    return note != nullptr && note->activeSelf();
}

void FieldController::ShowNote(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(noteTexts.size())) {
        return;
    }
    if (platform::GameObject* note = noteTexts[static_cast<size_t>(index)]) {
        note->SetActive(shown);
    }
}

// ---- snapshots ----

bool FieldController::LoadState(const SudokuFieldSaveState& savedField, bool loadUsedScoreField) {
    if (initialySolved) {
        return false;
    }
    int before = enteredValue;
    fieldFinished = savedField.finished;
    isUsed = savedField.finished;
    enteredValue = savedField.enteredNumber;
    if (loadUsedScoreField) {
        // A continued game: each digit also takes back the colour it had when it was left,
        // and a hinted one is fixed again.
        scoreAdded = savedField.scoreAddedForThatField;
        textColorState = savedField.fieldTextColorState;
        initialySolved = fieldFinished && enteredValue == solvedValue &&
                         textColorState == FieldTextColorState::InitiallySolved;
        RefreshTextColor();
    }
    SetShownText(fieldFinished ? LabelOf(enteredValue) : kEmpty);
    SetEnabledNotes(savedField.enabledNotes);
    return before != savedField.enteredNumber;
}

// ---- layout of the notes ----

void FieldController::ArrangeNotes(int boxHeight, int boxWidth, float deltaSize) {
    if (boxHeight <= 0 || boxWidth <= 0) {
        platform::Log::Error("ArrangeNotes: boxes need at least one row and one column");
        return;
    }
    // Notes fill the cell as a grid of box shape, row by row from the top; each note's
    // square is scaled so that its slot of 200 / boxWidth units becomes deltaSize / boxWidth.
    const float scale = 0.005f * deltaSize;
    for (int k = 0; k < static_cast<int>(noteTexts.size()); ++k) {
        platform::GameObject* note = noteTexts[static_cast<size_t>(k)];
        if (note == nullptr) {
            continue;
        }
        int i = k / boxWidth;
        int j = k % boxWidth;
        float x = deltaSize / (2.0f * boxWidth) - deltaSize / 2.0f + j * deltaSize / boxWidth;
        float y = deltaSize / 2.0f - deltaSize / (2.0f * boxHeight) - i * deltaSize / boxHeight;
        note->rect.anchorMin = {0.5f, 0.5f};
        note->rect.anchorMax = {0.5f, 0.5f};
        note->rect.pivot = {0.5f, 0.5f};
        note->rect.anchoredPosition = {x, y};
        note->rect.sizeDelta = {200.0f / boxWidth, 200.0f / boxHeight};
        note->rect.localScale = {scale, scale, 1.0f};
        if (note->text) {
            note->text->fontSize =
                0.8f * 200.0f / static_cast<float>(std::max(boxHeight, boxWidth));
        }
    }
}

void FieldController::ArrangeNotesSquiggly(int count, float deltaSize) {
    if (count <= 0) {
        return;
    }
    int n = static_cast<int>(std::floor(std::sqrt(static_cast<double>(count))));
    if (n * n != count) {
        n += 1;
    }
    if (static_cast<int>(noteTexts.size()) < n * n) {
        platform::Log::Warning("ArrangeNotesSquiggly: the cell has fewer note texts than " +
                               std::to_string(n * n));
    }
    ArrangeNotes(n, n, deltaSize);
}

// ---- tap ----

void FieldController::TaskOnClick() {
    if (Constants::playAnimationOnStart) {
        return;
    }
    if (BoardManager::instance != nullptr) {
        BoardManager::instance->FieldClicked(xCoord, yCoord, fieldFinished);
    }
    BoardCalls::PlaySound(static_cast<int>(SoundNumber::CellTap));
}

// ---- colours ----

void FieldController::SetFieldColor(FieldColorState state) {
    colorState = state;
    RefreshFieldColor();
}

void FieldController::SetTextColor(FieldTextColorState state) {
    textColorState = state;
    RefreshTextColor();
}

void FieldController::RefreshFieldColor() {
    const ThemesSO& theme = BoardTheme::Active();
    switch (colorState) {
        case FieldColorState::Normal:
            PaintImage(mainFieldSprite, theme.fieldColor);
            for (platform::GameObject* note : noteTexts) {
                PaintText(note, theme.gameplayNormalNumbers);
            }
            break;
        case FieldColorState::Selected:
            PaintImage(mainFieldSprite, theme.selectedNumberState);
            for (platform::GameObject* note : noteTexts) {
                PaintText(note, theme.notesTextColor);
            }
            break;
        case FieldColorState::PartlySelected:
            PaintImage(mainFieldSprite, theme.selectedGridFieldState);
            break;
        case FieldColorState::MagicEye:
            PaintImage(mainFieldSprite, theme.magicEyeColor);
            break;
        case FieldColorState::CellCheckIncorrect:
            PaintImage(mainFieldSprite, theme.cellIncorrectColor);
            break;
        case FieldColorState::SameNumber:
            // Its own colour, so that equal digits stand out from the shaded area.
            PaintImage(mainFieldSprite, theme.sameNumberColor);
            break;
    }
}

void FieldController::RefreshTextColor() {
    PaintText(fieldText, TextColor());
}

platform::Color FieldController::TextColor() const {
    const ThemesSO& theme = BoardTheme::Active();
    switch (textColorState) {
        case FieldTextColorState::Normal:
            // A digit the player entered keeps its own colour after the selection moves on,
            // so the player's digits stay apart from the puzzle's.
            return fieldFinished && !initialySolved ? theme.rightNumberText
                                                    : theme.gameplayNormalNumbers;
        case FieldTextColorState::InitiallySolved:
            return theme.gameplayNormalNumbers;
        case FieldTextColorState::BoosterSolved:
            return theme.boosterSolvedTextColor;
        case FieldTextColorState::Selected:
            return theme.rightNumberText;
        case FieldTextColorState::Error:
            return theme.gameplayMistakes;
    }
    return theme.gameplayNormalNumbers;
}

void FieldController::RefreshNotesColor() {
    const ThemesSO& theme = BoardTheme::Active();
    for (platform::GameObject* note : noteTexts) {
        PaintText(note, theme.gameplayNormalNumbers);
    }
}

void FieldController::RefreshBordersColor() {
    const ThemesSO& theme = BoardTheme::Active();
    for (size_t i = 0; i < gridLines.size(); ++i) {
        platform::Color c = theme.gridLineGameplay;
        if (i < 3) {
            c.a = 0.5f;  // the thin lines between cells of one box stay light
        }
        PaintImage(gridLines[i], c);
    }
}

void FieldController::RefreshAllColors() {
    RefreshFieldColor();
    RefreshTextColor();
    RefreshNotesColor();
    RefreshBordersColor();
}

void FieldController::SetBorderActive(Borders border) {
    int index = static_cast<int>(border);
    if (index >= 0 && index < static_cast<int>(regionBorders.size()) &&
        regionBorders[static_cast<size_t>(index)] != nullptr) {
        regionBorders[static_cast<size_t>(index)]->SetActive(true);
    }
}

void FieldController::SetTutorialMask(bool active) {
    if (tutorialMaskOBJ != nullptr) {
        tutorialMaskOBJ->SetActive(active);
    }
}

// ---- helpers ----

const std::string& FieldController::GetShownText() const {
    if (fieldText != nullptr && fieldText->text) {
        return fieldText->text->text;
    }
    return kEmpty;
}

void FieldController::SetShownText(const std::string& text) {
    if (fieldText != nullptr && fieldText->text) {
        fieldText->text->text = text;
    }
}

std::string FieldController::LabelOf(int value) const {
    if (BoardManager::instance != nullptr) {
        return BoardManager::instance->GetStringValueForField(value - 1);
    }
    return value > 0 ? std::to_string(value) : kEmpty;
}

void FieldController::SaveState() const {
    BoardCalls::SaveState();
}
