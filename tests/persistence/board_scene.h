#pragma once

#include <memory>
#include <vector>

#include "board_layout/fields_holder_controller.h"
#include "gameplay/board_manager.h"
#include "gameplay/field_controller.h"
#include "gameplay/number_selection.h"
#include "persistence/save_manager.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "prefs/player_prefs.h"
#include "puzzles/load_board_manager.h"
#include "records/board_so.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

// A valid 9x9 puzzle: solution value (3r + r/3 + c) mod 9 + 1; the cells with (r + c) mod 3 = 0
// are given (27 givens holding every digit, so they pin a relabelling down).
inline BoardSO FixtureBoard(bool allDigitsGiven = true) {
    BoardSO board;
    board.numberOfDiffValues = 9;
    board.numberOfActiveBlocks = 9;
    board.width = board.height = 9;
    board.boxWidth = board.boxHeight = 3;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            BoardField field;
            field.solvedValue = (3 * r + r / 3 + c) % 9 + 1;
            bool given = (r + c) % 3 == 0;
            if (!allDigitsGiven) {
                given = given && field.solvedValue <= 7;  // 8 and 9 are never given
            }
            if (given) {
                field.fieldState = FieldState::InitialySolved;
                field.initialValue = field.solvedValue;
            }
            board.listOfFields.push_back(field);
        }
    }
    return board;
}

// The parts of the game scene that a saved game touches: the save layer, the board holder
// with its cells, the board controller and a number pad. One object per launch; Relaunch()
// throws the scene away (the settings store stays) as a restart does.
class BoardScene {
public:
    SudokuUserSettingsSO settings;

    BoardScene() { Launch(); }

    void Launch() {
        Constants::ResetToDefaults();
        PlayerPrefs::ResetRegistrationList();
        LoadBoardManager::dailyIndex = 0;
        scene_.reset();
        scene_ = std::make_unique<platform::Scene>();
        platform::GameObject* root = scene_->root();
        saves = scene_->CreateObject("SaveManager", root)->AddComponent<SaveManager>();
        platform::GameObject* area = scene_->CreateObject("GameplayScreen", root);
        area->rect.Stretch();
        holder = FieldsHolderController::CreateBoardHolder(*area, {0, 200}, 1000.0f);
        board = scene_->CreateObject("Board", root);
        board->SetActive(false);
        manager = board->AddComponent<BoardManager>();
        manager->userSettings = &settings;
        for (int i = 0; i < 9; ++i) {
            platform::GameObject* button =
                scene_->CreateObject("NumberButton_" + std::to_string(i), root);
            manager->numberSelections.push_back(button->AddComponent<NumberSelection>());
        }
        driver_ = std::make_unique<platform::SceneDriver>(*scene_);
        driver_->Frames(1);  // scene start: the save layer restores the saved figures
    }

    // Hides the board if shown, then starts a game on `record`.
    void Play(const BoardSO& record, bool daily = false, bool continueGame = false) {
        board->SetActive(false);
        settings.isDailySudoku = daily;
        settings.isLevelContinue = continueGame;
        manager->testBoard = record;
        board->SetActive(true);
        driver_->Seconds(3.0f);  // start animation and the timed note clearing
    }

    FieldController* Cell(int row, int column) const {
        return manager->fields.at(static_cast<std::size_t>(column + row * 9));
    }
    void Select(int row, int column) { manager->FieldClicked(row, column, false); }
    void Enter(int row, int column, int value) {
        manager->notesEnabled = false;
        Select(row, column);
        manager->NumberEntered(value - 1);
    }
    void Note(int row, int column, int value) {
        manager->notesEnabled = true;
        Select(row, column);
        manager->NumberEntered(value - 1);
        manager->notesEnabled = false;
    }
    void Undo() { saves->saveClass.MakeUndo(); }

    platform::SceneDriver& driver() { return *driver_; }
    platform::Scene& scene() { return *scene_; }

    SaveManager* saves = nullptr;
    FieldsHolderController* holder = nullptr;
    platform::GameObject* board = nullptr;
    BoardManager* manager = nullptr;

private:
    std::unique_ptr<platform::Scene> scene_;
    std::unique_ptr<platform::SceneDriver> driver_;
};
