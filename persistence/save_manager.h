#pragma once

#include <optional>
#include <vector>

#include "persistence/simple_save_class.h"
#include "platform/component.h"
#include "puzzles/saved_games.h"

class BoardSO;

// The saved-game component: the one instance the rest of the game calls; its operations
// forward to its SimpleSaveClass. Cells and the undo button call saveClass directly
// (SaveManager::_saveInstance->saveClass.SaveState() / MakeUndo()).
//
// For BoardManager::GenerateNumberPairing of a continued game, call
// ContinuedPairingConversion(testBoard) instead of reading "pairingConversionSave" yourself:
// it checks the stored permutation against the saved given cells and repairs it when it can.
// When it returns nothing, start the puzzle afresh as a new game (isLevelContinue = false,
// a new random permutation); the saved record that did not fit is replaced on the first save.
class SaveManager : public platform::Component, public SavedGames {
public:
    static inline SaveManager* _saveInstance = nullptr;

    SimpleSaveClass saveClass;

    void Awake() override;
    void Start() override;  // LoadStatsOnly()
    void OnDestroy() override;

    void LoadAllFieldsOnContinue();
    void SaveFieldStates();
    void UndoMove();
    void DeleteSaveData() override;
    void ResetDailySudoku();
    void DailySudokuCompleted();
    void BonusDailySudokuCompleted();
    bool IsDailySudokuCompleted() const override;
    bool IsBonusDailySudokuCompleted() const;
    int SavedLibraryVersion() const override;
    int SavedDailyLibraryVersion(int dailyIndex) const override;

    std::optional<std::vector<int>> ContinuedPairingConversion(const BoardSO& original);
};
