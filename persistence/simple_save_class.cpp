#include "persistence/simple_save_class.h"

#include <algorithm>

#include "persistence/saved_board.h"
#include "platform/log.h"
#include "platform/services.h"
#include "prefs/helper_class.h"
#include "prefs/player_prefs.h"
#include "puzzles/load_board_manager.h"
#include "puzzles/logic/library_version.h"
#include "records/board_so.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

using platform::Log;

namespace {

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

bool IsPermutation(const std::vector<int>& values, int n) {
    if (static_cast<int>(values.size()) != n) {
        return false;
    }
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (int v : values) {
        if (v < 1 || v > n || seen[v]) {
            return false;
        }
        seen[v] = true;
    }
    return true;
}

}  // namespace

std::string SimpleSaveClass::DailySaveKey(int dailyIndex) {
    return std::string(kDailySaveKeyPrefix) + std::to_string(dailyIndex);
}

std::string SimpleSaveClass::LibraryVersionKey(std::string_view recordKey) {
    return std::string(recordKey) + std::string(kLibraryVersionSuffix);
}

int SimpleSaveClass::SavedLibraryVersion(std::string_view recordKey) {
    if (!PlayerPrefs::HasKey(recordKey)) {
        return sudoku::logic::kLibraryVersion;
    }
    const std::string key = LibraryVersionKey(recordKey);
    if (!PlayerPrefs::HasKey(key)) {
        return sudoku::logic::kFirstLibraryVersion;
    }
    const int version = PlayerPrefs::GetInt(key, sudoku::logic::kFirstLibraryVersion);
    if (version < sudoku::logic::kFirstLibraryVersion || version > sudoku::logic::kLibraryVersion) {
        Log::Error(Quoted(key) + " names library version " + std::to_string(version) +
                   ", which this game does not know; the first library is used");
        return sudoku::logic::kFirstLibraryVersion;
    }
    return version;
}

std::string SimpleSaveClass::CompletedDayKey(int day) {
    return std::string(kCompletedDayPrefix) + std::to_string(day);
}

std::string SimpleSaveClass::CompletedBonusKey(int day) {
    return std::string(kCompletedBonusPrefix) + std::to_string(day);
}

bool SimpleSaveClass::IsDailyGame() const {
    const SavedBoard* board = SavedBoard::Current();
    return board != nullptr && board->IsDailyGame();
}

std::string SimpleSaveClass::CurrentKey() const {
    return IsDailyGame() ? DailySaveKey(LoadBoardManager::dailyIndex) : std::string(kSaveKey);
}

// --- Scene start ---

void SimpleSaveClass::LoadStatsOnly() {
    // No daily board is loaded yet at scene start (dailyIndex is 0), so no daily record is
    // found here: a daily game continued after a restart starts its score and time from 0.
    // Its hearts come from its own record when its board is loaded.
    const std::string dailyKey = DailySaveKey(LoadBoardManager::dailyIndex);
    if (PlayerPrefs::HasKey(dailyKey) && ReadStoredRecord(dailyKey, {})) {
        saveListClass.Stats().LoadStats();
    }
    if (PlayerPrefs::HasKey(kSaveKey) && ReadStoredRecord(kSaveKey, {})) {
        saveListClass.Stats().LoadStats();
    }
    Constants::hintsAvailable = PlayerPrefs::GetInt(kHintsLeftKey, 1);
    Constants::solutionsAvailable = PlayerPrefs::GetInt(kSolutionsLeftKey, 1);
}

bool SimpleSaveClass::ReadStoredRecord(std::string_view key, SaveListClass::Expect expect) {
    std::optional<std::string> stored = platform::Services::settings().GetString(key);
    if (!stored) {
        if (PlayerPrefs::HasKey(key)) {
            Log::Error("Saved game under " + Quoted(key) + " is not a text; it is not used");
        }
        return false;
    }
    // Read at scene start already (or just saved): no need to read it again.
    if (*stored == saveListClass.text() && saveListClass.Fits(expect)) {
        saveListClass.MarkWritten();
        writtenKey_ = std::string(key);
        return true;
    }
    std::string why;
    std::optional<SaveHistory> history = SaveHistory::Read(*stored, expect, &why);
    if (!history) {
        Log::Error("Saved game under " + Quoted(key) + " is unusable (" + why +
                   "); it is not used");
        return false;
    }
    saveListClass = std::move(*history);
    writtenKey_.clear();
    if (*stored == saveListClass.text()) {
        saveListClass.MarkWritten();
        writtenKey_ = std::string(key);
    }
    return true;
}

// --- Start of a game ---

bool SimpleSaveClass::GivenCellsAgree(const SavedBoard& board) const {
    const int last = saveListClass.Count() - 1;
    const std::vector<int> given = board.GivenValues();
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == SavedBoard::kNotGiven) {
            continue;
        }
        SudokuFieldSaveState cell = saveListClass.Cell(last, static_cast<int>(i));
        if (!cell.finished || cell.enteredNumber != given[i]) {
            return false;
        }
    }
    return true;
}

bool SimpleSaveClass::ReadRecordForBoard(SavedBoard& board, std::string_view key) {
    if (!ReadStoredRecord(key, {board.CellCount(), board.GetNumberOfDiffValues()})) {
        Log::Error("A new game record begins instead of the saved one under " + Quoted(key));
        return false;
    }
    if (!GivenCellsAgree(board)) {
        Log::Error("Saved game under " + Quoted(key) +
                   " does not match the puzzle on the board (its given cells differ); a new "
                   "game record begins");
        return false;
    }
    return true;
}

void SimpleSaveClass::LoadLastSnapshotIntoBoard() {
    SavedBoard* board = SavedBoard::Current();
    board->LoadSaveState(saveListClass.Snapshot(saveListClass.Count() - 1), true);
    board->RefreshTheme();
}

void SimpleSaveClass::InitializeSavedStates() {
    SavedBoard* board = SavedBoard::Current();
    if (board == nullptr) {
        Log::Error("Saved game: there is no board to restore into");
        return;
    }
    if (IsDailyGame()) {
        const std::string key = DailySaveKey(LoadBoardManager::dailyIndex);
        if (PlayerPrefs::HasKey(key) && ReadRecordForBoard(*board, key)) {
            // The hearts are the daily's own, so they match its wrong digits: the copy in the
            // ordinary record may be days old, and a daily left with none comes back lost.
            Constants::mistakesAvailable_Daily = saveListClass.Stats().stats.mistakesMade_daily;
            LoadLastSnapshotIntoBoard();
            return;
        }
    } else if (board->IsContinue() && PlayerPrefs::HasKey(kSaveKey) &&
               ReadRecordForBoard(*board, kSaveKey)) {
        LoadLastSnapshotIntoBoard();
        return;
    }
    StartNewRecord(board->ReadSaveState());
}

void SimpleSaveClass::StartNewRecord(const SudokuSaveState& first) {
    Constants::currentScore = 0;
    Constants::currentScore_Daily = 0;
    Constants::currentTime = 0;
    Constants::currentTime_Daily = 0;
    Constants::mistakesAvailable = 3;
    Constants::mistakesAvailable_Daily = 3;
    Constants::usedUndo = false;
    // "Used in this game": a flag left from the last game must not follow the new one.
    Constants::usedEraser = false;
    saveListClass.Clear();
    saveListClass.Append(first);
    writtenKey_.clear();
}

// --- Saving and undo ---

void SimpleSaveClass::SaveState() {
    const SavedBoard* board = SavedBoard::Current();
    if (board == nullptr) {
        Log::Warning("Saved game: no board, nothing to save");
        return;
    }
    // The win removed the ordinary record (a daily one goes when its win is marked); a save
    // after it, the last digit's or the one on closing, must not bring it back.
    if (board->IsSolved()) {
        return;
    }
    SaveSnapshot(board->ReadSaveState());
}

void SimpleSaveClass::SaveSnapshot(const SudokuSaveState& snapshot) {
    StatisticSaveState figures;
    figures.ReadStats();
    saveListClass.SetStats(figures);
    if (saveListClass.Count() > 0 &&
        saveListClass.CellCount() != static_cast<int>(snapshot.savedFields.size())) {
        // The record in memory belongs to another board: keep what is on screen rather than
        // losing the move.
        Log::Error("Saved game: the record in memory does not fit the board; it begins anew");
        saveListClass.Clear();
        saveListClass.SetStats(figures);
    }
    if (!saveListClass.Append(snapshot)) {
        return;
    }
    WriteRecord();
}

void SimpleSaveClass::WriteRecord() {
    // Only the end of the text changed since it was last written under this key, so the
    // store need not compare the whole history to find what to rewrite.
    const std::string key = CurrentKey();
    const std::size_t unchanged = key == writtenKey_ ? saveListClass.UnchangedPrefix() : 0;
    PlayerPrefs::SetStringKeepingPrefix(key, saveListClass.text(), unchanged);
    saveListClass.MarkWritten();
    const std::string versionKey = LibraryVersionKey(key);
    if (!PlayerPrefs::HasKey(versionKey) ||
        PlayerPrefs::GetInt(versionKey) != LoadBoardManager::libraryVersion) {
        PlayerPrefs::SetInt(versionKey, LoadBoardManager::libraryVersion);
    }
    writtenKey_ = key;
}

bool SimpleSaveClass::RemoveLastSnapshot() {
    if (saveListClass.Count() < 2) {
        return false;
    }
    saveListClass.RemoveLast();
    WriteRecord();
    return true;
}

void SimpleSaveClass::MakeUndo() {
    SavedBoard* board = SavedBoard::Current();
    if (board == nullptr) {
        return;
    }
    bool removed = false;
    while (saveListClass.Count() >= 2) {
        const bool changed =
            board->LoadSaveState(saveListClass.Snapshot(saveListClass.Count() - 2), false);
        saveListClass.RemoveLast();
        removed = true;
        board->RefreshSelectionCount();
        if (changed) {
            break;
        }
    }
    // One write for the whole press: the stored record ends where the history now ends.
    if (removed) {
        WriteRecord();
    }
}

// --- Deleting and the daily marks ---

void SimpleSaveClass::DeleteSavedData() {
    if (writtenKey_ == kSaveKey) {
        writtenKey_.clear();
    }
    PlayerPrefs::DeleteKey(kSaveKey);
    PlayerPrefs::DeleteKey(LibraryVersionKey(kSaveKey));
    PlayerPrefs::DeleteKey(kLastSavedBoardNumberKey);
}

void SimpleSaveClass::ResetDailySudoku() {
    if (!IsDailyGame()) {
        return;
    }
    const std::string key = DailySaveKey(LoadBoardManager::dailyIndex);
    if (writtenKey_ == key) {
        writtenKey_.clear();
    }
    if (PlayerPrefs::HasKey(key)) {
        PlayerPrefs::DeleteKey(key);
    }
    if (PlayerPrefs::HasKey(LibraryVersionKey(key))) {
        PlayerPrefs::DeleteKey(LibraryVersionKey(key));
    }
}

void SimpleSaveClass::DailySudokuCompleted() {
    if (!IsDailyGame()) {
        return;
    }
    PlayerPrefs::SetString(CompletedDayKey(HelperClass::GetCurrentDay()), kCompletedValue);
    ResetDailySudoku();
}

void SimpleSaveClass::BonusDailySudokuCompleted() {
    if (!IsDailyGame()) {
        return;
    }
    PlayerPrefs::SetString(CompletedBonusKey(HelperClass::GetCurrentDay()), kCompletedValue);
}

bool SimpleSaveClass::IsDailySudokuCompleted() const {
    return PlayerPrefs::HasKey(CompletedDayKey(HelperClass::GetCurrentDay()));
}

bool SimpleSaveClass::IsBonusDailySudokuCompleted() const {
    return PlayerPrefs::HasKey(CompletedBonusKey(HelperClass::GetCurrentDay()));
}

// --- The relabelling of a continued game ---

std::optional<std::vector<int>> SimpleSaveClass::ContinuedPairingConversion(
    const BoardSO& original) {
    const int n = original.numberOfDiffValues;
    const std::vector<int> stored = PlayerPrefs::GetIntArray(kPairingKey);
    const bool storedIsPermutation = IsPermutation(stored, n);
    const int cells = static_cast<int>(original.listOfFields.size());
    if (n < 1 || n > SaveHistory::kMaxNotes || cells != original.width * original.height) {
        Log::Error("Continued game: the puzzle record is not usable for a relabelling");
        return std::nullopt;
    }
    if (!PlayerPrefs::HasKey(kSaveKey) || !ReadStoredRecord(kSaveKey, {cells, n})) {
        // No saved cells to show: any relabelling is consistent, and the game begins a new
        // record.
        if (storedIsPermutation) {
            return stored;
        }
        Log::Error(
            "Continued game: no usable saved game and no relabelling; the puzzle starts "
            "afresh");
        return std::nullopt;
    }
    // What the saved given cells say: original value v was shown as shown[v].
    std::vector<int> shown(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> from(static_cast<std::size_t>(n) + 1, 0);
    const int last = saveListClass.Count() - 1;
    for (int i = 0; i < cells; ++i) {
        const BoardField& field = original.listOfFields[i];
        if (field.fieldState != FieldState::InitialySolved) {
            continue;
        }
        const int v = field.solvedValue;
        const SudokuFieldSaveState cell = saveListClass.Cell(last, i);
        const int e = cell.enteredNumber;
        const bool fits = v >= 1 && v <= n && cell.finished && e >= 1 && e <= n &&
                          (shown[v] == 0 || shown[v] == e) && (from[e] == 0 || from[e] == v);
        if (!fits) {
            Log::Error(
                "Continued game: the saved game does not match this puzzle's given cells; "
                "the puzzle starts afresh");
            return std::nullopt;
        }
        shown[v] = e;
        from[e] = v;
    }
    if (storedIsPermutation) {
        bool agrees = true;
        for (int v = 1; v <= n; ++v) {
            agrees = agrees && (shown[v] == 0 || shown[v] == stored[v - 1]);
        }
        if (agrees) {
            return stored;
        }
    }
    const int known = static_cast<int>(
        std::count_if(shown.begin() + 1, shown.end(), [](int e) { return e != 0; }));
    const std::string problem = stored.empty() ? "is missing"
                                : !storedIsPermutation
                                    ? "is not a permutation of 1.." + std::to_string(n)
                                    : "contradicts the saved given cells";
    if (known < n - 1) {
        Log::Error("Continued game: " + std::string(kPairingKey) + " " + problem +
                   " and the saved given cells do not pin it down; the puzzle starts afresh");
        return std::nullopt;
    }
    if (known == n - 1) {
        const int v =
            static_cast<int>(std::find(shown.begin() + 1, shown.end(), 0) - shown.begin());
        const int e = static_cast<int>(std::find(from.begin() + 1, from.end(), 0) - from.begin());
        shown[v] = e;
    }
    Log::Error("Continued game: " + std::string(kPairingKey) + " " + problem +
               "; rebuilt from the saved given cells");
    return std::vector<int>(shown.begin() + 1, shown.end());
}
