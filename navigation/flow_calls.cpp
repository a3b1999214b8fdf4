#include "navigation/flow_calls.h"

#include <string>

#include "persistence/player_prefs.h"
#include "platform/log.h"

namespace {
void Skipped(const char* what) {
    platform::Log::Debug(std::string("FlowCalls: no ") + what + " in this scene; call skipped");
}
}  // namespace

bool FlowCalls::IsDailySudokuCompleted() {
    Skipped("SaveManager");
    return false;
}

bool FlowCalls::IsBonusDailySudokuCompleted() {
    Skipped("SaveManager");
    return false;
}

void FlowCalls::DailySudokuCompleted() { Skipped("SaveManager"); }
void FlowCalls::BonusDailySudokuCompleted() { Skipped("SaveManager"); }
void FlowCalls::ResetDailySudoku() { Skipped("SaveManager"); }
void FlowCalls::DeleteSaveData() { Skipped("SaveManager"); }
void FlowCalls::SaveFieldStates() { Skipped("SaveManager"); }

void FlowCalls::ResetCurrentWinStreak(SudokuUserSettingsSO* settings) {
    (void)settings;
    Skipped("StatisticsController");
}

void FlowCalls::PlayMusic_FadeOut(int track, float fadeoutSpeed, float fadeValue) {
    (void)track;
    (void)fadeoutSpeed;
    (void)fadeValue;
    Skipped("MusicController");
}

void FlowCalls::PlayMusic_FadeIn(int track, float fadeInSpeed, bool fadeFromZero) {
    (void)track;
    (void)fadeInSpeed;
    (void)fadeFromZero;
    Skipped("MusicController");
}

void FlowCalls::PlaySound(int sound) {
    (void)sound;
    Skipped("SoundController");
}

void FlowCalls::NewGame(LoadBoardManager* loader, int gameMode) {
    (void)loader;
    (void)gameMode;
    Skipped("LoadBoardManager");
}

void FlowCalls::ContinueGame(LoadBoardManager* loader) {
    (void)loader;
    Skipped("LoadBoardManager");
}

void FlowCalls::DailySudoku(LoadBoardManager* loader) {
    (void)loader;
    Skipped("LoadBoardManager");
}

void FlowCalls::LoadNewBoard(LoadBoardManager* loader) {
    (void)loader;
    Skipped("LoadBoardManager");
}

void FlowCalls::RefreshGameplayHudInterface() { Skipped("GameplayHUD"); }

void FlowCalls::AnimateReward(int screen, int screenVersion) {
    (void)screen;
    (void)screenVersion;
    Skipped("RewardAnimator");
}

void FlowCalls::DelayAnimationWhileScreenLoads(int location) {
    (void)location;
    Skipped("SpineAnimationController");
}

bool FlowCalls::DeveloperModeOn() {
#ifdef SUDOKU_DEVELOPER_MODE_DEFAULT
    constexpr bool kBuildDefault = true;
#else
    constexpr bool kBuildDefault = false;
#endif
    if (!PlayerPrefs::HasKey("DeveloperMode")) {
        return kBuildDefault;
    }
    return PlayerPrefs::GetInt("DeveloperMode", 0) == 1;
}
