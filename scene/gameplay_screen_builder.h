#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/geometry.h"

class BoardManager;
class BoosterController;
class FieldsHolderController;
class GameplayHUD;
class HintListener;
class KeyboardController;
class LoadBoardManager;
class NumberSelection;
class SolutionListener;
class SudokuUserSettingsSO;

namespace platform {
class GameObject;
}

// What the gameplay screen's builder made, for the scene that hosts it.
struct GameplayScreen {
    platform::GameObject* board = nullptr;      // BoardManager; inactive while no game runs
    platform::GameObject* mainBoard = nullptr;  // the board's visual, a descendant of board
    platform::GameObject* controls = nullptr;   // header row, booster row and number pad
    BoardManager* boardManager = nullptr;
    FieldsHolderController* fieldsHolder = nullptr;
    GameplayHUD* hud = nullptr;
    BoosterController* boosters = nullptr;
    HintListener* hintListener = nullptr;
    SolutionListener* solutionListener = nullptr;
    KeyboardController* keyboard = nullptr;
    LoadBoardManager* loader = nullptr;
    std::vector<NumberSelection*> numberPad;
    platform::GameObject* hintDialog = nullptr;
    platform::GameObject* notAllFieldsAreGoodScreen = nullptr;
};

// Builds the gameplay screen on the 1080 x 1920 canvas, as a polished phone Sudoku lays it
// out, top to bottom:
//
//   "GameplayHUD"          header row (140 high) under the app header: difficulty, score,
//                          hearts ("Heart_0".."Heart_2"), timer and the pause button
//   "Board"                BoardManager (inactive until a game is loaded) > "MainBoard" >
//                          the board frame and the layout holder with the 81 cells
//                          ("Field_<i>", i = row * 9 + column; tap "Field_<i>" to tap a cell)
//   "BoosterRow"           "Booster_Undo", "Booster_Erase", "Booster_Notes" (faces
//                          "Booster_Notes_Off"/"Booster_Notes_On"), "Booster_Hint",
//                          "Booster_Solution", the last two with their badges
//   "NumberPad"            "NumberButton_1".."NumberButton_9" with their counts
//
// The board goes under `boardParent` (a full-canvas layer); the rest under `controlsParent`,
// which spans the canvas width from its bottom to the lower edge of the app header
// (kControlsTop). Every coloured object carries its theme colour role.
class GameplayScreenBuilder {
public:
    static constexpr float kControlsTop = 1750.0f;  // canvas y of the app header's lower edge
    static constexpr float kBoardSize = 1026.0f;
    static constexpr platform::Vec2 kBoardCentre{540.0f, 1077.0f};  // canvas units
    static constexpr float kHudHeight = 140.0f;
    static constexpr float kBoosterRowY = 449.0f;  // centre, canvas units
    static constexpr float kBoosterRowHeight = 170.0f;
    static constexpr float kPadY = 244.0f;
    static constexpr float kPadHeight = 200.0f;

    static GameplayScreen Build(platform::GameObject& boardParent,
                                platform::GameObject& controlsParent,
                                SudokuUserSettingsSO& settings);

    // The use-solution dialog's body: what the solution does and the button that uses it.
    static void BuildUseSolutionDialog(platform::GameObject& content, BoosterController& boosters);

    static std::string CellName(int index);          // "Field_<index>"
    static std::string NumberButtonName(int value);  // "NumberButton_<value>", value 1..9

    GameplayScreenBuilder() = delete;
};
