#include "gameplay/board_manager.h"

#include <algorithm>

#include "audio/sound_number.h"
#include "gameplay/board_calls.h"
#include "gameplay/booster_controller.h"
#include "gameplay/field_controller.h"
#include "gameplay/gameplay_hud.h"
#include "gameplay/number_selection.h"
#include "gameplay/tutorial_calls.h"
#include "localization/interface_texts.h"
#include "localization/language_control_script.h"
#include "persistence/simple_save_class.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "puzzles/load_board_manager.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

namespace {

// Settings of a board that was given none: the defaults of a new record.
const SudokuUserSettingsSO& DefaultSettings() {
    static const SudokuUserSettingsSO defaults;
    return defaults;
}

}  // namespace

void BoardManager::Awake() {
    platform::PublishInstance(instance, this);
}

void BoardManager::OnDestroy() {
    platform::WithdrawInstance(instance, this);
}

void BoardManager::OnEnable() {
    if (Constants::tutorial_active && tutorial != nullptr) {
        tutorial->ActivateMainTutorial();
    }
    // Showing the board starts a game on testBoard.
    StartMainGame();
    if (hintDialog != nullptr) {
        hintDialog->SetActive(false);
    }
}

void BoardManager::OnDisable() {
    Constants::gameStarted = false;
    // The start sequence stops with the board; its flag must not keep the cells deaf.
    Constants::playAnimationOnStart = false;
    if (gameplayHUD != nullptr) {
        gameplayHUD->BoardManagerDisabled();
    }
    if (tutorial != nullptr) {
        tutorial->BoardHidden();
    }
}

// ---- game ----

void BoardManager::StartMainGame() {
    if (testBoard.listOfFields.empty() || testBoard.width <= 0 || testBoard.height <= 0 ||
        static_cast<int>(testBoard.listOfFields.size()) != testBoard.width * testBoard.height) {
        platform::Log::Error("The board has no puzzle to play");
        return;
    }
    gameFinished = false;
    notesEnabled = false;
    selectedFieldPosition = -1;
    selectedField = nullptr;
    numberSelected = -1;
    Constants::gamePaused = false;
    Constants::gameStarted = true;
    // Nothing of the last game carries over: its sequences, its score count, a solution
    // penalty it left unpaid, the cells that flashed.
    StopAllCoroutines();
    CancelInvoke("ScoreTimer");
    CancelInvoke("RemoveNotesOnStart");
    scoreTimer = -1;
    usedSolution = false;
    winRecorded_ = false;
    wonScreenPending_ = false;
    alreadyAnimatedFields.clear();
    animatingSolvedBoard = false;

    LoadStandardBoard(testBoard);
    bool restored = RestoredSavedRecord();
    BoardCalls::LoadAllFieldsOnContinue();
    RefreshSelectionCount();
    if (gameplayHUD != nullptr) {
        gameplayHUD->SetInterface();
    }
    RefreshSettings();
    if (boosterController != nullptr) {
        boosterController->SetNotesButtonsOnStart();
    }
    notesEnabled = false;
    // The digits fade in after the colours are settled, so nothing repaints them visible
    // before their turn.
    StartCoroutine(AnimateBoardOnStart());
    if (!restored) {
        Invoke("RemoveNotesOnStart", kRemoveNotesDelay, [this] { RemoveNotesOnStart(); });
    }
    if (gameplayHUD != nullptr) {
        gameplayHUD->BoardManagerEnabled();
    }
    if (Constants::interactive_tutorial) {
        ActivateInteractiveTutorial();
    }
}

bool BoardManager::RestoredSavedRecord() const {
    const SudokuUserSettingsSO& settings = userSettings ? *userSettings : DefaultSettings();
    if (settings.isDailySudoku) {
        return PlayerPrefs::HasKey(SimpleSaveClass::DailySaveKey(LoadBoardManager::dailyIndex));
    }
    return settings.isLevelContinue && PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey);
}

void BoardManager::LoadStandardBoard(const BoardSO& board) {
    activeBoard = BoardSO();
    activeBoard.CopyValues(board);
    if (!IsDailySudoku()) {
        GenerateNumberPairing();
    }
    CreateSelectionButtons();
    fields.clear();
    if (!BoardCalls::SetFieldsForStandardBoard(activeBoard, gameObject())) {
        platform::Log::Error("No board layout holder: the board has no cells");
    }
}

void BoardManager::GenerateNumberPairing() {
    const int n = activeBoard.numberOfDiffValues;
    pairingConversion.assign(static_cast<size_t>(std::max(n, 0)), 0);
    bool haveStored = false;
    if (IsContinue()) {
        if (auto stored = BoardCalls::ContinuedPairingConversion(testBoard, n)) {
            pairingConversion = *stored;
            haveStored = true;
        } else {
            // Showing the saved digits under a wrong relabelling would contradict the puzzle:
            // the game starts afresh instead.
            platform::Log::Error(
                "The continued game's relabelling is missing or does not fit its saved board; "
                "the puzzle starts afresh");
            if (userSettings != nullptr) {
                userSettings->isLevelContinue = false;
            }
        }
    }
    if (!haveStored) {
        std::vector<int> left;
        for (int v = 1; v <= n; ++v) {
            left.push_back(v);
        }
        for (int i = 0; i < n; ++i) {
            int k = platform::Services::random().Range(0, static_cast<int>(left.size()));
            pairingConversion[static_cast<size_t>(i)] = left[static_cast<size_t>(k)];
            left.erase(left.begin() + k);
        }
    }
    PlayerPrefs::SetIntArray(kPairingKey, pairingConversion);
    for (BoardField& field : activeBoard.listOfFields) {
        if (field.solvedValue < 1 || field.solvedValue > n) {
            continue;
        }
        int shown = pairingConversion[static_cast<size_t>(field.solvedValue - 1)];
        field.solvedValue = shown;
        if (field.initialValue != 0) {
            field.initialValue = shown;
        }
    }
}

void BoardManager::CreateSelectionButtons() {
    const int n = activeBoard.numberOfDiffValues;
    for (int i = 0; i < static_cast<int>(numberSelections.size()); ++i) {
        NumberSelection* button = numberSelections[static_cast<size_t>(i)];
        if (button == nullptr) {
            continue;
        }
        if (i < n) {
            button->gameObject()->SetActive(true);
            button->SetButton(GetStringValueForField(i), i);
        } else {
            button->gameObject()->SetActive(false);
        }
    }
}

void BoardManager::RemoveNotesOnStart() {
    for (FieldController* field : fields) {
        field->RemoveAllNotesOnField();
    }
}

void BoardManager::RefreshSettings() {
    const SudokuUserSettingsSO& settings = userSettings ? *userSettings : DefaultSettings();
    // The selection and the held number are dropped, shading included.
    selectedFieldPosition = -1;
    selectedField = nullptr;
    numberSelected = -1;
    for (NumberSelection* button : numberSelections) {
        button->DeselectMe();
        button->ColorNumberTexts(1.0f);
    }
    typeOfSolving = settings.numberFirstOn ? TypeOfSolving::NumberFirst : TypeOfSolving::FieldFirst;
    Constants::focusedOnNumber = false;
    Constants::enableMultipleEntries = false;
    ResetColors();
    for (NumberSelection* button : numberSelections) {
        button->RefreshButton();
    }
    if (gameplayHUD != nullptr) {
        gameplayHUD->RefreshGameplayHUD();
    }
}

void BoardManager::RefreshTheme() {
    for (FieldController* field : fields) {
        field->RefreshAllColors();
    }
}

// ---- input ----

void BoardManager::FieldClicked(int x, int y, bool /*finished*/) {
    if (gameFinished) {
        return;
    }
    FieldController* field = FieldAt(x, y);
    if (field == nullptr) {
        return;
    }
    ResetColors();
    if (typeOfSolving == TypeOfSolving::FieldFirst) {
        SelectAndMarkFields(x, y);
        selectedField = field;
    } else if (Constants::enableMultipleEntries) {
        selectedField = nullptr;
        FieldEntered(field);
    } else {
        SelectAndMarkFields(x, y);
        selectedField = field;
    }
}

void BoardManager::FieldEntered(FieldController* field) {
    if (numberSelected == -1 || field == nullptr || !TakesEntries()) {
        return;
    }
    if (notesEnabled) {
        field->EnterNote(numberSelected);
    } else {
        field->EnterNumber(numberSelected + 1);
    }
}

void BoardManager::NumberEntered(int myValue) {
    // A finished board takes no more entries (they would rewrite its deleted save); a lost
    // one still shows the chosen number but takes nothing into a cell.
    if (gameFinished) {
        return;
    }
    for (NumberSelection* button : numberSelections) {
        button->DeselectMe();
    }
    numberSelected = myValue;
    if (selectedField == nullptr || !TakesEntries()) {
        return;
    }
    if (notesEnabled) {
        selectedField->EnterNote(myValue);
    } else {
        selectedField->EnterNumber(myValue + 1);
    }
}

void BoardManager::NumberSelected(int myValue) {
    if (myValue < 0 || myValue >= static_cast<int>(numberSelections.size())) {
        return;
    }
    // The held button's SelectMe may come back here through its click; once is enough.
    if (selectingNumber_) {
        return;
    }
    selectingNumber_ = true;
    numberSelected = -1;
    ResetColors();
    numberSelected = myValue;
    NumberSelection* held = numberSelections[static_cast<size_t>(myValue)];
    held->SelectMe();
    selectingNumber_ = false;
    held->ColorNumberTexts(1.0f);
    for (NumberSelection* button : numberSelections) {
        if (button != held) {
            button->DeselectMe();
            button->ColorNumberTexts(0.3f);
        }
    }
}

void BoardManager::DeselectAllNumbers() {
    numberSelected = -1;
    for (NumberSelection* button : numberSelections) {
        button->DeselectMe();
        button->ColorNumberTexts(1.0f);
    }
}

// ---- marking ----

void BoardManager::ResetColors() {
    const bool limit = MistakesLimitEnabled();
    for (FieldController* field : fields) {
        field->SetFieldColor(FieldColorState::Normal);
        if (!field->IsFieldGood() && limit) {
            field->SetTextColor(FieldTextColorState::Error);
        } else {
            field->SetTextColor(selectedFieldPosition == -1 ? FieldTextColorState::Normal
                                                            : FieldTextColorState::Selected);
        }
    }
}

bool BoardManager::InSameUnit(int x1, int y1, int x2, int y2) const {
    const int bh = std::max(activeBoard.boxHeight, 1);
    const int bw = std::max(activeBoard.boxWidth, 1);
    return x1 == x2 || y1 == y2 || (x1 / bh == x2 / bh && y1 / bw == y2 / bw);
}

int BoardManager::StepIndex(int x, int y) const {
    return y + x * activeBoard.height;
}

FieldController* BoardManager::FieldAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= activeBoard.height || y >= activeBoard.width) {
        return nullptr;
    }
    int index = StepIndex(x, y);
    return index < static_cast<int>(fields.size()) ? fields[static_cast<size_t>(index)] : nullptr;
}

void BoardManager::MarkText(FieldController* field) {
    if (field->IsFieldGood()) {
        field->SetTextColor(FieldTextColorState::Normal);
    } else {
        field->SetTextColor(MistakesLimitEnabled() ? FieldTextColorState::Error
                                                   : FieldTextColorState::Normal);
    }
}

void BoardManager::SelectAndMarkFields(int x, int y) {
    FieldController* selected = FieldAt(x, y);
    if (selected == nullptr) {
        return;
    }
    const bool highlight = userSettings == nullptr || userSettings->highlightAreasOn;
    selectedFieldPosition = -1;
    std::string remembered;
    for (int r = 0; r < activeBoard.height; ++r) {
        for (int c = 0; c < activeBoard.width; ++c) {
            FieldController* field = FieldAt(r, c);
            if (field == nullptr) {
                continue;
            }
            if (field == selected) {
                field->SetFieldColor(FieldColorState::Selected);
                field->SetTextColor(FieldTextColorState::Selected);
                remembered = field->GetShownText();
                selectedFieldPosition = StepIndex(r, c);
                continue;
            }
            if (highlight && InSameUnit(r, c, x, y)) {
                field->SetFieldColor(FieldColorState::PartlySelected);
            }
            MarkText(field);
        }
    }
    if (!remembered.empty()) {
        for (FieldController* field : fields) {
            if (field->GetShownText() == remembered) {
                field->SetFieldColor(FieldColorState::SameNumber);
            }
        }
    }
    selected->SetFieldColor(FieldColorState::Selected);
    if (std::find(alreadyAnimatedFields.begin(), alreadyAnimatedFields.end(), selected) ==
        alreadyAnimatedFields.end()) {
        StartCoroutine(IterateSolvedFields(x, y));
    }
    if (hintDialog != nullptr && hintDialog->activeSelf()) {
        hintDialog->SetActive(false);
    }
}

// ---- entry bookkeeping ----

void BoardManager::NumberSuccessfullyEntered(FieldController* field, int enteredNum) {
    if (userSettings == nullptr || userSettings->autoRemoveNotesOn) {
        RemoveUnlogicalNotes(enteredNum - 1, field->xCoord, field->yCoord);
    }
    if (selectedFieldPosition != -1 && selectedFieldPosition < static_cast<int>(fields.size())) {
        FieldController* selected = fields[static_cast<size_t>(selectedFieldPosition)];
        SelectAndMarkFields(selected->xCoord, selected->yCoord);
    }
    RefreshSelectionCount();
}

void BoardManager::NumberSuccessfullyDeleted(FieldController* /*field*/) {
    RefreshSelectionCount();
}

void BoardManager::RemoveUnlogicalNotes(int note, int x, int y) {
    for (FieldController* field : fields) {
        if (InSameUnit(field->xCoord, field->yCoord, x, y)) {
            field->RemoveNoteWithoutSave(note);
        }
    }
}

bool BoardManager::CheckValidEntry(const FieldController* field, int number) const {
    for (const FieldController* other : fields) {
        if (other->fieldFinished && other->solvedValue == number &&
            InSameUnit(other->xCoord, other->yCoord, field->xCoord, field->yCoord)) {
            return false;
        }
    }
    return true;
}

void BoardManager::ObviousMistake() {
    MistakeHappened.Invoke();
}

void BoardManager::HiddenMistake() {
    MistakeHappened.Invoke();
}

void BoardManager::RefreshSelectionCount() {
    const int n = activeBoard.numberOfDiffValues;
    std::vector<int> counts(static_cast<size_t>(std::max(n, 0)), 0);
    for (const FieldController* field : fields) {
        if (field->fieldFinished && field->isUsed && field->enteredValue >= 1 &&
            field->enteredValue <= n) {
            ++counts[static_cast<size_t>(field->enteredValue - 1)];
        }
    }
    for (int i = 0; i < n && i < static_cast<int>(numberSelections.size()); ++i) {
        numberSelections[static_cast<size_t>(i)]->SetCount(kCopiesPerValue -
                                                           counts[static_cast<size_t>(i)]);
    }
    CheckGameOver(counts);
}

void BoardManager::CheckGameOver(const std::vector<int>& counts) {
    // A finished board is not judged again (the solution's own pad refresh, a late undo).
    if (gameFinished || counts.empty()) {
        return;
    }
    for (int count : counts) {
        if (count != activeBoard.numberOfDiffValues) {
            return;
        }
    }
    if (BoardIsSolved()) {
        gameFinished = true;
        wonScreenPending_ = true;
        RecordWin();
        StartCoroutine(AnimateSolvedBoard());
    } else if (!MistakesLimitEnabled() && notAllFieldsAreGoodScreen != nullptr) {
        notAllFieldsAreGoodScreen->SetActive(true);
    }
}

bool BoardManager::BoardIsSolved() {
    bool solved = true;
    for (FieldController* field : fields) {
        if (field->solvedValue == 0) {
            continue;  // not part of the board
        }
        if (field->GetShownText() != std::to_string(field->solvedValue)) {
            field->SetTextColor(FieldTextColorState::Error);
            solved = false;
        }
    }
    return solved;
}

void BoardManager::RecordWin() {
    if (winRecorded_) {
        return;
    }
    winRecorded_ = true;
    AddBonusPointsOnBoardSolved();
    UpdateStaticstics();
    // The record goes with the win, before the animation: a game closed while it plays must
    // not find a finished game to continue.
    if (!IsDailySudoku()) {
        BoardCalls::DeleteSaveData();
    }
}

void BoardManager::FinishWinOnQuit() {
    if (!wonScreenPending_) {
        return;
    }
    wonScreenPending_ = false;
    CancelInvoke("DelayWhenUsingSolution");
    StopAllCoroutines();
    RecordWin();
}

void BoardManager::UpdateStaticstics() {
    if (IsDailySudoku()) {
        return;
    }
    const SudokuUserSettingsSO& settings = userSettings ? *userSettings : DefaultSettings();
    if (Constants::mistakesAvailable == 3 && MistakesLimitEnabled()) {
        BoardCalls::SetWinsWithoutMistakes(settings);
    }
    BoardCalls::SetGamesWon(settings);
}

// ---- queries ----

bool BoardManager::IsSelectednumberEnabled() const {
    if (numberSelected == -1) {
        return true;
    }
    if (numberSelected < 0 || numberSelected >= static_cast<int>(numberSelections.size())) {
        return false;
    }
    return numberSelections[static_cast<size_t>(numberSelected)]->numberEnabled;
}

std::string BoardManager::GetStringValueForField(int number) const {
    if (number < 0 || number >= static_cast<int>(pairingList.size())) {
        platform::Log::Error("No label for value index " + std::to_string(number));
        return {};
    }
    return pairingList[static_cast<size_t>(number)];
}

bool BoardManager::MistakesLimitEnabled() const {
    return userSettings == nullptr || userSettings->mistakesLimitOn;
}

bool BoardManager::TakesEntries() const {
    if (gameFinished) {
        return false;
    }
    const int left =
        IsDailySudoku() ? Constants::mistakesAvailable_Daily : Constants::mistakesAvailable;
    return !MistakesLimitEnabled() || left > 0;
}

bool BoardManager::UnderlineIsOn() const {
    return userSettings != nullptr && userSettings->underlineOn;
}

bool BoardManager::IsDailySudoku() const {
    return userSettings != nullptr && userSettings->isDailySudoku;
}

bool BoardManager::IsContinue() const {
    return userSettings != nullptr && userSettings->isLevelContinue;
}

// ---- tutorial ----

void BoardManager::ActivateInteractiveTutorial() {
    if (tutorial != nullptr) {
        tutorial->SetTutorialFieldMasks(fields);
        tutorial->SetSelectionButtonsForTutorial(numberSelections);
    }
}

void BoardManager::SetMainTutorialMasks() {
    if (tutorial != nullptr) {
        tutorial->SetTutorialFieldMaskForMultipleFields(fields, activeBoard);
    }
}

// ---- hints and solutions ----

void BoardManager::GetSelectedFieldForHint() {
    if (!TakesEntries()) {
        return;
    }
    FieldController* field =
        selectedFieldPosition >= 0 && selectedFieldPosition < static_cast<int>(fields.size())
            ? fields[static_cast<size_t>(selectedFieldPosition)]
            : nullptr;
    const bool fills = field != nullptr && !field->initialySolved && !field->IsFieldGood();
    // Told on the board as it was asked about, before the hint fills anything.
    const std::optional<HintExplanation> explanation =
        ExplainHint(fills ? selectedFieldPosition : -1);
    if (fills) {
        field->EnterNumberViaBooster();
        DisableHint();
        BoardCalls::SaveFieldStates();
    }
    // The hint that fills the last cell is followed by the won board, not by its reason.
    if (!gameFinished) {
        ShowHintPanel(explanation, fills);
    }
}

std::optional<HintExplanation> BoardManager::ExplainHint(int hintedCell) const {
    const BoardSO& b = activeBoard;
    if (b.width != 9 || b.height != 9 || b.boxWidth != 3 || b.boxHeight != 3 || b.isSudokuX ||
        b.isSquiggly || b.isOverlapping || b.isTwoDoku || fields.size() != 81) {
        return std::nullopt;
    }
    sudoku::logic::Grid known{};
    int wrongCell = -1, wrongDigit = 0;
    for (int cell = 0; cell < 81; ++cell) {
        const FieldController* f = fields[static_cast<size_t>(cell)];
        if (!f->fieldFinished || f->enteredValue < 1 || f->enteredValue > 9 || cell == hintedCell) {
            continue;
        }
        if (f->IsFieldGood()) {
            known[static_cast<size_t>(cell)] = static_cast<std::uint8_t>(f->enteredValue);
        } else if (wrongCell < 0) {
            wrongCell = cell;
            wrongDigit = f->enteredValue;
        }
    }
    return HintExplanation::ForBoard(known, hintedCell, wrongCell, wrongDigit);
}

void BoardManager::ShowHintPanel(const std::optional<HintExplanation>& explanation, bool filled) {
    if (hintDialog == nullptr) {
        return;
    }
    const bool explained =
        explanation.has_value() && hintExplanationText != nullptr && hintExplanationText->text;
    if (!explained) {
        // The panel as it always was: only when the hint had no cell to fill.
        if (!filled) {
            if (hintSelectText != nullptr) {
                hintSelectText->SetActive(true);
            }
            if (hintExplanationText != nullptr) {
                hintExplanationText->SetActive(false);
            }
            hintDialog->SetActive(true);
        }
        return;
    }
    std::string text = explanation->text;
    if (!filled) {
        text = InterfaceTexts::Text(InterfaceTextId::HintSelectCell) + "\n" + text;
    }
    bool shaped = false;
    if (LanguageControlScript* language = LanguageControlScript::_instance) {
        text = language->ShapedForDisplay(text);
        hintExplanationText->text->font = language->GetActiveFont();
        shaped = language->IsArabianLanguage();
    }
    // Shaped Arabic is in display order: its wrapped lines fill from the end, against the right.
    hintExplanationText->text->rightToLeft = shaped;
    hintExplanationText->text->text = std::move(text);
    hintExplanationText->SetActive(true);
    if (hintSelectText != nullptr) {
        hintSelectText->SetActive(false);
    }
    hintDialog->SetActive(true);
    // The step's cells stand out until the next selection repaints the board.
    for (int cell : explanation->markedCells) {
        if (cell != selectedFieldPosition && cell < static_cast<int>(fields.size())) {
            fields[static_cast<size_t>(cell)]->SetFieldColor(FieldColorState::MagicEye);
        }
    }
}

void BoardManager::DisableHint() {
    hintUsedEvent.Invoke();
}

void BoardManager::SolveThePuzzle() {
    if (!TakesEntries()) {
        return;
    }
    if (!PlayerPrefs::GetBool(kSolutionDialogShownKey)) {
        // The first use on this device asks first; without a screen flow there is nobody to
        // ask, and the offer stays for the next time.
        if (BoardCalls::ActivateUseSolutionDialog()) {
            PlayerPrefs::SetBool(kSolutionDialogShownKey, true);
            return;
        }
    }
    SolutionUsed();
}

void BoardManager::SolutionUsed() {
    if (gameFinished) {
        return;
    }
    gameFinished = true;
    wonScreenPending_ = true;
    usedSolution = true;
    platform::Log::Debug("Used Solution - Sudoku solved!");
    RefreshSelectionCount();
    for (FieldController* field : fields) {
        field->RemoveAllNotesOnField();
    }
    DisableSolution();
    Invoke("DelayWhenUsingSolution", kSolutionDelay, [this] { DelayWhenUsingSolution(); });
}

void BoardManager::DelayWhenUsingSolution() {
    // The solution's 1000-point deduction falls on this game, the one it finished.
    RecordWin();
    BoardCalls::PlaySound(static_cast<int>(SoundNumber::SolutionReveal));
    StartCoroutine(AnimateSolvedBoardWithSolution());
}

void BoardManager::DisableSolution() {
    solutionUsedEvent.Invoke();
}

void BoardManager::ClearSelectedField() {
    if (!TakesEntries()) {
        return;
    }
    if (selectedFieldPosition < 0 || selectedFieldPosition >= static_cast<int>(fields.size())) {
        return;
    }
    fields[static_cast<size_t>(selectedFieldPosition)]->ClearedFieldUsingEraser();
    platform::Log::Debug("Used Eraser - Field cleared!");
    if (userSettings != nullptr && userSettings->difficultySelected == DifficultySelected::Hard) {
        Constants::usedEraser = true;
    }
}

void BoardManager::UseCellCheck() {
    cellCheckInProgress = true;
    for (FieldController* field : fields) {
        if (!field->IsFieldGood()) {
            field->SetFieldColor(FieldColorState::CellCheckIncorrect);
        }
    }
    cellCheckInProgress = false;
}

void BoardManager::WatchedVideoForHint() {
    if (selectedFieldPosition < 0 || selectedFieldPosition >= static_cast<int>(fields.size())) {
        return;
    }
    fields[static_cast<size_t>(selectedFieldPosition)]->EnterNumberViaBooster();
    DisableHint();
}

// ---- score ----

void BoardManager::NumberEntered_IncrementScore() {
    int points;
    if (scoreTimer == -1) {
        points = 45;
        if (!IsInvoking("ScoreTimer")) {
            InvokeRepeating("ScoreTimer", 1.0f, 1.0f, [this] { ScoreTimer(); });
        }
    } else if (scoreTimer < 100) {
        points = (maxPoints - scoreTimer) / 5 * 5;
    } else {
        points = 20;
    }
    // The count restarts at every scoring entry, the first one included, so that a second
    // entry within the first second is not taken for the first again.
    scoreTimer = 0;
    AddScore(points);
    platform::Log::Debug("<color=green>Increment Score by --> " + std::to_string(points) +
                         "</color>");
}

void BoardManager::ScoreTimer() {
    if (!Constants::gamePaused) {
        scoreTimer += 1;
    }
    if (!Constants::gameStarted) {
        CancelInvoke("ScoreTimer");
        scoreTimer = -1;
    }
}

void BoardManager::AddBonusPointsOnBoardSolved() {
    const int played = IsDailySudoku() ? Constants::currentTime_Daily : Constants::currentTime;
    const int d = timeLimitForBonus - played;
    const int bonus = d / 5 * 5;
    if (usedSolution) {
        usedSolution = false;
        if (gameplayHUD != nullptr) {
            gameplayHUD->DecrementScore(Constants::solutionScorePenalty);
        }
    } else if (bonus >= 5) {
        AddScore(bonus);
    }
    platform::Log::Debug("<color=green>Add bonus score --> " + std::to_string(bonus) + "</color>");
}

void BoardManager::AddScore(int score) {
    if (gameplayHUD != nullptr) {
        gameplayHUD->IncrementScore(score);
    }
}
