#include "tutorial/tutorial_controller.h"

#include <string>

#include "audio/sound_number.h"
#include "gameplay/board_calls.h"
#include "gameplay/board_manager.h"
#include "gameplay/field_controller.h"
#include "gameplay/gameplay_hud.h"
#include "gameplay/number_selection.h"
#include "persistence/simple_save_class.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "prefs/player_prefs.h"
#include "records/board_so.h"

using platform::GameObject;

namespace {

void Show(GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

bool Shown(const GameObject* object) {
    return object != nullptr && object->activeSelf();
}

// A free cell: nothing given, nothing entered.
bool IsFree(const FieldController& field) {
    return !field.initialySolved && !field.isUsed && !field.fieldFinished;
}

// The number button's own image (a shade over the button) and whether it takes presses.
void SetButtonLock(NumberSelection& button, float shade, bool pressable) {
    GameObject* object = button.gameObject();
    if (object->image) {
        object->image->color = platform::Color::Black().WithAlpha(shade);
    }
    if (!object->pointer) {
        object->AddPointerHandlers();
    }
    object->pointer->interactable = pressable;
}

void PlaySound(SoundNumber sound) {
    BoardCalls::PlaySound(static_cast<int>(sound));
}

}  // namespace

void TutorialController::Awake() {
    platform::PublishInstance(_instance, this);
}

void TutorialController::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void TutorialController::Start() {
    if (!PlayerPrefs::HasKey(kFinishedKey)) {
        tutorial_active = true;
        RefreshHUD();
    }
}

void TutorialController::SetTutorialActive(bool active) {
    tutorial_active = active;
}

BoardManager* TutorialController::Board() const {
    return boardManager != nullptr ? boardManager : BoardManager::instance;
}

void TutorialController::RefreshHUD() {
    if (gameplayHUD != nullptr) {
        gameplayHUD->RefreshGameplayHUD();
    }
}

void TutorialController::StoreFinished() {
    if (!PlayerPrefs::HasKey(kFinishedKey)) {
        PlayerPrefs::SetString(kFinishedKey, kFinishedValue);
    }
}

void TutorialController::SetPadAlpha(float alpha) {
    if (selectionNumbersCG != nullptr) {
        selectionNumbersCG->AddCanvasGroup().alpha = alpha;
    }
}

void TutorialController::ResetHolderOffsets() {
    if (tut_holder != nullptr) {
        tut_holder->rect.Stretch();
    }
}

void TutorialController::UnmaskAllFields() {
    for (FieldController* field : allFields) {
        field->SetTutorialMask(false);
    }
}

// ---- keys ----

bool TutorialController::BoardOnScreen() const {
    return Constants::gameStarted && !Constants::gamePaused && !Constants::blockUI &&
           !BoardCalls::FlowCoversBoard();
}

void TutorialController::Update() {
    if (!shownOnBoard_ || !BoardOnScreen()) {
        return;
    }
    using platform::Input;
    using platform::KeyCode;
    if (!Input::GetKeyDown(KeyCode::Return) && !Input::GetKeyDown(KeyCode::Space)) {
        return;
    }
    // What a tap on the shown panel does. Bubble 2 asks for the number itself.
    if (Shown(mainTutorialHolder)) {
        SetActiveTutorialScreen();
    } else if (Shown(mainTutorialHolder_Part2)) {
        SetActiveTutorialScreen_Part2();
    } else if (Shown(interactiveTutorialHolder) && Shown(interactiveBubble_1)) {
        ActivateTutorialHand();
    }
}

bool TutorialController::HoldsBoardKeys() const {
    return shownOnBoard_ && (Shown(mainTutorialHolder) || Shown(interactiveTutorialHolder) ||
                             Shown(mainTutorialHolder_Part2));
}

void TutorialController::ValueKeyPressed(int value) {
    if (!Shown(interactiveTutorialHolder) || !unlockOneField ||
        value - 1 != empty_field_right_value) {
        return;
    }
    if (Shown(interactiveBubble_1)) {
        ActivateTutorialHand();
    }
    FinishHandTutorial();
}

// ---- explanation screens ----

void TutorialController::ActivateMainTutorial() {
    shownOnBoard_ = true;
    SetActiveTutorialScreen();
    Show(mainTutorialHolder, true);
}

void TutorialController::SetActiveTutorialScreen() {
    for (GameObject* screen : tutorial_screens) {
        Show(screen, false);
    }
    if (tutorial_counter >= static_cast<int>(tutorial_screens.size())) {
        tutorial_active = false;
        interactive_tutorial = true;
        Show(mainTutorialHolder, false);
        if (BoardManager* board = Board()) {
            board->ActivateInteractiveTutorial();
        }
        ResetHolderOffsets();
        RefreshHUD();
        return;
    }
    Show(tutorial_screens[static_cast<size_t>(tutorial_counter)], true);
    if (tutorial_counter > 0) {
        PlaySound(SoundNumber::TutorialStep);
    }
    if (tutorial_counter == 1 && tut_holder != nullptr) {
        // Down by the same share of the board on any board size: both vertical offsets move,
        // so the frame keeps its height.
        const float boardHeight =
            tut_holder->parent() != nullptr ? tut_holder->parent()->Size().y : kBoardSize;
        tut_holder->rect.anchoredPosition.y = -kPanelDrop * boardHeight / kBoardSize;
    }
    if (tutorial_counter == 2) {
        if (BoardManager* board = Board()) {
            board->SetMainTutorialMasks();
        }
    }
    ++tutorial_counter;
}

void TutorialController::SetTutorialFieldMaskForMultipleFields(
    const std::vector<FieldController*>& fields, const BoardSO& activeBoard) {
    const FieldController* chosen = nullptr;
    for (FieldController* field : fields) {
        field->SetTutorialMask(true);
        if (!foundField && IsFree(*field)) {
            field->SetFieldColor(FieldColorState::Selected);
            foundField = true;
            chosen = field;
        }
    }
    // The chosen cell's row, column and box stay uncovered (the first row's start when no
    // cell is free).
    const int row = chosen != nullptr ? chosen->xCoord : 0;
    const int column = chosen != nullptr ? chosen->yCoord : 0;
    const int boxHeight = activeBoard.boxHeight > 0 ? activeBoard.boxHeight : 1;
    const int boxWidth = activeBoard.boxWidth > 0 ? activeBoard.boxWidth : 1;
    for (FieldController* field : fields) {
        const int i = field->xCoord;
        const int j = field->yCoord;
        if (i == row || j == column ||
            (i / boxHeight == row / boxHeight && j / boxWidth == column / boxWidth)) {
            field->SetTutorialMask(false);
        }
    }
    allFields = fields;
}

// ---- interactive step ----

void TutorialController::SetTutorialFieldMasks(const std::vector<FieldController*>& fields) {
    shownOnBoard_ = true;
    for (size_t i = 0; i < fields.size(); ++i) {
        FieldController* field = fields[i];
        field->SetTutorialMask(true);
        if (!unlockOneField && IsFree(*field)) {
            field->SetTutorialMask(false);
            empty_field = static_cast<std::int32_t>(i);
            empty_field_right_value = field->solvedValue - 1;
            unlockOneField = true;
        }
    }
    allFields = fields;
    if (!unlockOneField) {
        // Nothing left to enter: a dimmed board waiting for a number would never let go.
        platform::Log::Warning("The board has no free cell: the tutorial's number step is skipped");
        empty_field = -1;
        empty_field_right_value = -1;
        ActivateMainTutorial_Part2();
        return;
    }
    SetInteractiveSpeachBubble(empty_field);
}

void TutorialController::SetInteractiveSpeachBubble(int field) {
    for (GameObject* pointer : bubble_pointers) {
        Show(pointer, false);
    }
    if (field >= 0 && field < static_cast<int>(bubble_pointers.size())) {
        Show(bubble_pointers[static_cast<size_t>(field)], true);
    }
    PlaceInteractiveBubbles(field);
    SetInteractiveBubbles(true);
    Show(interactiveTutorialHolder, true);
}

// The bubbles sit in the half of the board away from the cell, so they never cover it.
void TutorialController::PlaceInteractiveBubbles(int field) {
    bool cellInUpperHalf = true;
    if (field >= 0 && field < static_cast<int>(allFields.size())) {
        BoardManager* board = Board();
        const int rows =
            board != nullptr && board->activeBoard.height > 0 ? board->activeBoard.height : 9;
        cellInUpperHalf = allFields[static_cast<size_t>(field)]->xCoord < rows / 2;
    }
    const float y = cellInUpperHalf ? 0.27f : 0.73f;
    for (GameObject* bubble : {interactiveBubble_1, interactiveBubble_2}) {
        if (bubble != nullptr) {
            bubble->rect.anchorMin.y = y;
            bubble->rect.anchorMax.y = y;
        }
    }
}

void TutorialController::SetInteractiveBubbles(bool firstActive) {
    Show(interactiveBubble_1, firstActive);
    Show(interactiveFullScreenButton, firstActive);
    Show(interactiveBubble_2, !firstActive);
    Show(interactiveFullScreenButton_2, !firstActive);
}

void TutorialController::SetSelectionButtonsForTutorial(
    const std::vector<NumberSelection*>& numberSel) {
    selectionList = numberSel;
    if (!unlockOneField) {
        return;  // no step to lock the pad for
    }
    for (NumberSelection* button : numberSel) {
        SetButtonLock(*button, kShadeAlpha, false);
    }
    if (empty_field_right_value >= 0 &&
        empty_field_right_value < static_cast<int>(numberSel.size())) {
        SetButtonLock(*numberSel[static_cast<size_t>(empty_field_right_value)], 0.0f, true);
    }
}

void TutorialController::ActivateTutorialHand() {
    if (!interactive_tutorial || !unlockOneField || !Shown(interactiveTutorialHolder)) {
        return;
    }
    for (GameObject* hand : hands_tutorial) {
        Show(hand, false);
    }
    if (empty_field_right_value >= 0 &&
        empty_field_right_value < static_cast<int>(hands_tutorial.size())) {
        Show(hands_tutorial[static_cast<size_t>(empty_field_right_value)], true);
    }
    SetInteractiveBubbles(false);
    PlaySound(SoundNumber::TutorialStep);
    BoardManager* board = Board();
    if (board != nullptr && empty_field >= 0 && empty_field < static_cast<int>(allFields.size())) {
        const FieldController* field = allFields[static_cast<size_t>(empty_field)];
        board->FieldClicked(field->xCoord, field->yCoord, false);
    }
}

void TutorialController::FinishHandTutorial() {
    // Only once, from the hand's number: a second entry would take the number out again.
    if (!interactive_tutorial || !unlockOneField || !Shown(interactiveTutorialHolder)) {
        return;
    }
    FieldController* field = empty_field >= 0 && empty_field < static_cast<int>(allFields.size())
                                 ? allFields[static_cast<size_t>(empty_field)]
                                 : nullptr;
    ActivateMainTutorial_Part2();
    if (field != nullptr) {
        PlaySound(SoundNumber::NumberPadTap);
        field->EnterNumber(field->solvedValue);
    }
}

// ---- feature screens ----

void TutorialController::ActivateMainTutorial_Part2() {
    shownOnBoard_ = true;
    Show(interactiveTutorialHolder, false);
    ResetSelectionButtonsAfterTutorial();
    UnmaskAllFields();
    SetActiveTutorialScreen_Part2();
    Show(mainTutorialHolder_Part2, true);
}

void TutorialController::SetActiveTutorialScreen_Part2() {
    for (GameObject* screen : tutorial_screens_part2) {
        Show(screen, false);
    }
    if (tutorial_counter_pt2 >= static_cast<int>(tutorial_screens_part2.size())) {
        interactive_tutorial = false;
        tutorial_counter = 0;
        tutorial_counter_pt2 = 0;
        unlockOneField = false;
        shownOnBoard_ = false;
        Show(mainTutorialHolder_Part2, false);
        SetPadAlpha(1.0f);
        StoreFinished();
        PlaySound(SoundNumber::TutorialComplete);
        RefreshHUD();
        return;
    }
    if (tutorial_counter_pt2 == kPadHiddenScreen) {
        SetPadAlpha(0.0f);
    }
    if (tutorial_counter_pt2 > 0) {
        PlaySound(SoundNumber::TutorialStep);
    }
    Show(tutorial_screens_part2[static_cast<size_t>(tutorial_counter_pt2)], true);
    ++tutorial_counter_pt2;
}

void TutorialController::ResetSelectionButtonsAfterTutorial() {
    for (NumberSelection* button : selectionList) {
        SetButtonLock(*button, 0.0f, true);
    }
    for (GameObject* hand : hands_tutorial) {
        Show(hand, false);
    }
    SetInteractiveBubbles(true);
}

// ---- ending ----

void TutorialController::SkipTutorialButtonClick() {
    UnmaskAllFields();
    Show(interactiveTutorialHolder, false);
    tutorial_counter = 0;
    tutorial_counter_pt2 = 0;
    unlockOneField = false;
    Show(mainTutorialHolder_Part2, false);
    StoreFinished();
    tutorial_active = false;
    interactive_tutorial = false;
    shownOnBoard_ = false;
    Show(mainTutorialHolder, false);
    ResetHolderOffsets();
    SetPadAlpha(1.0f);
    ResetSelectionButtonsAfterTutorial();
    // The highlight's cell looks selected without being so until the number step selects it.
    BoardManager* board = Board();
    if (board != nullptr && board->selectedFieldPosition < 0) {
        board->ResetColors();
    }
    RefreshHUD();
}

void TutorialController::BoardHidden() {
    if (!shownOnBoard_) {
        return;
    }
    // The game under the tutorial is gone: nothing of it may stay over the next board.
    Show(mainTutorialHolder, false);
    Show(interactiveTutorialHolder, false);
    Show(mainTutorialHolder_Part2, false);
    for (GameObject* screen : tutorial_screens) {
        Show(screen, false);
    }
    for (GameObject* screen : tutorial_screens_part2) {
        Show(screen, false);
    }
    UnmaskAllFields();
    ResetSelectionButtonsAfterTutorial();
    ResetHolderOffsets();
    SetPadAlpha(1.0f);
    tutorial_counter = 0;
    tutorial_counter_pt2 = 0;
    unlockOneField = false;
    foundField = false;
    empty_field = -1;
    empty_field_right_value = -1;
    allFields.clear();
    shownOnBoard_ = false;
    // Never finished: from its start on the next board. A replay left half way just ends.
    tutorial_active = !PlayerPrefs::HasKey(kFinishedKey);
    interactive_tutorial = false;
    platform::Log::Debug(tutorial_active ? "Tutorial left half way: it starts again next game"
                                         : "Tutorial replay left half way: it ends");
    RefreshHUD();
}

// ---- replay ----

// Running: shown on a board, or a replay already asked for. A tutorial only due for the first
// game is not running yet; a replay then starts at the number step like any other.
bool TutorialController::Running() const {
    return shownOnBoard_ || interactive_tutorial;
}

void TutorialController::SetInteractiveTutorial() {
    if (Running()) {
        platform::Log::Warning("The tutorial is already running; replay ignored");
        return;
    }
    // The new game hides the board first, which undoes a tutorial shown on it; the flag is
    // set after that so it holds for the new board.
    if (startTutorialFromSettings) {
        startTutorialFromSettings();
    } else {
        platform::Log::Warning("No screen flow: the tutorial replay has no game to start");
        return;
    }
    tutorial_active = false;
    interactive_tutorial = true;
    RefreshHUD();
    SetInteractiveBubbles(true);
}

void TutorialController::ReplayFromSettings() {
    if (Running()) {
        platform::Log::Warning("The tutorial is already running; replay ignored");
        return;
    }
    if (PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey) && askBeforeReplay) {
        askBeforeReplay();
        return;
    }
    SetInteractiveTutorial();
}
