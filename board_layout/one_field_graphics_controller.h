#pragma once

#include "platform/component.h"

namespace platform {
class GameObject;
}

// The drawing of one cell: its square and its border pieces, on the cell's first child
// ("Graphics"). Sizes are in canvas units. A border piece sits centred on the cell's edge,
// so the following cell's square covers its inner half; the cell builder therefore sets
// thicknesses of 2 and 6, which show as 1 and 3 between cells.
//
// Pieces (children of "Graphics", drawn in this order):
//   "MainField", "RightBorder", "DownBorder", "BoxBorder" (thin, always shown),
//   "RightBorderThick", "LeftBorderThick", "DownBorderThick", "UpBorderThick",
//   "RBottomBoxBorderThick", "LBottomBoxBorderThick", "RTopBoxBorderThick",
//   "LTopBoxBorderThick" (thick, hidden until a layout shows them).
class OneFieldGraphicsController : public platform::Component {
public:
    float borderThickness = 1.0f;
    float thickBorderThickness = 3.0f;
    platform::GameObject* mainField = nullptr;
    platform::GameObject* rightBorder = nullptr;
    platform::GameObject* downBorder = nullptr;
    platform::GameObject* boxBorder = nullptr;
    platform::GameObject* rightBorderThick = nullptr;
    platform::GameObject* leftBorderThick = nullptr;
    platform::GameObject* downBorderThick = nullptr;
    platform::GameObject* upBorderThick = nullptr;
    platform::GameObject* rBottomBoxBorderThick = nullptr;
    platform::GameObject* lBottomBoxBorderThick = nullptr;
    platform::GameObject* rTopBoxBorderThick = nullptr;
    platform::GameObject* lTopBoxBorderThick = nullptr;

    // Sizes the square and the pieces for a cell side of `scale` units.
    void SetScale(float scale);

    void EnableTopThickBorder();
    void EnableBottomThickBorder();
    void EnableRightThickBorder();
    void EnableLeftThickBorder();
    void EnableRBBoxThickBorder();
    void EnableLBBoxThickBorder();
    void EnableRTBoxThickBorder();
    void EnableLTBoxThickBorder();
    // Hides every thick piece: a layout starts from here so that pieces left by a board of
    // another shape do not stay.
    void HideThickBorders();

    // Builds "Graphics" with its pieces under `cell` (as its first child) and this component
    // on it, wired. Thin pieces shown, thick pieces hidden.
    static OneFieldGraphicsController* Create(platform::GameObject& cell);

private:
    static void Show(platform::GameObject* piece);
};
