#pragma once

#include <cstdint>

// Sound effects by their number in the sound list. The numbers are a contract: code and the
// scene's controls call PlaySound(n) with them.
enum class SoundNumber : std::int32_t {
    ButtonClick = 0,
    ButtonClickSoft = 1,
    BackButton = 2,
    ToggleOn = 3,
    ToggleOff = 4,
    CellTap = 5,  // a cell is tapped
    NumberPadTap = 6,
    NoteToggle = 7,
    Eraser = 8,
    DiamondsFly = 9,  // the reward's diamonds start flying to the balance
    DiamondLand = 10,
    BoardSolved = 11,  // the won game, at the end of the solved-board wave
    GameLost = 12,     // the last heart is gone
    Undo = 13,
    HintUsed = 14,
    Mistake = 15,
    UnitCompleted = 16,
    DialogOpen = 17,
    DialogClose = 18,
    TabSwitch = 19,
    WheelTick = 20,
    WheelSpinStart = 21,
    StarEarned = 22,
    HeartLost = 23,
    DiamondsReceived = 24,  // the shop grants diamonds
    NotEnoughDiamonds = 25,
    DailyPuzzleOpen = 26,
    HintsReceived = 27,  // the shop grants hints
    TrophyUnlocked = 28,
    RewardBoxOpen = 29,
    SolutionsReceived = 30,  // the shop grants solutions
    NotesModeOn = 31,
    NotesModeOff = 32,
    ThemeChanged = 33,
    LanguageChanged = 34,
    Pause = 35,
    Resume = 36,
    CountdownTick = 37,
    ContinueGame = 38,
    Purchase = 39,
    PanelSlideIn = 40,  // a full screen starts sliding in
    PanelSlideOut = 41,
    InfoPop = 42,
    TutorialStep = 43,
    TutorialComplete = 44,
    GiftOpen = 45,
    CounterTick = 46,
    SpinReward = 47,       // the wheel's reward is set
    SolutionReveal = 48,   // the solution booster solves the board
    BoardReveal = 49,      // the board's digits start fading in
    LevelLostScreen = 50,  // the level-lost screen is shown
};

inline constexpr int kSoundCount = 51;

// Music tracks by their number in the music list.
enum class MusicTrack : std::int32_t {
    Menu = 0,
    Game = 1,
};

inline constexpr int kMusicTrackCount = 2;
