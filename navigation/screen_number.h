#pragma once

// Numbers of the full screens: a screen's number is its index in
// FullScreenController::fullScreens, and every caller asks for a screen by this number
// through UIScreenFlow::ActivateScreen.
//
//  n  screen                        panel object                     content by
//  0  main menu                     "FullScreen_0_MainMenu"          menus
//  1  daily puzzle                  "FullScreen_1_DailyPuzzle"       screens (DailyPuzzleScreen)
//  2  daily puzzle solved           "FullScreen_2_DailySolved"       screens
//  (DailyPuzzleSolvedScreen) 3  pause                         "FullScreen_3_Pause" menus 4  level
//  won, first version      "FullScreen_4_LevelWon1"         screens (LevelWonScreen v0) 5  level
//  won                     "FullScreen_5_LevelWon"          screens (LevelWonScreen v1) 6  level
//  won, third version      "FullScreen_6_LevelWon3"         screens (LevelWonScreen v2) 7  level
//  lost                    "FullScreen_7_LevelLost"         screens (LevelLostScreen) 8  lucky spin
//  "FullScreen_8_LuckySpin"         lucky spin (footer tab 1) 9  shop "FullScreen_9_Shop" menus
//  (footer tab 3)
// 10  leaderboards                  "FullScreen_10_Leaderboards"     menus
// 11  statistics                    "FullScreen_11_Statistics"       menus (footer tab 2)
// 12  splash                        "FullScreen_12_Splash"           menus (active at scene start)
// 13  progress sync                 "FullScreen_13_ProgressSync"     menus
// 14  how to play                   "FullScreen_14_HowToPlay"        screens
// 15  about                         "FullScreen_15_About"            screens
// 16  settings (keeps a pause)      "FullScreen_16_Settings"         menus
// 17  gameplay                      "FullScreen_17_Gameplay"         play
// 18  daily won                     "FullScreen_18_DailyWon"         screens (DailyWonScreen)
struct ScreenNumber {
    static constexpr int MainMenu = 0;
    static constexpr int DailyPuzzle = 1;
    static constexpr int DailySolved = 2;
    static constexpr int Pause = 3;
    static constexpr int LevelWon1 = 4;
    static constexpr int LevelWon = 5;
    static constexpr int LevelWon3 = 6;
    static constexpr int LevelLost = 7;
    static constexpr int LuckySpin = 8;
    static constexpr int Shop = 9;
    static constexpr int Leaderboards = 10;
    static constexpr int Statistics = 11;
    static constexpr int Splash = 12;
    static constexpr int ProgressSync = 13;
    static constexpr int HowToPlay = 14;
    static constexpr int About = 15;
    static constexpr int Settings = 16;
    static constexpr int Gameplay = 17;
    static constexpr int DailyWon = 18;
    static constexpr int Count = 19;

    ScreenNumber() = delete;
};
