#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/board_flow.h"
#include "host/screen_after_ad.h"
#include "navigation/footer_navigation.h"
#include "platform/component.h"

class SudokuUserSettingsSO;
class FullScreenController;
class DialogController;

namespace platform {
class GameObject;
}

// The one navigator of the game scene, on the object "ScreenFlow". Every part that changes
// the screen or opens a dialog asks it by number (ScreenNumber, DialogNumber). It pauses,
// resumes and abandons a running game, gates the daily puzzle, routes the end of a game,
// answers the back key (Escape) and the app going to the background and back.
//
// Bad numbers (outside the lists) are logged and change nothing.
class UIScreenFlow : public platform::Component, public BoardFlow, public ScreenAfterAd {
public:
    static constexpr std::string_view kObjectName = BoardFlow::kObjectName;
    // The flow on the active "ScreenFlow" object of the current scene, or nullptr (callers
    // then skip their call).
    static UIScreenFlow* Find();

    SudokuUserSettingsSO* userSettings = nullptr;
    FullScreenController* fullScreenController = nullptr;
    DialogController* dialogController = nullptr;
    // The play board with its controller; hiding it ends the running game state.
    platform::GameObject* board = nullptr;
    bool dialogActive = false;
    int currentScreen = 0;
    bool gameStarted = false;  // unused: the flow reads Constants::gameStarted
    bool isSaveAvailable = true;
    bool menuFirstTime = true;
    bool adShownBeforeDaily = false;
    bool gameLost_RevivePosible = false;  // unused
    std::vector<FooterNavigation> footerButtons;

    void ActivateScreen(int screen) override;
    void ActivateDialog(int dialog) override;
    void ActivateUseSolutionDialog() override;
    bool CoversBoard() const override;
    void DeactivateDialog();
    void ActivateDialogAfterDialog(int nextDialog);
    void ActivateGameplay(bool continueGame);
    void ActivateDailySudoku();
    void RestartSudokuGameplay();
    void StartTutorialFromSettings();
    void QuitCurrentGame();
    void FinishGameplay(bool won) override;

    void MoreGamesButtonClick();
    void RateUsButtonClick();
    void ContactUsButtonClick();
    void ShareTheGame();
    void PrivacyPolicyButtonClick();
    void NativeGameReviewScreen();
    // The host's answer when its review closes; the argument is ignored.
    void NativeGameReviewScreenClosed(const std::string& arg);

    // The header's back button: from play to the pause screen, from 18 to 2, from a page
    // the settings list opened back to the list, from a screen opened over a paused or lost
    // game back to it, otherwise to the main menu.
    void BackButtonClick();
    // The board is on screen (a game is shown).
    bool IsBoardShown() const;
    // P: pauses a running game, or resumes it from the pause screen.
    void PauseKey();
    // Enter and Space: presses the open dialog's button (its only one, else its main action).
    void PressDialogButton();
    // That button; nullptr without an open dialog or a main action.
    platform::GameObject* DialogButton() const;
    // A gameplay start sequence is running (a second start is refused until it ends).
    bool IsStartingGameplay() const { return startingGameplay_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    platform::Task InitializeGameplay(float time, bool isContinue, bool isDailySudoku);
    platform::Task FinishGameplayAfterSlide(bool won);
    void StartGameplaySequence(float time, bool isContinue, bool isDailySudoku);
    void OnSystemBack();
    void SetFooterButtons(int screen);
    void ToggleFooterButton(int button, bool disableAll);
    void SetAvatarSpineAnimations(int screen);
    void HandOff(std::string_view location, int screen);
    void HideBoard();
    int ScreenCount() const;
    int DialogCount() const;
    void CallHost(std::string_view what);

    bool startingGameplay_ = false;
    // The screen shown was opened from the settings list (its back button returns there).
    bool pageFromSettings_ = false;
};
