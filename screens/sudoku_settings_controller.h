#pragma once

#include "platform/component.h"

class SudokuUserSettingsSO;

namespace platform {
class GameObject;
}

// The switches of the settings screen and the two sound switches of the pause screen. Each
// flips one setting, shows its on or off look, applies it at once and has the board, when a
// game is loaded, read the settings again.
class SudokuSettingsController : public platform::Component {
public:
    SudokuUserSettingsSO* userSettings = nullptr;
    platform::GameObject* musicOnText = nullptr;
    platform::GameObject* musicOffText = nullptr;
    platform::GameObject* musicToggleActive = nullptr;
    platform::GameObject* musicTogglePasive = nullptr;
    platform::GameObject* soundOnText = nullptr;
    platform::GameObject* soundOffText = nullptr;
    platform::GameObject* soundToggleActive = nullptr;
    platform::GameObject* soundTogglePasive = nullptr;
    platform::GameObject* notifToggleActive = nullptr;
    platform::GameObject* notifTogglePasive = nullptr;
    platform::GameObject* timerToggleActive = nullptr;
    platform::GameObject* timerTogglePasive = nullptr;
    platform::GameObject* limitMistakesToggleActive = nullptr;
    platform::GameObject* limitMistakesTogglePasive = nullptr;
    platform::GameObject* mistakesCounterToggleActive = nullptr;
    platform::GameObject* mistakesCounterTogglePasive = nullptr;
    platform::GameObject* autocheckToggleActive = nullptr;
    platform::GameObject* autocheckTogglePasive = nullptr;
    platform::GameObject* cg_autocheckToggle = nullptr;  // has an opacity group
    platform::GameObject* autoRemoveNotesToggleActive = nullptr;
    platform::GameObject* autoRemoveNotesTogglePasive = nullptr;
    platform::GameObject* numberFirstToggleActive = nullptr;
    platform::GameObject* numberFirstTogglePasive = nullptr;
    platform::GameObject* countAndHideToggleActive = nullptr;
    platform::GameObject* countAndHideTogglePasive = nullptr;
    platform::GameObject* highlightAreasToggleActive = nullptr;
    platform::GameObject* highlightAreasTogglePasive = nullptr;
    platform::GameObject* underlineToggleActive = nullptr;
    platform::GameObject* underlineTogglePasive = nullptr;
    platform::GameObject* pause_musicToggleActive = nullptr;
    platform::GameObject* pause_musicTogglePasive = nullptr;
    platform::GameObject* pause_soundToggleActive = nullptr;
    platform::GameObject* pause_soundTogglePasive = nullptr;

    static constexpr float kDisabledAlpha = 0.3f;

    void Start() override;

    void ToggleMusic();
    void ToggleSound();
    void ToggleNotifications();
    void ToggleTimer();
    void ToggleMistakesLimit();
    void ToggleMistakesCounter();
    void ToggleAutocheck();
    void ToggleAutoRemoveNotes();
    void ToggleNumberFirst();
    void ToggleCountAndHideUsed();
    void ToggleHighlightAreas();
    void ToggleUnderlineNumber();
    void ToggleMusic_PauseMenu();
    void ToggleSound_PauseMenu();

    void SetMusic(bool active);
    void SetSound(bool active);
    void SetNotifications(bool active);
    void SetTimer(bool active);
    void SetMistakesLimit(bool active);
    void SetMistakesCounter(bool active);
    void SetAutocheck(bool active);
    void SetAutoRemoveNotes(bool active);
    void SetNumberFirst(bool active);
    void SetCountAndHideUsed(bool active);
    void SetHighlightAreas(bool active);
    void SetUnderlineNumber(bool active);
    void SetMusic_PauseMenu(bool active);
    void SetSound_PauseMenu(bool active);

    void RefreshBoardManager();
    // Reads music and sound from their stored keys and shows every switch as it stands.
    void RefreshSettings();

private:
    // Flips `field`, shows it, and has the board read the settings again.
    void Toggle(bool SudokuUserSettingsSO::*field, void (SudokuSettingsController::*display)(bool));
};
