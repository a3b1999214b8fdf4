#pragma once

#include <optional>
#include <string>
#include <vector>

class BoardSO;
class SudokuUserSettingsSO;

namespace platform {
class GameObject;
}

// The calls the board makes into the parts beside it: saved games, statistics, the board
// layout, sound, localized texts and the screen flow. Each goes to that part's one instance
// and is skipped when the scene has none, as every caller of a scene instance does.
class BoardCalls {
public:
    // Saved games.
    static void SaveState();
    static void SaveFieldStates();
    static void UndoMove();
    static void DeleteSaveData();
    static void LoadAllFieldsOnContinue();
    static bool IsDailySudokuCompleted();
    // The continued game's relabelling checked against its saved givens; nothing when the
    // game must start afresh (no save layer: the stored one, if it is a permutation of 1..n).
    static std::optional<std::vector<int>> ContinuedPairingConversion(const BoardSO& original,
                                                                      int n);

    // Statistics of ordinary games.
    static void SetGamesStarted(const SudokuUserSettingsSO& settings);
    static void SetGamesWon(const SudokuUserSettingsSO& settings);
    static void SetWinsWithoutMistakes(const SudokuUserSettingsSO& settings);

    // Lays the board out and hands the cells to the board controller. The holder is the one
    // instance, or the one under `boardObject` when the board is being shown for the first
    // time (its holder wakes up after the board itself). False without a holder.
    static bool SetFieldsForStandardBoard(const BoardSO& board, platform::GameObject* boardObject);

    static void PlaySound(int sound);
    // Interface text `number`, or `fallback` when the scene has no language control.
    static std::string InterfaceText(int number, const std::string& fallback);

    // Screen flow on "ScreenFlow".
    static bool FinishGameplay(bool won);
    static bool ActivateDialog(int dialog);
    static bool ActivateUseSolutionDialog();
    static bool FlowCoversBoard();

    BoardCalls() = delete;
};
