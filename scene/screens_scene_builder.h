#pragma once

#include <array>

#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"

class BallanceController;
class DialogController;
class ExternalApplications;
class FullScreenController;
class LoadBoardManager;
class SudokuUserSettingsSO;
class UIScreenFlow;

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

// Builds the screens of the game scene: the full-screen and dialog lists with their panels,
// the shared header and footer, the screen flow on "ScreenFlow", the balance, and the content
// of the end screens, the daily screens, how to play, about and the flow's own dialogs.
//
// Tree (later siblings draw over earlier ones), all under "ScreensRoot" (full canvas):
//   "FullScreens"      the 19 panels "FullScreen_<n>_<Name>" (see screen_number.h)
//   "BoardLayer"       full-canvas layer for the board: put the board object here
//   "StaticHeader"     top band 1080 x 170: back/home/settings buttons and the titles
//   "StaticFooter"     bottom band 1080 x 190: the four tabs ("FooterTab_<n>_<Name>")
//   "Dialogs"          the 16 dialogs "Dialog_<n>_<Name>" (see dialog_number.h)
//   "ScreenFlow"       UIScreenFlow, FullScreenController, DialogController,
//                      BallanceController, ExternalApplications, UIScreenController
//
// Every panel has one body holder named "<panel>_Content". On a full screen it spans the
// area between the header and the footer bands the screen shows (full canvas where it shows
// neither); on a dialog it is the card's inside (980 wide, below the card's title). The
// holders left empty for their owners to fill:
//   "FullScreen_0_MainMenu_Content"        MainMenuScreen (continue/new game, daily button)
//   "FullScreen_3_Pause_Content"           PauseScreen and the pause sound switches
//   "FullScreen_8_LuckySpin_Content"       the lucky spin wheel
//   "FullScreen_9_Shop_Content"            ShopScreen
//   "FullScreen_10_Leaderboards_Content"   LeaderboardsScreen
//   "FullScreen_11_Statistics_Content"     VanityScreen (pages per difficulty, tabs)
//   "FullScreen_12_Splash_Content"         SplashScreen (full canvas: no header, no footer)
//   "FullScreen_13_ProgressSync_Content"   ProgressSyncScreen
//   "FullScreen_16_Settings_Content"       SudokuSettingsController's switches
//   "FullScreen_17_Gameplay_Content"       the gameplay HUD, number pad and boosters
//   "Dialog_0_Rate1_Content", "Dialog_1_Rate2_Content", "Dialog_3_Rate3_Content"  RateScreen
//   "Dialog_4_Theme_Content"               SelectThemeScreen
//   "Dialog_6_UseSolution_Content"         the use-solution dialog
//   "Dialog_7_Language_Content"            the language list
//   "Dialog_8_SocialFollow_Content"        SocialNetworksScreen
//   "Dialog_9_WelcomeBack_Content"         WelcomeBackScreen
//   "Dialog_14_InGameShop_Content"         the in-game shop for hints and solutions
//   "Dialog_15_ReplayTutorial_Content"     the tutorial's replay question
// Each dialog card also has a title label "<dialog>_Title" and a close button
// "<dialog>_Close" (DeactivateDialog) that the owner may retitle or hide.
//
// The mascot's places: "FullScreen_4_LevelWon1_AvatarHolder", "FullScreen_5_LevelWon_AvatarHolder",
// "FullScreen_6_LevelWon3_AvatarHolder", "FullScreen_7_LevelLost_AvatarHolder" and
// "FullScreen_18_DailyWon_AvatarHolder" (420 x 420, empty; an emblem shows behind them); on
// the main menu the mascot goes into its content holder.
//
// Balance displays: the panels that show the balance carry their own pill
// "<panel>_Ballance" in the header band, a label with BallanceListener; the level-won, daily
// won and lucky spin pills are where the reward animation's diamonds land.
struct ScreensScene {
    platform::GameObject* root = nullptr;
    platform::GameObject* boardLayer = nullptr;
    platform::GameObject* staticHeader = nullptr;
    platform::GameObject* staticFooter = nullptr;
    platform::GameObject* dialogsLayer = nullptr;  // over the screens, the header and the footer
    platform::GameObject* screenFlowObject = nullptr;
    UIScreenFlow* screenFlow = nullptr;
    FullScreenController* fullScreenController = nullptr;
    DialogController* dialogController = nullptr;
    BallanceController* ballanceController = nullptr;
    ExternalApplications* externalApplications = nullptr;
    std::array<platform::GameObject*, ScreenNumber::Count> screens{};
    std::array<platform::GameObject*, ScreenNumber::Count> screenContent{};
    std::array<platform::GameObject*, DialogNumber::Count> dialogs{};
    std::array<platform::GameObject*, DialogNumber::Count> dialogContent{};
};

class ScreensSceneBuilder {
public:
    // Builds everything above under the scene's root. `userSettings` must outlive the scene.
    static ScreensScene Build(platform::Scene& scene, SudokuUserSettingsSO& userSettings);

    // After the board is built under `boardLayer`: `board` is the object with the board
    // controller (inactive while no game runs); `mainBoard` its full-canvas visual that
    // slides with the gameplay screen, a descendant of `board` (hiding it must not end the
    // game); `loader` the puzzle loader the new-game dialog and the flow use.
    static void ConnectGameplay(ScreensScene& screens, platform::GameObject* board,
                                platform::GameObject* mainBoard, LoadBoardManager* loader);

    ScreensSceneBuilder() = delete;
};
