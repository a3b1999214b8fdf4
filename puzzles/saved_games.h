#pragma once

// What the puzzle loaders ask of the saved games when a game starts. The save manager
// implements it; a call without one is skipped.
class SavedGames {
public:
    // The one save manager, or nullptr; its own file sets where to find it.
    static inline SavedGames* (*currentSource)() = nullptr;
    static SavedGames* Current() { return currentSource != nullptr ? currentSource() : nullptr; }

    virtual ~SavedGames() = default;
    virtual void DeleteSaveData() = 0;
    virtual bool IsDailySudokuCompleted() const = 0;
    // The library version the stored ordinary game (or the daily game under `dailyIndex`) was
    // dealt from; the current version when there is no such game.
    virtual int SavedLibraryVersion() const = 0;
    virtual int SavedDailyLibraryVersion(int dailyIndex) const = 0;
};
