#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "puzzles/logic/library_version.h"

class PuzzleBoard;
class BoardSO;
class SudokuUserSettingsSO;

// Decides which puzzle a game is played on and hands it to the board: a new ordinary game of
// a chosen difficulty, the continuation of the saved ordinary game, or the daily puzzle (and
// its bonus once the day's puzzle is solved).
class LoadBoardManager : public platform::Component {
public:
    static constexpr std::string_view kLastSavedBoardNumberKey = "LastSavedBoardNumber";
    static constexpr int kBoardsPerDifficulty = 999;
    static constexpr int kBonusOffset = 366;

    SudokuUserSettingsSO* gamePlaySettings = nullptr;
    PuzzleBoard* boardManager = nullptr;
    // The daily puzzle's number in this launch; 0 until a daily board has been loaded.
    static inline std::int32_t dailyIndex = 0;
    // The library version the game being played was dealt from: the current one for a new
    // game, the one its save names for a continued ordinary, daily or bonus game. The save
    // layer writes it with the game's record.
    static inline int libraryVersion = sudoku::logic::kLibraryVersion;

    void NewGame(int gameMode);
    void LoadNewBoard();
    void ContinueGame();
    void DailySudoku();
    // Each returns whether a game was started.
    bool LoadBoard(int index);
    bool ContinueSavedBoard();
    bool LoadDailyBoard();

    // "9x9/" + difficulty + "/board_" + n.
    static std::string BoardPath(std::string_view difficulty, int index);

private:
    // The record dealt as `path` by the game's library version.
    static std::optional<BoardSO> FindDealt(const std::string& path);
    void StartGameOn(const BoardSO& record);
};
