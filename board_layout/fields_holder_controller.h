#pragma once

#include <string>
#include <vector>

#include "gameplay/board_fields_holder.h"
#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {
class GameObject;
}
class BoardSO;
class FieldController;
class OneFieldGraphicsController;

// The board holder: lays the cells of a board out on a square area of boardMaxSize canvas
// units, sizes their drawings, shows the thick pieces that outline boxes (or jigsaw regions)
// and the outer edge, and hands the board controller its cell list (BoardManager::fields).
// It also zooms (pinch and wheel) a board larger than the view, once a two-grid layout has
// switched zoom on; Update() drives that every frame.
//
// Cells are children of the holder, created on demand and reused by later layouts; a layout
// shows exactly the first width * height children. Each cell is built like this (names are
// fixed, so the scene and tests can find and tap them):
//
//   "Field_<i>"            i = row * width + column; FieldController on it; s x s, placed
//                          s * column right and s * row down from the area's top-left cell
//     "Graphics"           first child: OneFieldGraphicsController and its pieces
//       "MainField"        the cell's square: image, pointer handlers and FieldEvents (the
//                          controller two levels up is the cell's FieldController)
//       ...                thin and thick border pieces (see OneFieldGraphicsController)
//     "Notes"              notes holder: "Note_0" ... "Note_<n-1>", one text per value in
//                          value order (note k shows value k + 1); placed by ArrangeNotes
//     "FieldText"          the value text (FieldController::fieldText)
//     "RegionBorders"      "Border_Top", "Border_Bottom", "Border_Left", "Border_Right":
//                          region border marks in the order of Borders, hidden
//     "TutorialMask"       the tutorial's mask over the cell (FieldController::tutorialMaskOBJ),
//                          hidden
//
// The layout then calls FieldController::SetField and ArrangeNotes (or ArrangeNotesSquiggly)
// on each shown cell, in layout order.
class FieldsHolderController : public platform::Component, public BoardFieldsHolder {
public:
    static inline FieldsHolderController* instance = nullptr;

    platform::GameObject* boardScrollRect = nullptr;  // viewport with a ScrollRect
    float boardMaxSize = 1000.0f;                     // side M of the board area
    platform::GameObject* scaleTransform = nullptr;   // what zoom scales
    platform::GameObject* parentTransform = nullptr;  // its parent: vertical layout + fitter
    float currentScale = 1.0f;                        // declared, not read
    bool isZoomActive = false;
    float zoomSpeedPinch = 0.001f;
    float zoomSpeedMouseScrollWheel = 0.05f;
    float zoomMin = 0.6f;
    float zoomMax = 1.0f;
    bool contentFixed = true;

    void Awake() override;
    void OnDestroy() override;
    // One zoom step, then the settling after a pinch.
    void Update() override;

    // Each lays out `board` and stores the cell list, in row-major layout order, as the board
    // controller's `fields`. A record whose sizes do not add up (cell count, box sizes) is
    // refused with an error and nothing changes.
    void SetFieldsForStandardBoard(const BoardSO& board) override;
    void SetFieldsForTwoDokuBoard(const BoardSO& board);
    void SetFieldsForSquigglyBoard(const BoardSO& board);

    void ZoomV2();
    // After a pinch, once no touch is down: allow scrolling and let the layout settle.
    void SettleAfterPinch();

    // The list built by the last layout.
    const std::vector<FieldController*>& LaidOutFields() const { return laidOut_; }
    // The cell object at layout position `index`, creating it (and those before it).
    platform::GameObject* CellObject(int index);
    static std::string CellName(int index);  // "Field_<index>"
    static std::string NoteName(int note);   // "Note_<note>"

    // Optional helper for the scene builder: under `parent` builds the zoomable board area
    // ("BoardScrollView" (ScrollRect viewport, side `areaSize`) > "BoardContent" (vertical
    // layout group + content size fitter) > "FieldsHolder" (this component)), wires the
    // fields above and returns the holder's controller.
    static FieldsHolderController* CreateBoardHolder(platform::GameObject& parent,
                                                     platform::Vec2 centre, float areaSize);

private:
    enum class Kind { Standard, TwoDoku, Squiggly };
    void LayOut(const BoardSO& board, Kind kind);
    platform::GameObject* BuildCell(int index);
    void EnsureNotes(platform::GameObject& cell, int count, platform::Vec2 noteSize);
    static void ApplyStandardBorders(const BoardSO& board, int i, int j,
                                     OneFieldGraphicsController& graphics);
    static void ApplySquigglyBorders(const BoardSO& board, int i, int j,
                                     OneFieldGraphicsController& graphics);
    static void ShowCorners(bool top, bool bottom, bool left, bool right,
                            OneFieldGraphicsController& graphics);

    std::vector<FieldController*> laidOut_;
};
