#pragma once

class TutorialController;
struct GameplayScreen;

namespace platform {
class GameObject;
}

// Builds the first-time tutorial over the gameplay screen and wires it to the board.
//
// The controller lives on "Tutorial" under `controllerParent` (always awake, so it marks itself
// due at the start of the scene). Its panels lie over the board's visual as its last child
// "TutorialOverlay", so they slide with the gameplay screen and draw over the board, the
// boosters and the pad:
//   "Tutorial_Main"           explanation screens "TutorialScreen_<n>" in the frame
//                             "Tutorial_Frame" over the board; the tap area
//                             "Tutorial_Main_Tap" covers the canvas
//   "Tutorial_Interactive"    tap areas "Tutorial_Interactive_Tap" (bubble 1) and
//                             "Tutorial_Interactive_Block" (bubble 2), a pointer ring per cell
//                             "Tutorial_Pointer_<i>", the bubbles "Tutorial_Bubble_1"/"_2",
//                             a hand per number button "Tutorial_Hand_<value>" with its
//                             press target "Tutorial_Hand_<value>_Press"
//   "Tutorial_Features"       feature screens "TutorialFeature_<n>", the tap area
//                             "Tutorial_Features_Tap"
//   "HUD_SkipTutorial"        the header's Skip, lifted over the panels and kept on its place
//                             "HUD_SkipTutorialSlot" in the header ("HUD_SkipTutorialButton")
// Every panel follows the real rectangle of what it explains, so it lines up in any layout.
class TutorialOverlayBuilder {
public:
    static TutorialController* Build(platform::GameObject& controllerParent,
                                     GameplayScreen& gameplay);

    // The question before a replay replaces the saved game: Cancel or Replay.
    static void BuildReplayDialog(platform::GameObject& content);

    TutorialOverlayBuilder() = delete;
};
