#include "board_layout/fields_holder_controller.h"

#include <algorithm>
#include <cmath>

#include "board_layout/one_field_graphics_controller.h"
#include "board_layout/rect_tranform_extension.h"
#include "gameplay/board_manager.h"
#include "gameplay/field_controller.h"
#include "gameplay/field_events.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "records/board_so.h"

using platform::GameObject;
using platform::Vec2;

namespace {

// Line widths; each line lies inside the cell whose edge it draws.
constexpr float kThinPiece = 2.0f;
constexpr float kThickPiece = 6.0f;
constexpr float kRegionMark = 4.0f;
constexpr float kLeftPaddingAtScaleZero = 150.0f;

bool IsNotUsed(const BoardSO& board, int index) {
    return index >= 0 && index < static_cast<int>(board.listOfFields.size()) &&
           board.listOfFields[index].fieldState == FieldState::NotUsed;
}

GameObject* Mark(GameObject& parent, const char* name, Vec2 anchor, bool horizontal) {
    GameObject* mark = parent.AddChild(name);
    mark->rect.anchorMin = horizontal ? Vec2{0.0f, anchor.y} : Vec2{anchor.x, 0.0f};
    mark->rect.anchorMax = horizontal ? Vec2{1.0f, anchor.y} : Vec2{anchor.x, 1.0f};
    mark->rect.pivot = anchor;
    mark->rect.sizeDelta = horizontal ? Vec2{0.0f, kRegionMark} : Vec2{kRegionMark, 0.0f};
    platform::Image& image = mark->AddImage();
    image.color = platform::Color::Black();
    image.raycastTarget = false;
    mark->SetActive(false);
    return mark;
}

void ToggleFitter(GameObject* object) {
    if (object != nullptr && object->sizeFitter) {
        object->sizeFitter->enabled = false;
        object->sizeFitter->enabled = true;
    }
}

// The board reaches the one holder through its own view of it.
[[maybe_unused]] const bool kHolderFound = [] {
    BoardFieldsHolder::currentSource = []() -> BoardFieldsHolder* {
        return FieldsHolderController::instance;
    };
    return true;
}();

}  // namespace

void FieldsHolderController::Awake() {
    platform::PublishInstance(instance, this);
}

void FieldsHolderController::OnDestroy() {
    platform::WithdrawInstance(instance, this);
}

std::string FieldsHolderController::CellName(int index) {
    return "Field_" + std::to_string(index);
}

std::string FieldsHolderController::NoteName(int note) {
    return "Note_" + std::to_string(note);
}

GameObject* FieldsHolderController::BuildCell(int index) {
    GameObject* cell = gameObject()->AddChild(CellName(index));
    // Built inactive, so the cell's components wake up only once every part is wired.
    cell->SetActive(false);
    cell->rect.Place({0.5f, 0.5f}, {100.0f, 100.0f});

    OneFieldGraphicsController* graphics = OneFieldGraphicsController::Create(*cell);
    graphics->borderThickness = kThinPiece;
    graphics->thickBorderThickness = kThickPiece;

    GameObject* notes = cell->AddChild("Notes");
    notes->rect.Stretch();

    GameObject* text = cell->AddChild("FieldText");
    text->rect.Stretch();
    platform::Text& label = text->AddText();
    label.font = "regular";
    label.alignment = platform::TextAlign::MiddleCenter;
    label.wrap = false;

    GameObject* borders = cell->AddChild("RegionBorders");
    borders->rect.Stretch();
    std::array<GameObject*, 4> marks{
        Mark(*borders, "Border_Top", {0.5f, 1.0f}, true),
        Mark(*borders, "Border_Bottom", {0.5f, 0.0f}, true),
        Mark(*borders, "Border_Left", {0.0f, 0.5f}, false),
        Mark(*borders, "Border_Right", {1.0f, 0.5f}, false),
    };

    GameObject* mask = cell->AddChild("TutorialMask");
    mask->rect.Stretch();
    platform::Image& maskImage = mask->AddImage();
    maskImage.color = platform::Color::Black().WithAlpha(0.6f);
    maskImage.raycastTarget = false;
    mask->SetActive(false);

    auto* field = cell->AddComponent<FieldController>();
    field->fieldText = text;
    field->tutorialMaskOBJ = mask;
    field->mainFieldSprite = graphics->mainField;
    field->notesHolder = notes;
    field->gridLines = {graphics->rightBorder,
                        graphics->downBorder,
                        graphics->boxBorder,
                        graphics->rightBorderThick,
                        graphics->leftBorderThick,
                        graphics->downBorderThick,
                        graphics->upBorderThick,
                        graphics->rBottomBoxBorderThick,
                        graphics->lBottomBoxBorderThick,
                        graphics->rTopBoxBorderThick,
                        graphics->lTopBoxBorderThick};
    field->regionBorders = marks;

    graphics->mainField->AddPointerHandlers();
    graphics->mainField->AddComponent<FieldEvents>();
    return cell;
}

GameObject* FieldsHolderController::CellObject(int index) {
    if (index < 0) {
        return nullptr;
    }
    while (gameObject()->childCount() <= index) {
        BuildCell(gameObject()->childCount());
    }
    return gameObject()->GetChild(index);
}

void FieldsHolderController::EnsureNotes(GameObject& cell, int count, Vec2 noteSize) {
    auto* field = cell.GetComponent<FieldController>();
    GameObject* holder = field->notesHolder;
    while (static_cast<int>(field->noteTexts.size()) < count) {
        GameObject* note = holder->AddChild(NoteName(static_cast<int>(field->noteTexts.size())));
        note->rect.Place({0.5f, 0.5f}, noteSize);
        platform::Text& text = note->AddText();
        text.font = "regular";
        text.alignment = platform::TextAlign::MiddleCenter;
        text.wrap = false;
        note->SetActive(false);
        field->noteTexts.push_back(note);
    }
    for (std::size_t k = 0; k < field->noteTexts.size(); ++k) {
        GameObject* note = field->noteTexts[k];
        note->rect.sizeDelta = noteSize;
        if (note->text) {
            note->text->fontSize = 0.8f * std::min(noteSize.x, noteSize.y);
            // Note k stands for value k + 1; play only shows and hides it.
            note->text->text = std::to_string(k + 1);
        }
    }
}

void FieldsHolderController::ShowCorners(bool top, bool bottom, bool left, bool right,
                                         OneFieldGraphicsController& graphics) {
    if (top) {
        graphics.EnableTopThickBorder();
    }
    if (bottom) {
        graphics.EnableBottomThickBorder();
    }
    if (right) {
        graphics.EnableRightThickBorder();
    }
    if (left) {
        graphics.EnableLeftThickBorder();
    }
    if (right && bottom) {
        graphics.EnableRBBoxThickBorder();
    }
    if (left && bottom) {
        graphics.EnableLBBoxThickBorder();
    }
    if (top && right) {
        graphics.EnableRTBoxThickBorder();
    }
    if (top && left) {
        graphics.EnableLTBoxThickBorder();
    }
}

void FieldsHolderController::ApplyStandardBorders(const BoardSO& board, int i, int j,
                                                  OneFieldGraphicsController& graphics) {
    const bool top = i == 0 || IsNotUsed(board, j + board.height * (i - 1));
    const bool bottom = i == board.height - 1 || i % board.boxHeight == board.boxHeight - 1;
    const bool right = j == board.width - 1 || j % board.boxWidth == board.boxWidth - 1;
    const bool left = j == 0 || IsNotUsed(board, j + i * board.height - 1);
    ShowCorners(top, bottom, left, right, graphics);
}

void FieldsHolderController::ApplySquigglyBorders(const BoardSO& board, int i, int j,
                                                  OneFieldGraphicsController& graphics) {
    const auto region = [&](int index) { return board.listOfFields[index].squigglyState; };
    const int here = j + i * board.height;
    const bool top = i == 0;
    const bool bottom = i == board.height - 1 || region(j + board.height * (i + 1)) != region(here);
    const bool right = j == board.width - 1 || region(here + 1) != region(here);
    const bool left = j == 0 || IsNotUsed(board, here - 1);
    ShowCorners(top, bottom, left, right, graphics);
}

void FieldsHolderController::LayOut(const BoardSO& board, Kind kind) {
    const long long cells = static_cast<long long>(board.width) * board.height;
    if (board.width <= 0 || board.height <= 0 || board.boxWidth <= 0 || board.boxHeight <= 0 ||
        cells != static_cast<long long>(board.listOfFields.size()) ||
        board.numberOfDiffValues < 0) {
        platform::Log::Error("Board layout: the board record's sizes do not add up (" +
                             std::to_string(board.width) + " x " + std::to_string(board.height) +
                             ", boxes " + std::to_string(board.boxWidth) + " x " +
                             std::to_string(board.boxHeight) + ", " +
                             std::to_string(board.listOfFields.size()) + " cells); not laid out");
        return;
    }
    const float m = boardMaxSize;
    const float s = kind == Kind::TwoDoku ? m / 9.0f : m / static_cast<float>(board.height);
    if (kind == Kind::Squiggly) {
        platform::Log::Debug("deltaSize: " + std::to_string(s));
    }
    // Note texts: one per value, and the whole n x n grid a jigsaw cell arranges.
    int notes = board.numberOfDiffValues;
    Vec2 noteSize{200.0f / static_cast<float>(board.boxWidth),
                  200.0f / static_cast<float>(board.boxHeight)};
    if (kind == Kind::Squiggly) {
        const int root = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(board.height))));
        notes = std::max(notes, root * root);
        noteSize = {200.0f / static_cast<float>(root), 200.0f / static_cast<float>(root)};
    }

    std::vector<FieldController*> list;
    list.reserve(static_cast<std::size_t>(cells));
    for (int i = 0; i < board.height; ++i) {
        for (int j = 0; j < board.width; ++j) {
            GameObject* cell = CellObject(i * board.width + j);
            EnsureNotes(*cell, notes, noteSize);
            cell->rect.sizeDelta = {s, s};
            cell->SetLocalPosition({s / 2 - m / 2 + s * j, m / 2 - s / 2 - s * i});
            cell->SetActive(true);
            auto* field = cell->GetComponent<FieldController>();
            if (field->fieldText != nullptr && field->fieldText->text) {
                field->fieldText->text->fontSize = 0.6f * s;
            }
            field->SetField(board.listOfFields[j + i * board.height], i, j);
            if (kind == Kind::Squiggly) {
                field->ArrangeNotesSquiggly(board.height, s);
            } else {
                field->ArrangeNotes(board.boxHeight, board.boxWidth, s);
            }
            list.push_back(field);

            auto* graphics = cell->GetChild(0)->GetComponent<OneFieldGraphicsController>();
            graphics->HideThickBorders();
            graphics->SetScale(s);
            if (kind == Kind::Squiggly) {
                ApplySquigglyBorders(board, i, j, *graphics);
            } else {
                ApplyStandardBorders(board, i, j, *graphics);
            }
        }
    }
    // Cells left from a larger board would otherwise stay on screen.
    for (int extra = static_cast<int>(cells); extra < gameObject()->childCount(); ++extra) {
        gameObject()->GetChild(extra)->SetActive(false);
    }
    laidOut_ = list;
    if (BoardManager::instance != nullptr) {
        BoardManager::instance->fields = std::move(list);
    }
}

void FieldsHolderController::SetFieldsForStandardBoard(const BoardSO& board) {
    LayOut(board, Kind::Standard);
}

void FieldsHolderController::SetFieldsForTwoDokuBoard(const BoardSO& board) {
    if (boardScrollRect != nullptr && boardScrollRect->scrollRect) {
        boardScrollRect->scrollRect->enabled = true;
    }
    isZoomActive = true;
    LayOut(board, Kind::TwoDoku);
}

void FieldsHolderController::SetFieldsForSquigglyBoard(const BoardSO& board) {
    LayOut(board, Kind::Squiggly);
}

void FieldsHolderController::Update() {
    ZoomV2();
    SettleAfterPinch();
}

void FieldsHolderController::ZoomV2() {
    if (!isZoomActive) {
        return;
    }
    platform::ScrollRect* scroll =
        boardScrollRect != nullptr ? boardScrollRect->scrollRect.get() : nullptr;
    const float wheel = platform::Input::mouseScrollDelta().y;
    Vec2 focus{0.0f, 0.0f};
    float change = 0.0f;
    if (platform::Input::touchCount() == 2) {
        const platform::Touch a = platform::Input::GetTouch(0);
        const platform::Touch b = platform::Input::GetTouch(1);
        const float previous =
            ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
        const float current = (a.position - b.position).Length();
        change = (current - previous) * zoomSpeedPinch;
        focus = (a.position + b.position) * 0.5f;
        contentFixed = false;
    }
    if (wheel != 0.0f) {
        focus = platform::Input::mousePosition();
        change = wheel * zoomSpeedMouseScrollWheel;
    }
    if (change == 0.0f) {
        if (scroll != nullptr) {
            scroll->horizontal = true;
            scroll->vertical = true;
        }
        return;
    }
    if (scroll != nullptr) {
        scroll->horizontal = false;
        scroll->vertical = false;
    }
    if (scaleTransform == nullptr) {
        return;
    }
    platform::RectTransform& content = scaleTransform->rect;
    const float k = std::clamp(content.localScale.x + change, zoomMin, zoomMax);
    const Vec2 size = scaleTransform->Size();
    if (parentTransform != nullptr) {
        const Vec2 parentSize = parentTransform->Size();
        const platform::Vec3 parentScale = parentTransform->rect.localScale;
        if (size.x * content.localScale.x > parentSize.x * parentScale.x &&
            size.y * content.localScale.y > parentSize.y * parentScale.y && size.x > 0 &&
            size.y > 0) {
            const Vec2 p = scaleTransform->LocalToWorld().Inverse().Apply(focus);
            const Vec2 pivot{std::clamp((p.x + content.pivot.x * size.x) / size.x, 0.0f, 1.0f),
                             std::clamp((p.y + content.pivot.y * size.y) / size.y, 0.0f, 1.0f)};
            RectTranformExtension::SetPivot(*scaleTransform, pivot);
        }
    }
    content.localScale = {k, k, gameObject()->rect.localScale.z};
    if (parentTransform != nullptr) {
        if (parentTransform->layoutGroup) {
            parentTransform->layoutGroup->padding.left = static_cast<float>(
                static_cast<int>(kLeftPaddingAtScaleZero - kLeftPaddingAtScaleZero * k));
        }
        ToggleFitter(parentTransform);
    }
}

void FieldsHolderController::SettleAfterPinch() {
    if (platform::Input::touchCount() != 0 || contentFixed) {
        return;
    }
    contentFixed = true;
    if (boardScrollRect != nullptr && boardScrollRect->scrollRect) {
        boardScrollRect->scrollRect->horizontal = true;
        boardScrollRect->scrollRect->vertical = true;
    }
    ToggleFitter(parentTransform);
}

FieldsHolderController* FieldsHolderController::CreateBoardHolder(GameObject& parent, Vec2 centre,
                                                                  float areaSize) {
    GameObject* view = parent.AddChild("BoardScrollView");
    view->rect.Place({0.5f, 0.5f}, {areaSize, areaSize}, centre);
    view->clipChildren = true;
    platform::ScrollRect& scroll = view->AddScrollRect();
    scroll.enabled = false;  // a two-grid layout switches scrolling on

    GameObject* content = view->AddChild("BoardContent");
    content->rect.Place({0.5f, 0.5f}, {areaSize, areaSize});
    platform::LayoutGroup& layout = content->AddLayoutGroup();
    layout.kind = platform::LayoutKind::Vertical;
    layout.childAlignment = {0.0f, 1.0f};
    platform::ContentSizeFitter& fitter = content->AddSizeFitter();
    fitter.horizontal = true;
    fitter.vertical = true;
    scroll.content = content;

    GameObject* holder = content->AddChild("FieldsHolder");
    holder->rect.Place({0.5f, 0.5f}, {areaSize, areaSize});
    auto* controller = holder->AddComponent<FieldsHolderController>();
    controller->boardMaxSize = areaSize;
    controller->boardScrollRect = view;
    controller->scaleTransform = holder;
    controller->parentTransform = content;
    return controller;
}
