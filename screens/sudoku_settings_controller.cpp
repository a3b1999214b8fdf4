#include "screens/sudoku_settings_controller.h"

#include "audio/music_controller.h"
#include "audio/sound_controller.h"
#include "gameplay/board_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "prefs/player_prefs.h"
#include "records/sudoku_user_settings_so.h"

namespace {

void Switch(platform::GameObject* on, platform::GameObject* off, bool active) {
    if (on != nullptr) {
        on->SetActive(active);
    }
    if (off != nullptr) {
        off->SetActive(!active);
    }
}

}  // namespace

void SudokuSettingsController::Start() {
    RefreshSettings();
}

void SudokuSettingsController::Toggle(bool SudokuUserSettingsSO::*field,
                                      void (SudokuSettingsController::*display)(bool)) {
    if (userSettings == nullptr) {
        platform::Log::Error("SudokuSettingsController: no settings record");
        return;
    }
    userSettings->*field = !(userSettings->*field);
    (this->*display)(userSettings->*field);
    RefreshBoardManager();
}

void SudokuSettingsController::ToggleMusic() {
    Toggle(&SudokuUserSettingsSO::musicOn, &SudokuSettingsController::SetMusic);
}
void SudokuSettingsController::ToggleSound() {
    Toggle(&SudokuUserSettingsSO::soundOn, &SudokuSettingsController::SetSound);
}
void SudokuSettingsController::ToggleNotifications() {
    Toggle(&SudokuUserSettingsSO::notificationsOn, &SudokuSettingsController::SetNotifications);
}
void SudokuSettingsController::ToggleTimer() {
    Toggle(&SudokuUserSettingsSO::timerOn, &SudokuSettingsController::SetTimer);
}
void SudokuSettingsController::ToggleMistakesLimit() {
    Toggle(&SudokuUserSettingsSO::mistakesLimitOn, &SudokuSettingsController::SetMistakesLimit);
}
void SudokuSettingsController::ToggleMistakesCounter() {
    Toggle(&SudokuUserSettingsSO::mistakeCounterOn, &SudokuSettingsController::SetMistakesCounter);
}
void SudokuSettingsController::ToggleAutocheck() {
    Toggle(&SudokuUserSettingsSO::autoCheckForMistakesOn, &SudokuSettingsController::SetAutocheck);
}
void SudokuSettingsController::ToggleAutoRemoveNotes() {
    Toggle(&SudokuUserSettingsSO::autoRemoveNotesOn, &SudokuSettingsController::SetAutoRemoveNotes);
}
void SudokuSettingsController::ToggleNumberFirst() {
    Toggle(&SudokuUserSettingsSO::numberFirstOn, &SudokuSettingsController::SetNumberFirst);
}
void SudokuSettingsController::ToggleCountAndHideUsed() {
    Toggle(&SudokuUserSettingsSO::countAndHideUsedOn,
           &SudokuSettingsController::SetCountAndHideUsed);
}
void SudokuSettingsController::ToggleHighlightAreas() {
    Toggle(&SudokuUserSettingsSO::highlightAreasOn, &SudokuSettingsController::SetHighlightAreas);
}
void SudokuSettingsController::ToggleUnderlineNumber() {
    Toggle(&SudokuUserSettingsSO::underlineOn, &SudokuSettingsController::SetUnderlineNumber);
}

void SudokuSettingsController::ToggleMusic_PauseMenu() {
    Toggle(&SudokuUserSettingsSO::musicOn, &SudokuSettingsController::SetMusic_PauseMenu);
}

void SudokuSettingsController::ToggleSound_PauseMenu() {
    Toggle(&SudokuUserSettingsSO::soundOn, &SudokuSettingsController::SetSound_PauseMenu);
}

void SudokuSettingsController::SetMusic(bool active) {
    Switch(musicOnText, musicOffText, active);
    Switch(musicToggleActive, musicTogglePasive, active);
    if (MusicController::_instance != nullptr) {
        MusicController::_instance->SetMusic(active);
    }
}

void SudokuSettingsController::SetSound(bool active) {
    Switch(soundOnText, soundOffText, active);
    Switch(soundToggleActive, soundTogglePasive, active);
    if (SoundController::_instance != nullptr) {
        SoundController::_instance->SetSounds(active);
    }
}

void SudokuSettingsController::SetNotifications(bool active) {
    Switch(notifToggleActive, notifTogglePasive, active);
}

void SudokuSettingsController::SetTimer(bool active) {
    Switch(timerToggleActive, timerTogglePasive, active);
}

void SudokuSettingsController::SetMistakesLimit(bool active) {
    Switch(limitMistakesToggleActive, limitMistakesTogglePasive, active);
    if (cg_autocheckToggle != nullptr) {
        // The automatic check only matters while mistakes are limited.
        platform::CanvasGroup& group = cg_autocheckToggle->canvasGroup
                                           ? *cg_autocheckToggle->canvasGroup
                                           : cg_autocheckToggle->AddCanvasGroup();
        group.alpha = active ? 1.0f : kDisabledAlpha;
        group.interactable = active;
    }
}

void SudokuSettingsController::SetMistakesCounter(bool active) {
    Switch(mistakesCounterToggleActive, mistakesCounterTogglePasive, active);
}

void SudokuSettingsController::SetAutocheck(bool active) {
    Switch(autocheckToggleActive, autocheckTogglePasive, active);
}

void SudokuSettingsController::SetAutoRemoveNotes(bool active) {
    Switch(autoRemoveNotesToggleActive, autoRemoveNotesTogglePasive, active);
}

void SudokuSettingsController::SetNumberFirst(bool active) {
    Switch(numberFirstToggleActive, numberFirstTogglePasive, active);
}

void SudokuSettingsController::SetCountAndHideUsed(bool active) {
    Switch(countAndHideToggleActive, countAndHideTogglePasive, active);
}

void SudokuSettingsController::SetHighlightAreas(bool active) {
    Switch(highlightAreasToggleActive, highlightAreasTogglePasive, active);
}

void SudokuSettingsController::SetUnderlineNumber(bool active) {
    Switch(underlineToggleActive, underlineTogglePasive, active);
}

void SudokuSettingsController::SetMusic_PauseMenu(bool active) {
    Switch(pause_musicToggleActive, pause_musicTogglePasive, active);
    SetMusic(userSettings != nullptr ? userSettings->musicOn : active);
}

void SudokuSettingsController::SetSound_PauseMenu(bool active) {
    Switch(pause_soundToggleActive, pause_soundTogglePasive, active);
    SetSound(userSettings != nullptr ? userSettings->soundOn : active);
}

void SudokuSettingsController::RefreshBoardManager() {
    if (BoardManager::instance != nullptr) {
        BoardManager::instance->RefreshSettings();
    }
}

void SudokuSettingsController::RefreshSettings() {
    if (userSettings == nullptr) {
        platform::Log::Error("SudokuSettingsController: no settings record");
        return;
    }
    SudokuUserSettingsSO& s = *userSettings;
    s.musicOn = PlayerPrefs::GetBool(MusicController::kMusicKey, true);
    s.soundOn = PlayerPrefs::GetBool(SoundController::kSoundKey, true);
    SetMusic(s.musicOn);
    SetSound(s.soundOn);
    SetNotifications(s.notificationsOn);
    SetTimer(s.timerOn);
    SetMistakesCounter(s.mistakeCounterOn);
    SetAutocheck(s.autoCheckForMistakesOn);
    SetMistakesLimit(s.mistakesLimitOn);
    SetAutoRemoveNotes(s.autoRemoveNotesOn);
    SetNumberFirst(s.numberFirstOn);
    SetCountAndHideUsed(s.countAndHideUsedOn);
    SetHighlightAreas(s.highlightAreasOn);
    SetUnderlineNumber(s.underlineOn);
    SetMusic_PauseMenu(s.musicOn);
    SetSound_PauseMenu(s.soundOn);
    RefreshBoardManager();
}
