#pragma once

// Numbers of the dialogs: a dialog's number is its index in DialogController::allDialogs;
// callers open one through UIScreenFlow::ActivateDialog.
//
//  n  dialog                          panel object                    content by
//  0  rate, first step (do you like)  "Dialog_0_Rate1"                menus (RateScreen)
//  1  rate, second step (stars)       "Dialog_1_Rate2"                menus (RateScreen)
//  2  no internet connection          "Dialog_2_NoInternet"           screens
//  3  rate, third step (feedback)     "Dialog_3_Rate3"                menus (RateScreen)
//  4  theme choice                    "Dialog_4_Theme"                menus (SelectThemeScreen)
//  5  new game: difficulty choice     "Dialog_5_NewGame"              screens (select-mode dialog)
//  6  use solution                    "Dialog_6_UseSolution"          play
//  7  language choice                 "Dialog_7_Language"             looks
//  8  social follow                   "Dialog_8_SocialFollow"         menus (SocialNetworksScreen)
//  9  welcome back                    "Dialog_9_WelcomeBack"          reward animation
// 10  restart confirm (discards game) "Dialog_10_RestartConfirm"      screens
// 11  new game over a saved game      "Dialog_11_NewGameConfirm"      screens
// 12  daily puzzle info              "Dialog_12_DailyInfo"           screens
// 13  privacy notice                  "Dialog_13_PrivacyNotice"       screens
// 14  in-game shop (hints/solutions)  "Dialog_14_InGameShop"          in-game shop
// 15  tutorial replay over a saved game "Dialog_15_ReplayTutorial"   tutorial
struct DialogNumber {
    static constexpr int Rate1 = 0;
    static constexpr int Rate2 = 1;
    static constexpr int NoInternet = 2;
    static constexpr int Rate3 = 3;
    static constexpr int ThemeChoice = 4;
    static constexpr int NewGame = 5;
    static constexpr int UseSolution = 6;
    static constexpr int LanguageChoice = 7;
    static constexpr int SocialFollow = 8;
    static constexpr int WelcomeBack = 9;
    static constexpr int RestartConfirm = 10;
    static constexpr int NewGameConfirm = 11;
    static constexpr int DailyInfo = 12;
    static constexpr int PrivacyNotice = 13;
    static constexpr int InGameShop = 14;
    static constexpr int ReplayTutorial = 15;
    static constexpr int Count = 16;

    DialogNumber() = delete;
};
