#include "persistence/save_manager.h"

#include "platform/published_instance.h"

namespace {

// The puzzle loaders reach the one save manager through their own view of it.
[[maybe_unused]] const bool kSavedGamesFound = [] {
    SavedGames::currentSource = []() -> SavedGames* { return SaveManager::_saveInstance; };
    return true;
}();

}  // namespace

void SaveManager::Awake() {
    platform::PublishInstance(_saveInstance, this);
    saveClass = SimpleSaveClass{};
}

void SaveManager::Start() {
    saveClass.LoadStatsOnly();
}

void SaveManager::OnDestroy() {
    platform::WithdrawInstance(_saveInstance, this);
}

void SaveManager::LoadAllFieldsOnContinue() {
    saveClass.InitializeSavedStates();
}

void SaveManager::SaveFieldStates() {
    saveClass.SaveState();
}

void SaveManager::UndoMove() {
    saveClass.MakeUndo();
}

void SaveManager::DeleteSaveData() {
    saveClass.DeleteSavedData();
}

void SaveManager::ResetDailySudoku() {
    saveClass.ResetDailySudoku();
}

void SaveManager::DailySudokuCompleted() {
    saveClass.DailySudokuCompleted();
}

void SaveManager::BonusDailySudokuCompleted() {
    saveClass.BonusDailySudokuCompleted();
}

bool SaveManager::IsDailySudokuCompleted() const {
    return saveClass.IsDailySudokuCompleted();
}

bool SaveManager::IsBonusDailySudokuCompleted() const {
    return saveClass.IsBonusDailySudokuCompleted();
}

int SaveManager::SavedLibraryVersion() const {
    return SimpleSaveClass::SavedLibraryVersion(SimpleSaveClass::kSaveKey);
}

int SaveManager::SavedDailyLibraryVersion(int dailyIndex) const {
    return SimpleSaveClass::SavedLibraryVersion(SimpleSaveClass::DailySaveKey(dailyIndex));
}

std::optional<std::vector<int>> SaveManager::ContinuedPairingConversion(const BoardSO& original) {
    return saveClass.ContinuedPairingConversion(original);
}
