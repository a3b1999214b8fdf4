#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "gameplay/tutorial_calls.h"
#include "platform/component.h"
#include "records/constants.h"

class BoardManager;
class FieldController;
class GameplayHUD;
class NumberSelection;

namespace platform {
class GameObject;
}

// The first-time tutorial, laid over the real board of the player's first game:
//   1. explanation screens, tapped through one by one (the second moves the panel down, the
//      third uncovers only the row, column and box of the first free cell);
//   2. the interactive step: one free cell uncovered, only its number pressable; a tap on
//      bubble 1 points the hand at that number and selects the cell, pressing the number
//      enters it (bubble 2);
//   3. feature screens about notes, hints and solutions.
// The end of phase 3, or Skip at any point, stores "MainTutorialFinished" and the puzzle
// goes on as an ordinary game. The settings replay it from the interactive step.
//
// Enter or Space does what a tap on the shown panel does. A board hidden in the middle undoes
// what the tutorial showed on it; the next board starts the tutorial again from its start
// while it was never finished, and plays without it otherwise.
class TutorialController : public platform::Component, public TutorialCalls {
public:
    static constexpr std::string_view kFinishedKey = "MainTutorialFinished";
    static constexpr std::string_view kFinishedValue = "finished";
    static constexpr float kShadeAlpha = 0.156f;
    // How far the second explanation screen moves the panel down, on the framed board of the
    // portrait layout (1036 units high); other board sizes move it by the same share. The
    // panel (330 high) then ends at the board's bottom edge, clear of the booster row below.
    static constexpr float kPanelDrop = 353.0f;
    static constexpr float kBoardSize = 1036.0f;
    static constexpr int kPadHiddenScreen = 3;

    static inline TutorialController* _instance = nullptr;
    // The explanation screens run / the interactive step or the feature screens run.
    static inline bool& tutorial_active = Constants::tutorial_active;
    static inline bool& interactive_tutorial = Constants::interactive_tutorial;

    // Configured with the scene.
    GameplayHUD* gameplayHUD = nullptr;
    std::int32_t empty_field = -1;              // the interactive step's cell
    std::int32_t empty_field_right_value = -1;  // its solution - 1 (its number button)
    platform::GameObject* mainTutorialHolder = nullptr;
    std::vector<platform::GameObject*> tutorial_screens;
    platform::GameObject* tut_holder = nullptr;  // frames the panel; its offsets move it
    platform::GameObject* interactiveTutorialHolder = nullptr;
    platform::GameObject* interactiveBubble_1 = nullptr;
    platform::GameObject* interactiveBubble_2 = nullptr;
    platform::GameObject* interactiveFullScreenButton = nullptr;
    platform::GameObject* interactiveFullScreenButton_2 = nullptr;
    std::vector<platform::GameObject*> bubble_pointers;  // one per cell index
    std::vector<platform::GameObject*> hands_tutorial;   // one per number button
    platform::GameObject* mainTutorialHolder_Part2 = nullptr;
    std::vector<platform::GameObject*> tutorial_screens_part2;
    platform::GameObject* selectionNumbersCG = nullptr;  // the pad, with its opacity group
    bool unlockOneField = false;
    bool foundField = false;
    std::vector<FieldController*> allFields;
    std::int32_t tutorial_counter = 0;
    std::int32_t tutorial_counter_pt2 = 0;
    std::vector<NumberSelection*> selectionList;

    BoardManager* boardManager = nullptr;  // BoardManager::instance when unset
    // The screen flow's StartTutorialFromSettings, and the question asked before a replay
    // replaces a saved game; set by the scene.
    std::function<void()> startTutorialFromSettings;
    std::function<void()> askBeforeReplay;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetTutorialActive(bool active);

    // Calls from the board.
    void ActivateMainTutorial() override;
    void SetTutorialFieldMasks(const std::vector<FieldController*>& fields) override;
    void SetSelectionButtonsForTutorial(const std::vector<NumberSelection*>& numberSel) override;
    void SetTutorialFieldMaskForMultipleFields(const std::vector<FieldController*>& fields,
                                               const BoardSO& activeBoard) override;
    void BoardHidden() override;
    bool HoldsBoardKeys() const override;
    void ValueKeyPressed(int value) override;

    // Bound to the tutorial's controls.
    void SetActiveTutorialScreen();
    void ActivateTutorialHand();
    void FinishHandTutorial();
    void SetActiveTutorialScreen_Part2();
    void SkipTutorialButtonClick();
    void SetInteractiveTutorial();
    // The settings' replay row: refused while a tutorial runs; asks first when the new game
    // would replace a saved ordinary game.
    void ReplayFromSettings();

    void SetInteractiveBubbles(bool firstActive);
    void ActivateMainTutorial_Part2();
    void ResetSelectionButtonsAfterTutorial();

    // A tutorial panel is shown on the board now.
    bool IsShowingOnBoard() const { return shownOnBoard_; }

private:
    BoardManager* Board() const;
    bool Running() const;
    void SetInteractiveSpeachBubble(int field);
    void PlaceInteractiveBubbles(int field);
    void SetPadAlpha(float alpha);
    void ResetHolderOffsets();
    void UnmaskAllFields();
    void StoreFinished();
    void RefreshHUD();
    bool BoardOnScreen() const;

    bool shownOnBoard_ = false;
};
