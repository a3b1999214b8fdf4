#include "navigation/flow_calls.h"

#include <string>

#include "audio/music_controller.h"
#include "audio/sound_controller.h"
#include "gameplay/board_manager.h"
#include "gameplay/gameplay_hud.h"
#include "persistence/save_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "puzzles/load_board_manager.h"
#include "stats/statistics_controller.h"
#include "themes/developer_mode.h"
#include "widgets/spine_animation_controller.h"

namespace {
void Skipped(const char* what) {
    platform::Log::Debug(std::string("FlowCalls: no ") + what + " in this scene; call skipped");
}

SaveManager* Saves() {
    if (SaveManager::_saveInstance == nullptr) {
        Skipped("SaveManager");
    }
    return SaveManager::_saveInstance;
}
}  // namespace

bool FlowCalls::IsDailySudokuCompleted() {
    SaveManager* saves = Saves();
    return saves != nullptr && saves->IsDailySudokuCompleted();
}

bool FlowCalls::IsBonusDailySudokuCompleted() {
    SaveManager* saves = Saves();
    return saves != nullptr && saves->IsBonusDailySudokuCompleted();
}

void FlowCalls::DailySudokuCompleted() {
    if (SaveManager* saves = Saves()) {
        saves->DailySudokuCompleted();
    }
}

void FlowCalls::BonusDailySudokuCompleted() {
    if (SaveManager* saves = Saves()) {
        saves->BonusDailySudokuCompleted();
    }
}

void FlowCalls::ResetDailySudoku() {
    if (SaveManager* saves = Saves()) {
        saves->ResetDailySudoku();
    }
}

void FlowCalls::DeleteSaveData() {
    if (SaveManager* saves = Saves()) {
        saves->DeleteSaveData();
    }
}

void FlowCalls::SaveFieldStates() {
    if (SaveManager* saves = Saves()) {
        saves->SaveFieldStates();
    }
}

void FlowCalls::ResetCurrentWinStreak(SudokuUserSettingsSO* settings) {
    if (StatisticsController::_instance == nullptr) {
        Skipped("StatisticsController");
        return;
    }
    if (settings == nullptr) {
        platform::Log::Error("ResetCurrentWinStreak without a settings record");
        return;
    }
    StatisticsController::_instance->ResetCurrentWinStreak(*settings);
}

void FlowCalls::PlayMusic_FadeOut(int track, float fadeoutSpeed, float fadeValue) {
    if (MusicController::_instance == nullptr) {
        Skipped("MusicController");
        return;
    }
    MusicController::_instance->PlayMusic_FadeOut(track, fadeoutSpeed, fadeValue);
}

void FlowCalls::PlayMusic_FadeIn(int track, float fadeInSpeed, bool fadeFromZero) {
    if (MusicController::_instance == nullptr) {
        Skipped("MusicController");
        return;
    }
    MusicController::_instance->PlayMusic_FadeIn(track, fadeInSpeed, fadeFromZero);
}

void FlowCalls::PlaySound(int sound) {
    if (SoundController::_instance == nullptr) {
        Skipped("SoundController");
        return;
    }
    SoundController::_instance->PlaySound(sound);
}

void FlowCalls::NewGame(LoadBoardManager* loader, int gameMode) {
    if (loader == nullptr) {
        Skipped("LoadBoardManager");
        return;
    }
    loader->NewGame(gameMode);
}

void FlowCalls::ContinueGame(LoadBoardManager* loader) {
    if (loader == nullptr) {
        Skipped("LoadBoardManager");
        return;
    }
    loader->ContinueGame();
}

void FlowCalls::DailySudoku(LoadBoardManager* loader) {
    if (loader == nullptr) {
        Skipped("LoadBoardManager");
        return;
    }
    loader->DailySudoku();
}

void FlowCalls::LoadNewBoard(LoadBoardManager* loader) {
    if (loader == nullptr) {
        Skipped("LoadBoardManager");
        return;
    }
    loader->LoadNewBoard();
}

bool FlowCalls::WonScreenPending() {
    return BoardManager::instance != nullptr && BoardManager::instance->WonScreenPending();
}

void FlowCalls::RefreshGameplayHudInterface() {
    // The HUD sits on the gameplay screen, which is hidden while the lost screen asks: look
    // through hidden objects too, or a continued game would show no hearts.
    platform::Scene* scene = platform::Scene::Current();
    platform::GameObject* object =
        scene != nullptr ? scene->root()->FindDeep(GameplayHUD::kObjectName) : nullptr;
    GameplayHUD* hud = object != nullptr ? object->GetComponent<GameplayHUD>() : nullptr;
    if (hud == nullptr) {
        Skipped("GameplayHUD");
        return;
    }
    hud->SetInterface();
}

void FlowCalls::DelayAnimationWhileScreenLoads(int location) {
    if (SpineAnimationController::instance == nullptr) {
        Skipped("SpineAnimationController");
        return;
    }
    SpineAnimationController::instance->DelayAnimationWhileScreenLoads(location);
}

bool FlowCalls::DeveloperModeOn() {
    return DeveloperMode::IsOn();
}
