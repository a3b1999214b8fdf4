#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/save_history.h"
#include "persistence/save_list_class.h"
#include "persistence/sudoku_save_state.h"

class BoardSO;
class SavedBoard;

// The saved-game layer's worker: the one record in memory and the operations on it. The
// same record serves the ordinary and the daily game; whichever game starts replaces it.
//
// Keys: "allSavedStates" (ordinary game), "allSavedStatesDaily" + LoadBoardManager::dailyIndex
// (a daily game), "CompletedDay" / "CompletedBonus" + the day of the year (completion marks),
// "LastSavedBoardNumber" (deleted with the ordinary record), and beside each record the library
// version its puzzle was dealt from: the record's key + "_LibraryVersion" (written with the
// record, deleted with it; a record without one was made on the first library).
//
// Every save writes the record under its key at once (one committed write in the settings
// store), so a killed process keeps every move that had been saved.
//
// Bad stored data: a record that is not JSON of the stored form, has no snapshot, or whose
// snapshots do not have one entry per cell of the board on screen (or whose given cells
// contradict the board) is dropped with an error in the log and a new record begins.
class SimpleSaveClass {
public:
    static constexpr std::string_view kSaveKey = "allSavedStates";
    static constexpr std::string_view kDailySaveKeyPrefix = "allSavedStatesDaily";
    static constexpr std::string_view kCompletedDayPrefix = "CompletedDay";
    static constexpr std::string_view kCompletedBonusPrefix = "CompletedBonus";
    static constexpr std::string_view kCompletedValue = "Completed";
    static constexpr std::string_view kLastSavedBoardNumberKey = "LastSavedBoardNumber";
    static constexpr std::string_view kHintsLeftKey = "HintsLeft";
    static constexpr std::string_view kSolutionsLeftKey = "SolutionsLeft";
    static constexpr std::string_view kPairingKey = "pairingConversionSave";
    static constexpr std::string_view kLibraryVersionSuffix = "_LibraryVersion";

    static std::string DailySaveKey(int dailyIndex);
    static std::string LibraryVersionKey(std::string_view recordKey);
    // The library version the record under `recordKey` was made on: the current version when
    // there is no record, the first when the record names none (logged when the stored
    // version is not one this game knows).
    static int SavedLibraryVersion(std::string_view recordKey);
    static std::string CompletedDayKey(int day);
    static std::string CompletedBonusKey(int day);

    // The one record in memory, compact, with its stored text.
    SaveHistory saveListClass;

    // Scene start: brings back the play figures of the saved games and the booster counts.
    void LoadStatsOnly();
    // Start of every game, after the layout: restores the saved daily or continued game into
    // the board's cells (a daily also takes back its hearts), or begins a new record (and
    // resets the figures of both games).
    void InitializeSavedStates();
    // Snapshot of the board's cells, figures from Constants, written under the current key.
    void SaveState();
    // Steps back through the history until some cell's entered value changed (or only the
    // first snapshot is left); refreshes the pad counts.
    void MakeUndo();
    void DeleteSavedData();
    void ResetDailySudoku();
    void DailySudokuCompleted();
    void BonusDailySudokuCompleted();
    bool IsDailySudokuCompleted() const;
    bool IsBonusDailySudokuCompleted() const;

    // A continued ordinary game's relabelling, for BoardManager::GenerateNumberPairing.
    // `original` is the library record before relabelling. The stored "pairingConversionSave"
    // is returned when it is a permutation of 1..N that shows the saved given cells as saved.
    // Otherwise (missing, not a permutation, or contradicting the saved givens) the
    // permutation is rebuilt from the saved given cells when they pin it down (an error is
    // logged, and the caller should store the result again). When no saved record fits or the
    // givens do not pin it down, nothing is returned (logged): the caller starts the puzzle
    // afresh as a new game (clears isLevelContinue and draws a new permutation), and the
    // unusable record is replaced by the new game's first save.
    std::optional<std::vector<int>> ContinuedPairingConversion(const BoardSO& original);

    // --- The same work without a board (benchmarks, tools and tests drive these). ---

    // The key of the game being played: daily or ordinary (from the board controller's
    // settings; ordinary when there is no board).
    std::string CurrentKey() const;
    bool IsDailyGame() const;
    // A new record whose first snapshot is `first`; resets the figures as a new game does.
    void StartNewRecord(const SudokuSaveState& first);
    // Reads the record stored under `key` into memory. False when the key is missing or its
    // value is bad (then logged as an error, and the record in memory is left as it was).
    bool ReadStoredRecord(std::string_view key, SaveListClass::Expect expect);
    // Figures from Constants, append, write under CurrentKey().
    void SaveSnapshot(const SudokuSaveState& snapshot);
    // Drops the last snapshot and writes the record; false when fewer than 2 are held.
    bool RemoveLastSnapshot();
    // Writes the record in memory under CurrentKey().
    void WriteRecord();

private:
    bool ReadRecordForBoard(SavedBoard& board, std::string_view key);
    bool GivenCellsAgree(const SavedBoard& board) const;
    void LoadLastSnapshotIntoBoard();

    // The key the record in memory was last written under (or read from, unchanged): what
    // saveListClass.UnchangedPrefix() refers to. Empty when the stored value is unknown.
    std::string writtenKey_;
};
