#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/hint_explanation.h"
#include "gameplay/type_of_solving.h"
#include "persistence/saved_board.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/task.h"
#include "puzzles/puzzle_board.h"
#include "records/board_so.h"
#include "themes/themed_board.h"

class BoosterController;
class FieldController;
class GameplayHUD;
class NumberSelection;
class SudokuUserSettingsSO;
class TutorialCalls;

namespace platform {
class GameObject;
}

// Runs one game on one board. Showing the board object starts a game on `testBoard`: a
// relabelled working copy, the cells laid out, a saved game restored or a new record begun,
// the header set up and the digits faded in. Hiding it ends the game's running state. Every
// tap on a cell or the pad, every booster and every animation of the board goes through here.
//
// Cells are indexed column + row * height; a row is called x and a column y.
class BoardManager : public platform::Component,
                     public SavedBoard,
                     public ThemedBoard,
                     public PuzzleBoard {
public:
    static constexpr std::string_view kPairingKey = "pairingConversionSave";
    static constexpr float kRemoveNotesDelay = 0.1f;
    static constexpr float kSolutionDelay = 1.0f;
    static constexpr int kCopiesPerValue = 9;
    // Set once the use-solution dialog has been offered on this device.
    static constexpr std::string_view kSolutionDialogShownKey = "SolutionDialogShown";

    static inline BoardManager* instance = nullptr;

    // Configured references.
    GameplayHUD* gameplayHUD = nullptr;
    SudokuUserSettingsSO* userSettings = nullptr;
    BoardSO testBoard;    // the library record to play, set before the board is shown
    BoardSO activeBoard;  // the relabelled working copy
    TypeOfSolving typeOfSolving = TypeOfSolving::FieldFirst;
    bool notesEnabled = false;
    bool gameFinished = false;
    platform::Event<> hintUsedEvent;
    platform::Event<> solutionUsedEvent;
    platform::GameObject* hintDialog = nullptr;
    // The hint panel's two labels: "select a cell" alone, or the explained step (with that
    // line above it when no cell was filled).
    platform::GameObject* hintSelectText = nullptr;
    platform::GameObject* hintExplanationText = nullptr;
    platform::GameObject* notAllFieldsAreGoodScreen = nullptr;
    BoosterController* boosterController = nullptr;
    TutorialCalls* tutorial = nullptr;  // the first-time tutorial, when the scene has one
    bool cellCheckInProgress = false;
    std::vector<std::string> pairingList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::int32_t selectedFieldPosition = -1;
    std::vector<FieldController*> fields;
    std::vector<std::int32_t> pairingConversion;
    std::vector<NumberSelection*> numberSelections;
    std::int32_t numberSelected = -1;
    FieldController* selectedField = nullptr;
    platform::Event<> MistakeHappened;
    bool animatingSolvedBoard = false;
    std::vector<FieldController*> alreadyAnimatedFields;

    // Scoring.
    std::int32_t maxPoints = 120;
    std::int32_t timeLimitForBonus = 3600;
    std::int32_t scoreTimer = -1;  // seconds since the last scoring entry; -1 not started
    bool usedSolution = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Game.
    void StartMainGame();
    void LoadStandardBoard(const BoardSO& board);
    void GenerateNumberPairing();
    void CreateSelectionButtons();
    void RemoveNotesOnStart();
    void RefreshSettings();
    void RefreshTheme() override;

    // Input.
    void FieldClicked(int x, int y, bool finished);
    void FieldEntered(FieldController* field);
    void NumberEntered(int myValue);
    void NumberSelected(int myValue);
    void DeselectAllNumbers();

    // Marking.
    void ResetColors();
    void SelectAndMarkFields(int x, int y);

    // Entry bookkeeping.
    void NumberSuccessfullyEntered(FieldController* field, int enteredNum);
    void NumberSuccessfullyDeleted(FieldController* field);
    bool CheckValidEntry(const FieldController* field, int number) const;
    void ObviousMistake();
    void HiddenMistake();
    void RefreshSelectionCount() override;
    void RemoveUnlogicalNotes(int note, int x, int y);

    // Queries.
    bool IsSelectednumberEnabled() const;
    std::string GetStringValueForField(int number) const;
    bool MistakesLimitEnabled() const;
    // False once the game is over: solved, or its last heart gone (the lost-game screen is on
    // its way and a continue gives a heart back).
    bool TakesEntries() const;
    bool UnderlineIsOn() const;
    bool IsDailySudoku() const;
    bool IsContinue() const override;
    bool IsSolved() const override { return gameFinished; }
    int GetNumberOfDiffValues() const override { return activeBoard.numberOfDiffValues; }

    // The board as the save layer and the puzzle loaders see it.
    int CellCount() const override { return static_cast<int>(fields.size()); }
    bool IsDailyGame() const override;
    std::vector<int> GivenValues() const override;
    SudokuSaveState ReadSaveState() const override;
    bool LoadSaveState(const SudokuSaveState& state, bool loadUsedScoreField) override;
    void StartGameOn(const BoardSO& record) override;
    void HideBoard() override;
    int GetNumberOfActiveBlocks() const { return activeBoard.numberOfActiveBlocks; }
    const std::vector<FieldController*>& AllSudokuFields() const { return fields; }
    FieldController* FieldAt(int x, int y) const;

    // First-time tutorial: hands it the cells and the pad of the interactive step, or the
    // cells and the record for the row, column and box highlight.
    void ActivateInteractiveTutorial();
    void SetMainTutorialMasks();

    // Hints and solutions.
    void GetSelectedFieldForHint();
    bool IsHintAvailable() const { return true; }
    bool IsSolutionAvailable() const { return true; }
    void DisableHint();
    void SolveThePuzzle();
    void SolutionUsed();
    void DelayWhenUsingSolution();
    void DisableSolution();
    void ClearSelectedField();
    void UseCellCheck();
    void WatchedVideoForHint();

    // Score.
    void NumberEntered_IncrementScore();
    void AddBonusPointsOnBoardSolved();
    void ScoreTimer();
    void AddScore(int score);

    // Full board.
    void CheckGameOver(const std::vector<int>& counts);
    bool BoardIsSolved();
    void UpdateStaticstics();
    // Solved, and its won screen not shown yet (the board's closing animation is running).
    bool WonScreenPending() const { return wonScreenPending_; }
    // The game is closing before the won screen: the win is recorded now if it was not yet
    // (score, statistics, the ordinary record removed), and the animation stops.
    void FinishWinOnQuit();

    // Board animations (step sequences) and the two per-cell effects they start.
    platform::Task AnimateBoardOnStart();
    platform::Task IterateSolvedFields(int x, int y);
    platform::Task AnimateSolvedBoard();
    platform::Task AnimateSolvedBoardWithSolution();
    platform::Task AnimateAllFields(int i, int j, float time);
    platform::Task AnimateSolvedFields(int i, int j, float time);

    // Eased progress of the board's effects: 3t^2 - 2t^3 of t clamped to [0, 1].
    static float Smooth(float t);

    // The hint panel with its explanation in the current language; `filled`: the hint placed
    // its cell, so the panel does not ask for one.
    void ShowHintPanel(const std::optional<HintExplanation>& explanation, bool filled);

private:
    // The grader's next step on the givens and the correct entries, told for the hint that
    // fills `hintedCell` now (-1: none); nothing on a board it cannot tell (not a standard
    // 9x9 one).
    std::optional<HintExplanation> ExplainHint(int hintedCell) const;
    void LayOutCells();
    void MarkText(FieldController* field);
    bool RestoredSavedRecord() const;
    // Once per solved game: the solve bonus (or the solution's penalty), the statistics, and
    // the ordinary record removed with its board number.
    void RecordWin();
    int StepIndex(int x, int y) const;
    bool InSameUnit(int x1, int y1, int x2, int y2) const;
    bool selectingNumber_ = false;
    bool winRecorded_ = false;
    bool wonScreenPending_ = false;
};
