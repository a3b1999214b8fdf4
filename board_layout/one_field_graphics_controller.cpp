#include "board_layout/one_field_graphics_controller.h"

#include "platform/game_object.h"

namespace {

void Size(platform::GameObject* piece, float width, float height) {
    if (piece != nullptr) {
        piece->rect.sizeDelta = {width, height};
        piece->rect.localScale.z = 0.0f;
    }
}

void At(platform::GameObject* piece, float x, float y) {
    if (piece != nullptr) {
        piece->SetLocalPosition({x, y});
    }
}

platform::GameObject* Piece(platform::GameObject& graphics, const char* name, bool shown) {
    platform::GameObject* piece = graphics.AddChild(name);
    piece->rect.Place({0.5f, 0.5f}, {1.0f, 1.0f});
    platform::Image& image = piece->AddImage();
    image.color = platform::Color::Black();
    image.raycastTarget = false;
    piece->SetActive(shown);
    return piece;
}

}  // namespace

void OneFieldGraphicsController::SetScale(float scale) {
    const float s = scale;
    const float t = borderThickness;
    const float T = thickBorderThickness;
    const float h = s / 2.0f;
    if (mainField != nullptr) {
        mainField->rect.sizeDelta = {s, s};
        mainField->rect.localScale.z = 1.0f;
    }
    if (gameObject() != nullptr) {
        gameObject()->rect.sizeDelta = {s, s};
    }
    // Every line lies just inside the cell's edge: centred on the edge, its outer half would
    // be covered by the next cell's square, drawn after this one (or lie over the board's
    // frame), and a box line would be no wider than a cell line in a small window.
    const float ti = t / 2.0f;
    const float Ti = T / 2.0f;
    Size(rightBorder, t, s);
    At(rightBorder, h - ti, 0);
    Size(rightBorderThick, T, s);
    At(rightBorderThick, h - Ti, 0);
    Size(leftBorderThick, T, s);
    At(leftBorderThick, -h + Ti, 0);
    Size(downBorder, s, t);
    At(downBorder, 0, -h + ti);
    Size(downBorderThick, s, T);
    At(downBorderThick, 0, -h + Ti);
    Size(upBorderThick, s, T);
    At(upBorderThick, 0, h - Ti);
    Size(boxBorder, t, t);
    At(boxBorder, h - ti, -h + ti);
    Size(rBottomBoxBorderThick, T, T);
    At(rBottomBoxBorderThick, h - Ti, -h + Ti);
    Size(lBottomBoxBorderThick, T, T);
    At(lBottomBoxBorderThick, -h + Ti, -h + Ti);
    Size(rTopBoxBorderThick, T, T);
    At(rTopBoxBorderThick, h - Ti, h - Ti);
    Size(lTopBoxBorderThick, T, T);
    At(lTopBoxBorderThick, -h + Ti, h - Ti);
}

void OneFieldGraphicsController::Show(platform::GameObject* piece) {
    if (piece != nullptr) {
        piece->SetActive(true);
    }
}

void OneFieldGraphicsController::EnableTopThickBorder() {
    Show(upBorderThick);
}
void OneFieldGraphicsController::EnableBottomThickBorder() {
    Show(downBorderThick);
}
void OneFieldGraphicsController::EnableRightThickBorder() {
    Show(rightBorderThick);
}
void OneFieldGraphicsController::EnableLeftThickBorder() {
    Show(leftBorderThick);
}
void OneFieldGraphicsController::EnableRBBoxThickBorder() {
    Show(rBottomBoxBorderThick);
}
void OneFieldGraphicsController::EnableLBBoxThickBorder() {
    Show(lBottomBoxBorderThick);
}
void OneFieldGraphicsController::EnableRTBoxThickBorder() {
    Show(rTopBoxBorderThick);
}
void OneFieldGraphicsController::EnableLTBoxThickBorder() {
    Show(lTopBoxBorderThick);
}

void OneFieldGraphicsController::HideThickBorders() {
    for (platform::GameObject* piece :
         {rightBorderThick, leftBorderThick, downBorderThick, upBorderThick, rBottomBoxBorderThick,
          lBottomBoxBorderThick, rTopBoxBorderThick, lTopBoxBorderThick}) {
        if (piece != nullptr) {
            piece->SetActive(false);
        }
    }
}

OneFieldGraphicsController* OneFieldGraphicsController::Create(platform::GameObject& cell) {
    platform::GameObject* graphics = cell.AddChild("Graphics");
    graphics->SetSiblingIndex(0);
    graphics->rect.Place({0.5f, 0.5f}, {100.0f, 100.0f});
    auto* controller = graphics->AddComponent<OneFieldGraphicsController>();
    controller->mainField = graphics->AddChild("MainField");
    controller->mainField->rect.Place({0.5f, 0.5f}, {100.0f, 100.0f});
    platform::Image& square = controller->mainField->AddImage();
    square.color = platform::Color::White();
    square.raycastTarget = true;
    controller->rightBorder = Piece(*graphics, "RightBorder", true);
    controller->downBorder = Piece(*graphics, "DownBorder", true);
    controller->boxBorder = Piece(*graphics, "BoxBorder", true);
    controller->rightBorderThick = Piece(*graphics, "RightBorderThick", false);
    controller->leftBorderThick = Piece(*graphics, "LeftBorderThick", false);
    controller->downBorderThick = Piece(*graphics, "DownBorderThick", false);
    controller->upBorderThick = Piece(*graphics, "UpBorderThick", false);
    controller->rBottomBoxBorderThick = Piece(*graphics, "RBottomBoxBorderThick", false);
    controller->lBottomBoxBorderThick = Piece(*graphics, "LBottomBoxBorderThick", false);
    controller->rTopBoxBorderThick = Piece(*graphics, "RTopBoxBorderThick", false);
    controller->lTopBoxBorderThick = Piece(*graphics, "LTopBoxBorderThick", false);
    return controller;
}
