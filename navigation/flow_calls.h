#pragma once

class SudokuUserSettingsSO;
class LoadBoardManager;

// The calls the screens make into the parts beside them: saved games, statistics, music and
// sound, puzzle loading, the gameplay header and the avatar poses.
// Each call goes to that part's one instance and is skipped (with a debug line) when the
// scene has none, as every caller of a scene instance does.
class FlowCalls {
public:
    // Saved games.
    static bool IsDailySudokuCompleted();
    static bool IsBonusDailySudokuCompleted();
    static void DailySudokuCompleted();
    static void BonusDailySudokuCompleted();
    static void ResetDailySudoku();
    static void DeleteSaveData();
    static void SaveFieldStates();

    // Statistics.
    static void ResetCurrentWinStreak(SudokuUserSettingsSO* settings);

    // Music (track 0 the menu, 1 the game) and sound effects by number.
    static void PlayMusic_FadeOut(int track, float fadeoutSpeed, float fadeValue);
    static void PlayMusic_FadeIn(int track, float fadeInSpeed, bool fadeFromZero);
    static void PlaySound(int sound);

    // Puzzle loading.
    static void NewGame(LoadBoardManager* loader, int gameMode);
    static void ContinueGame(LoadBoardManager* loader);
    static void DailySudoku(LoadBoardManager* loader);
    static void LoadNewBoard(LoadBoardManager* loader);

    // The board is solved and its won screen is on its way.
    static bool WonScreenPending();

    // The gameplay header on the object "GameplayHUD" redraws itself.
    static void RefreshGameplayHudInterface();

    // Avatar pose for a screen: location is a CharacterLocations value.
    static void DelayAnimationWhileScreenLoads(int location);

    // The developer keys act only in developer mode.
    static bool DeveloperModeOn();

    FlowCalls() = delete;
};
