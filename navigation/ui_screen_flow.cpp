#include "navigation/ui_screen_flow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/ad_controller.h"
#include "host/android_communication.h"
#include "host/host_links.h"
#include "localization/interface_texts.h"
#include "navigation/dialog_controller.h"
#include "navigation/dialog_number.h"
#include "navigation/flow_calls.h"
#include "navigation/footer_tab.h"
#include "navigation/full_screen_controller.h"
#include "navigation/notice_toast.h"
#include "navigation/screen_number.h"
#include "persistence/save_load_controller.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pointer_handlers.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "prefs/helper_class.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "widgets/character_locations.h"

namespace {

constexpr std::string_view kAgreementKey = "AgreementPolicy";
constexpr std::string_view kDailySavePrefix = "allSavedStatesDaily";
constexpr std::string_view kReviewClosedHandler = "NativeGameReviewScreenClosed";

// The avatar pose locations of the screens that show the avatar.
constexpr int kAvatarMainMenu = static_cast<int>(CharacterLocations::MainMenu);
constexpr int kAvatarLevelLost = static_cast<int>(CharacterLocations::LevelLost);
constexpr int kAvatarLevelWon1 = static_cast<int>(CharacterLocations::LevelWon1);
constexpr int kAvatarLevelWon2 = static_cast<int>(CharacterLocations::LevelWon2);
constexpr int kAvatarLevelWon3 = static_cast<int>(CharacterLocations::LevelWon3);
constexpr int kAvatarDailyCompleted = static_cast<int>(CharacterLocations::DailyCompleted);

bool IsPausingScreen(int n) {
    return n == ScreenNumber::Pause || n == ScreenNumber::Shop || n == ScreenNumber::Settings;
}

// The pages the settings list opens; their back button returns to the list.
bool IsSettingsPage(int n) {
    return n == ScreenNumber::HowToPlay || n == ScreenNumber::About ||
           n == ScreenNumber::ProgressSync || n == ScreenNumber::Leaderboards;
}

bool IsMenuScreen(int n) {
    return n == ScreenNumber::MainMenu || n == ScreenNumber::DailyPuzzle ||
           n == ScreenNumber::DailySolved;
}

}  // namespace

UIScreenFlow* UIScreenFlow::Find() {
    platform::GameObject* object = platform::FindObject(kObjectName);
    return object != nullptr ? object->GetComponent<UIScreenFlow>() : nullptr;
}

void UIScreenFlow::Awake() {
    AndroidCommunication::RegisterHandler(
        std::string(kReviewClosedHandler),
        [this](const std::string& arg) { NativeGameReviewScreenClosed(arg); });
    AndroidCommunication::ConnectHost();
}

void UIScreenFlow::OnDestroy() {
    AndroidCommunication::UnregisterHandler(std::string(kReviewClosedHandler));
}

void UIScreenFlow::Update() {
    AndroidCommunication::DeliverAnswers();
    using platform::Input;
    using platform::KeyCode;
    if (Input::GetKeyUp(KeyCode::Escape)) {
        OnSystemBack();
    } else if (Input::GetKeyUp(KeyCode::P)) {
        PauseKey();
    } else if (Input::GetKeyUp(KeyCode::Return) || Input::GetKeyUp(KeyCode::Space)) {
        PressDialogButton();
    }
}

void UIScreenFlow::PauseKey() {
    if (dialogActive || startingGameplay_ || !Constants::gameStarted || Constants::blockUI) {
        return;
    }
    // The tutorial's header shows Skip instead of the pause button; the key follows the button.
    const bool pauseButtonShown = !Constants::tutorial_active && !Constants::interactive_tutorial;
    if (currentScreen == ScreenNumber::Gameplay && !Constants::gamePaused &&
        !Constants::levelFailed && IsBoardShown() && pauseButtonShown) {
        ActivateScreen(ScreenNumber::Pause);
    } else if (currentScreen == ScreenNumber::Pause) {
        ActivateScreen(ScreenNumber::Gameplay);
    }
}

platform::GameObject* UIScreenFlow::DialogButton() const {
    if (!dialogActive || dialogController == nullptr) {
        return nullptr;
    }
    platform::GameObject* open = nullptr;
    for (int n = 0; n < dialogController->DialogCount(); ++n) {
        if (dialogController->IsOpen(n)) {
            open = dialogController->allDialogs[static_cast<size_t>(n)].dialog;
        }
    }
    if (open == nullptr) {
        return nullptr;
    }
    // The dialog's buttons, the close cross left out; the only one, else its main action.
    std::vector<platform::GameObject*> buttons;
    std::function<void(platform::GameObject*)> collect = [&](platform::GameObject* o) {
        if (!o->activeSelf()) {
            return;
        }
        if (o->pointer && o->pointer->interactable && !o->pointer->onClick.empty() &&
            !o->name.ends_with("_Close")) {
            buttons.push_back(o);
        }
        for (const auto& child : o->children()) {
            collect(child.get());
        }
    };
    collect(open);
    if (buttons.size() == 1) {
        return buttons.front();
    }
    for (const char* main : {"_ConfirmButton", "_OkButton", "_PrimaryButton", "_UseButton"}) {
        for (platform::GameObject* b : buttons) {
            if (b->name.ends_with(main)) {
                return b;
            }
        }
    }
    return nullptr;
}

void UIScreenFlow::PressDialogButton() {
    platform::GameObject* button = DialogButton();
    if (button == nullptr) {
        return;
    }
    platform::PointerEventData data{button->WorldCenter(), 0, button};
    button->pointer->onClick.Invoke(data);
}

int UIScreenFlow::ScreenCount() const {
    return fullScreenController != nullptr ? fullScreenController->ScreenCount() : 0;
}

int UIScreenFlow::DialogCount() const {
    return dialogController != nullptr ? dialogController->DialogCount() : 0;
}

bool UIScreenFlow::IsBoardShown() const {
    return board != nullptr && board->activeSelf();
}

void UIScreenFlow::HideBoard() {
    if (IsBoardShown()) {
        board->SetActive(false);
    }
}

void UIScreenFlow::HandOff(std::string_view location, int screen) {
    AdController::ShowInterstitial(location, screen);
}

void UIScreenFlow::ActivateScreen(int screen) {
    int n = screen;
    if (n < 0 || n >= ScreenCount()) {
        platform::Log::Error("ActivateScreen: no full screen " + std::to_string(screen));
        return;
    }
    if (Constants::blockUI) {
        return;
    }
    // A solved board's won screen is seconds away; a pause opened now would swallow it (the
    // flow's resume rule turns the won screen into the board again) and its reward with it.
    if (IsPausingScreen(n) && currentScreen == ScreenNumber::Gameplay &&
        FlowCalls::WonScreenPending()) {
        platform::Log::Debug("The board is solved: no pause before its won screen");
        return;
    }
    if (currentScreen == ScreenNumber::LuckySpin && Constants::rewardCollected_spinner) {
        Constants::rewardCollected_spinner = false;
        HandOff("lucky_spin_exit", n);
        return;
    }
    if (menuFirstTime) {
        menuFirstTime = false;
        if (PlayerPrefs::HasKey(kAgreementKey)) {
            HandOff("game_open", ScreenNumber::MainMenu);
            return;
        }
        PlayerPrefs::SetString(kAgreementKey, "accepted");
        if (Constants::showInterstitialFirstTime) {
            HandOff("game_open", ScreenNumber::MainMenu);
            return;
        }
    }
    if (n == ScreenNumber::Gameplay && Constants::watchedVideoToContinue) {
        Constants::watchedVideoToContinue = false;
        isSaveAvailable = true;
    }

    // Daily gate.
    if (!adShownBeforeDaily && n == ScreenNumber::DailyPuzzle) {
        adShownBeforeDaily = true;
        HandOff("play_daily", ScreenNumber::DailyPuzzle);
        return;
    }
    if (adShownBeforeDaily) {
        const int d = HelperClass::GetCurrentDay();
        if (n == ScreenNumber::DailyPuzzle) {
            const bool savedDaily =
                PlayerPrefs::HasKey(std::string(kDailySavePrefix) + std::to_string(d)) ||
                PlayerPrefs::HasKey(std::string(kDailySavePrefix) + std::to_string(d + 366));
            const bool bothSolved =
                FlowCalls::IsDailySudokuCompleted() && FlowCalls::IsBonusDailySudokuCompleted();
            if (savedDaily && !bothSolved) {
                StartGameplaySequence(0.0f, false, true);
                currentScreen = ScreenNumber::Gameplay;
                return;
            }
            if (FlowCalls::IsDailySudokuCompleted()) {
                n = ScreenNumber::DailySolved;
            }
        }
        adShownBeforeDaily = false;
    }

    if (IsMenuScreen(n) && !Constants::gameStarted) {
        HideBoard();
        if (userSettings != nullptr) {
            userSettings->isDailySudoku = false;
        }
    }

    if (Constants::gameStarted) {
        if (IsPausingScreen(n)) {
            Constants::gamePaused = true;
        }
        if (n == ScreenNumber::LevelLost) {
            isSaveAvailable = false;
            Constants::gamePaused = true;
        }
        if (Constants::gamePaused && IsPausingScreen(currentScreen)) {
            if (n != ScreenNumber::Settings) {
                n = ScreenNumber::Gameplay;
                Constants::gamePaused = false;
            }
        } else if (n == ScreenNumber::Gameplay) {
            Constants::gamePaused = false;
        }
        if (Constants::levelFailed &&
            (currentScreen == ScreenNumber::Settings || currentScreen == ScreenNumber::Shop)) {
            Constants::levelLost_secondTime = true;
            n = ScreenNumber::LevelLost;
            // Back on the lost screen the game is paused again, as on its first showing;
            // the resume rule above must not leave a lost game running behind it.
            Constants::gamePaused = true;
        } else if (IsMenuScreen(n) && !isSaveAvailable) {
            // Leaving a lost game discards it.
            HideBoard();
            Constants::levelFailed = false;
            if (userSettings != nullptr && userSettings->isDailySudoku) {
                FlowCalls::ResetDailySudoku();
                userSettings->isDailySudoku = false;
                ActivateScreen(ScreenNumber::DailyPuzzle);
            } else {
                FlowCalls::ResetCurrentWinStreak(userSettings);
                FlowCalls::DeleteSaveData();
                HandOff("sudoku_lost", ScreenNumber::MainMenu);
            }
            SetFooterButtons(n);
            return;
        }
    } else {
        SetFooterButtons(n);
    }

    if (currentScreen == ScreenNumber::Gameplay) {
        FlowCalls::PlayMusic_FadeOut(1, 0.5f, 1.0f);
        FlowCalls::PlayMusic_FadeIn(0, 0.5f, true);
    }
    if (n == ScreenNumber::Gameplay) {
        Constants::levelFailed = false;
        FlowCalls::PlayMusic_FadeOut(0, 0.5f, 1.0f);
        FlowCalls::PlayMusic_FadeIn(1, 0.5f, true);
    }
    SetAvatarSpineAnimations(n);
    if (n != currentScreen) {
        pageFromSettings_ = IsSettingsPage(n) && currentScreen == ScreenNumber::Settings;
    }
    currentScreen = n;
    fullScreenController->SetFullScreenActive(n);
}

void UIScreenFlow::SetAvatarSpineAnimations(int screen) {
    int location = -1;
    switch (screen) {
        case ScreenNumber::MainMenu:
            location = kAvatarMainMenu;
            break;
        case ScreenNumber::LevelWon1:
            location = kAvatarLevelWon1;
            break;
        case ScreenNumber::LevelWon:
            location = kAvatarLevelWon2;
            break;
        case ScreenNumber::LevelWon3:
            location = kAvatarLevelWon3;
            break;
        case ScreenNumber::LevelLost:
            location = kAvatarLevelLost;
            break;
        case ScreenNumber::DailyWon:
            location = kAvatarDailyCompleted;
            break;
        default:
            return;
    }
    FlowCalls::DelayAnimationWhileScreenLoads(location);
}

void UIScreenFlow::SetFooterButtons(int screen) {
    switch (screen) {
        case ScreenNumber::MainMenu:
            ToggleFooterButton(FooterTab::Home, false);
            break;
        case ScreenNumber::DailyPuzzle:
        case ScreenNumber::DailySolved:
            ToggleFooterButton(FooterTab::Home, true);
            break;
        case ScreenNumber::LuckySpin:
            ToggleFooterButton(FooterTab::LuckySpin, false);
            break;
        case ScreenNumber::Shop:
            ToggleFooterButton(FooterTab::Shop, false);
            break;
        case ScreenNumber::Statistics:
            ToggleFooterButton(FooterTab::Statistics, false);
            break;
        default:
            break;
    }
}

void UIScreenFlow::ToggleFooterButton(int button, bool disableAll) {
    for (FooterNavigation& tab : footerButtons) {
        if (tab.pasiveState != nullptr) {
            tab.pasiveState->SetActive(true);
        }
        if (tab.activeState != nullptr) {
            tab.activeState->SetActive(false);
        }
    }
    if (disableAll) {
        return;
    }
    if (button < 0 || button >= static_cast<int>(footerButtons.size())) {
        platform::Log::Error("ToggleFooterButton: no footer tab " + std::to_string(button));
        return;
    }
    FooterNavigation& tab = footerButtons[static_cast<size_t>(button)];
    if (tab.activeState != nullptr) {
        tab.activeState->SetActive(true);
    }
    if (tab.pasiveState != nullptr) {
        tab.pasiveState->SetActive(false);
    }
}

void UIScreenFlow::FinishGameplay(bool won) {
    // A game that comes back lost asks for its lost screen while the board still slides in;
    // a request made then would be dropped and leave the board stuck, so it waits for the slide.
    if (startingGameplay_ ||
        (fullScreenController != nullptr && !fullScreenController->allowSwitch)) {
        StartCoroutine(FinishGameplayAfterSlide(won));
        return;
    }
    if (won) {
        const bool daily = userSettings != nullptr && userSettings->isDailySudoku;
        ActivateScreen(daily ? ScreenNumber::DailyWon : ScreenNumber::LevelWon);
    } else {
        ActivateScreen(ScreenNumber::LevelLost);
    }
}

void UIScreenFlow::OnSystemBack() {
    if (!Constants::systemBackEnabled) {
        return;
    }
    if (dialogActive) {
        DeactivateDialog();
    } else if (currentScreen == ScreenNumber::DailyWon) {
        ActivateScreen(ScreenNumber::DailySolved);
    } else if (currentScreen == ScreenNumber::MainMenu) {
        platform::Application::Quit();
    } else if (Constants::gameStarted) {
        if (Constants::gamePaused) {
            Constants::gamePaused = false;
            Constants::gameStarted = false;
            ActivateScreen(ScreenNumber::MainMenu);
        } else {
            ActivateScreen(ScreenNumber::Pause);
        }
    } else {
        ActivateScreen(ScreenNumber::MainMenu);
    }
}

void UIScreenFlow::BackButtonClick() {
    if (currentScreen == ScreenNumber::Gameplay) {
        ActivateScreen(ScreenNumber::Pause);
    } else if (currentScreen == ScreenNumber::DailyWon) {
        ActivateScreen(ScreenNumber::DailySolved);
    } else if (pageFromSettings_ && IsSettingsPage(currentScreen)) {
        ActivateScreen(ScreenNumber::Settings);
    } else if (Constants::gameStarted) {
        // From a screen opened over a paused or lost game: the flow's rules lead back to
        // play or to the lost screen.
        ActivateScreen(ScreenNumber::Gameplay);
    } else {
        ActivateScreen(ScreenNumber::MainMenu);
    }
}

void UIScreenFlow::OnApplicationPause(bool paused) {
    if (paused) {
        if (!Constants::gameStarted || Constants::watchingVideoToContinue) {
            return;
        }
        if (currentScreen == ScreenNumber::LevelLost) {
            FlowCalls::ResetCurrentWinStreak(userSettings);
            if (userSettings == nullptr || !userSettings->isDailySudoku) {
                FlowCalls::DeleteSaveData();
            }
        } else {
            FlowCalls::SaveFieldStates();
        }
        return;
    }
    if (currentScreen == ScreenNumber::LevelLost && !Constants::watchingVideoToContinue) {
        Constants::gamePaused = false;
        ActivateScreen(ScreenNumber::MainMenu);
    }
}

// ---- dialogs ----

void UIScreenFlow::ActivateDialog(int dialog) {
    if (dialog < 0 || dialog >= DialogCount()) {
        platform::Log::Error("ActivateDialog: no dialog " + std::to_string(dialog));
        return;
    }
    if (SaveLoadController::restoreInProgress()) {
        return;  // the scene is about to start over from the restored progress
    }
    if (dialog == DialogNumber::NewGame && userSettings != nullptr && userSettings->isDailySudoku) {
        FlowCalls::ResetDailySudoku();
        ActivateScreen(ScreenNumber::DailyPuzzle);
        return;
    }
    dialogActive = true;
    dialogController->SetDialogActive(dialog);
}

void UIScreenFlow::DeactivateDialog() {
    dialogActive = false;
    if (dialogController != nullptr) {
        dialogController->DeactivateDialog();
    }
}

void UIScreenFlow::ActivateUseSolutionDialog() {
    ActivateDialog(DialogNumber::UseSolution);
}

bool UIScreenFlow::CoversBoard() const {
    return dialogActive || currentScreen != ScreenNumber::Gameplay;
}

void UIScreenFlow::ActivateDialogAfterDialog(int nextDialog) {
    if (nextDialog < 0 || nextDialog >= DialogCount()) {
        platform::Log::Error("ActivateDialogAfterDialog: no dialog " + std::to_string(nextDialog));
        return;
    }
    dialogActive = true;
    dialogController->DeactivateDialogAndActivateAnother(nextDialog);
}

// ---- starting play ----

void UIScreenFlow::StartGameplaySequence(float time, bool isContinue, bool isDailySudoku) {
    // A second start while one runs would load a second puzzle over the first one and
    // leave the saved game pointing at the wrong board.
    if (startingGameplay_) {
        platform::Log::Warning("A game is already being started; request ignored");
        return;
    }
    startingGameplay_ = true;
    StartCoroutine(InitializeGameplay(time, isContinue, isDailySudoku));
}

platform::Task UIScreenFlow::FinishGameplayAfterSlide(bool won) {
    co_await platform::WaitUntil{[this] {
        return !startingGameplay_ &&
               (fullScreenController == nullptr || fullScreenController->allowSwitch);
    }};
    FinishGameplay(won);
}

platform::Task UIScreenFlow::InitializeGameplay(float time, bool isContinue, bool isDailySudoku) {
    co_await platform::WaitForSeconds{time};
    FlowCalls::PlayMusic_FadeOut(0, 0.5f, 1.0f);
    FlowCalls::PlayMusic_FadeIn(1, 0.5f, true);
    co_await platform::EndOfFrame{};
    co_await platform::NextFrame{};

    ::LoadBoardManager* loader =
        dialogController != nullptr ? dialogController->LoadBoardManager() : nullptr;
    if (isContinue) {
        FlowCalls::ContinueGame(loader);
        platform::Log::Debug("CONTINUE GAME");
    } else if (isDailySudoku) {
        FlowCalls::DailySudoku(loader);
        platform::Log::Debug("DAILY GAME");
    } else {
        FlowCalls::LoadNewBoard(loader);
        platform::Log::Debug("NEW GAME");
    }
    if (board != nullptr && !board->activeSelf()) {
        // No puzzle could be loaded: stay where the player is instead of showing an empty
        // board.
        platform::Log::Error("The game could not be started: no board was loaded");
        FlowCalls::PlayMusic_FadeOut(1, 0.5f, 1.0f);
        FlowCalls::PlayMusic_FadeIn(0, 0.5f, true);
        if (currentScreen == ScreenNumber::Gameplay && fullScreenController != nullptr &&
            fullScreenController->ActiveScreen() != ScreenNumber::Gameplay) {
            currentScreen = fullScreenController->ActiveScreen();
        }
        startingGameplay_ = false;
        co_return;
    }
    co_await platform::EndOfFrame{};
    co_await platform::NextFrame{};

    fullScreenController->SetGameplayScene();
    co_await platform::EndOfFrame{};
    co_await platform::NextFrame{};

    currentScreen = ScreenNumber::Gameplay;
    isSaveAvailable = true;
    // A new game started from the lost screen is not lost: the keys must reach it.
    Constants::levelFailed = false;
    startingGameplay_ = false;
}

void UIScreenFlow::ActivateGameplay(bool continueGame) {
    if (continueGame) {
        StartGameplaySequence(0.0f, true, false);
        return;
    }
    dialogActive = false;
    float wait = 0.0f;
    if (dialogController != nullptr) {
        dialogController->DeactivateDialogOnNewGame();
        wait = dialogController->GetDeactivationTime();
    }
    StartGameplaySequence(wait, false, false);
}

void UIScreenFlow::ActivateDailySudoku() {
    StartGameplaySequence(0.0f, false, true);
}

void UIScreenFlow::RestartSudokuGameplay() {
    const bool daily = userSettings != nullptr && userSettings->isDailySudoku;
    if (daily) {
        FlowCalls::ResetDailySudoku();
    }
    HideBoard();
    StartGameplaySequence(0.1f, false, daily);
}

void UIScreenFlow::StartTutorialFromSettings() {
    // The tutorial's game is a new ordinary game: the saved one it replaces goes now, not
    // after the first move, so a game left before that cannot come back on the wrong board.
    FlowCalls::DeleteSaveData();
    HideBoard();
    StartGameplaySequence(0.1f, false, false);
}

void UIScreenFlow::QuitCurrentGame() {
    Constants::gamePaused = false;
    // Saved while the board still holds the game.
    FlowCalls::SaveFieldStates();
    HideBoard();
    HandOff("back_from_gp", ScreenNumber::MainMenu);
}

// ---- host ----

void UIScreenFlow::CallHost(std::string_view what) {
    if (!HostLinks::IsConfigured(what)) {
        NoticeToast::ShowNotAvailableHere();
        return;
    }
    if (Constants::CheckInternetConnection()) {
        AndroidCommunication::CallAndroidStudio(AndroidCommunication::kMiscellaneousFunctions,
                                                what);
    } else {
        ActivateDialog(DialogNumber::NoInternet);
    }
}

void UIScreenFlow::MoreGamesButtonClick() {
    CallHost("MoreGames");
}
void UIScreenFlow::RateUsButtonClick() {
    CallHost("Rate");
}
void UIScreenFlow::ContactUsButtonClick() {
    CallHost("ContactUS");
}
void UIScreenFlow::ShareTheGame() {
    // Sharing on a computer is pasting: the text (with the game's page when it has one) goes
    // to the clipboard.
    std::string text = InterfaceTexts::Text(InterfaceTextId::ShareText);
    if (std::optional<std::string> page = HostLinks::AddressFor("DefaultShare")) {
        text += " " + *page;
    }
    if (platform::Services::host().CopyText(text)) {
        NoticeToast::Show(InterfaceTextId::CopiedToClipboard);
    } else {
        platform::Log::Error("ShareTheGame: no clipboard to copy the share text to");
        NoticeToast::ShowNotAvailableHere();
    }
}
void UIScreenFlow::PrivacyPolicyButtonClick() {
    CallHost("PrivacyPolicy");
}

void UIScreenFlow::NativeGameReviewScreen() {
    if (Constants::CheckInternetConnection()) {
        AndroidCommunication::CallAndroidStudio(AndroidCommunication::kCallGameReview, "arg");
    }
}

void UIScreenFlow::NativeGameReviewScreenClosed(const std::string& arg) {
    (void)arg;
    platform::Log::Debug("REVIEW_APP ---> Native review closed!");
    DeactivateDialog();
}
