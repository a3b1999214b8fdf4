#include <gtest/gtest.h>

#include "support/process_state.h"

#include <cmath>
#include <memory>
#include <string>

#include "board_layout/fields_holder_controller.h"
#include "board_layout/one_field_graphics_controller.h"
#include "board_layout/rect_tranform_extension.h"
#include "gameplay/field_controller.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "records/board_so.h"
#include "records/constants.h"

namespace {

using platform::GameObject;
using platform::Vec2;

// A board record of the given shape; the solution is not a Sudoku, the layout does not read it.
BoardSO Board(int size, int boxWidth, int boxHeight) {
    BoardSO board;
    board.width = board.height = size;
    board.boxWidth = boxWidth;
    board.boxHeight = boxHeight;
    board.numberOfDiffValues = size;
    board.numberOfActiveBlocks = size;
    for (int i = 0; i < size * size; ++i) {
        BoardField field;
        field.solvedValue = i % size + 1;
        board.listOfFields.push_back(field);
    }
    return board;
}

// Which thick pieces a cell shows, as "T B L R rb lb rt lt" letters in that order.
std::string Thick(const FieldsHolderController& holder, int index) {
    const FieldController* field = holder.LaidOutFields().at(static_cast<std::size_t>(index));
    auto* g = field->gameObject()->GetChild(0)->GetComponent<OneFieldGraphicsController>();
    std::string out;
    auto mark = [&](GameObject* piece, const char* name) {
        if (piece->activeSelf()) {
            out += out.empty() ? "" : " ";
            out += name;
        }
    };
    mark(g->upBorderThick, "T");
    mark(g->downBorderThick, "B");
    mark(g->leftBorderThick, "L");
    mark(g->rightBorderThick, "R");
    mark(g->rBottomBoxBorderThick, "rb");
    mark(g->lBottomBoxBorderThick, "lb");
    mark(g->rTopBoxBorderThick, "rt");
    mark(g->lTopBoxBorderThick, "lt");
    return out;
}

class BoardLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        scene_ = std::make_unique<platform::Scene>();
        GameObject* screen = scene_->CreateObject("GameplayScreen", scene_->root());
        screen->rect.Stretch();
        holder_ = FieldsHolderController::CreateBoardHolder(*screen, {0, 200}, 1000.0f);
    }
    void TearDown() override { platform::Input::Reset(); }

    std::unique_ptr<platform::Scene> scene_;
    FieldsHolderController* holder_ = nullptr;
};

TEST_F(BoardLayout, NineByNineBoxesAreOutlinedByBottomAndRightPieces) {
    holder_->SetFieldsForStandardBoard(Board(9, 3, 3));
    ASSERT_EQ(holder_->LaidOutFields().size(), 81u);
    auto at = [&](int r, int c) { return Thick(*holder_, c + r * 9); };
    EXPECT_EQ(at(2, 2), "B R rb");
    EXPECT_EQ(at(0, 0), "T L lt");
    EXPECT_EQ(at(4, 4), "");
    EXPECT_EQ(at(0, 8), "T R rt");
    EXPECT_EQ(at(8, 0), "B L lb");
    EXPECT_EQ(at(8, 8), "B R rb");
    EXPECT_EQ(at(3, 5), "R");
    EXPECT_EQ(at(5, 3), "B");
}

TEST_F(BoardLayout, SixBySixWithTwoRowBoxes) {
    holder_->SetFieldsForStandardBoard(Board(6, 3, 2));
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const std::string pieces = Thick(*holder_, c + r * 6);
            const bool bottom = r == 1 || r == 3 || r == 5;
            const bool right = c == 2 || c == 5;
            EXPECT_EQ(pieces.find('B') != std::string::npos, bottom) << r << "," << c;
            EXPECT_EQ(pieces.find('R') != std::string::npos, right) << r << "," << c;
        }
    }
}

TEST_F(BoardLayout, CellsNextToUnusedCellsGetTopAndLeftPieces) {
    BoardSO board = Board(6, 3, 2);
    board.listOfFields[2 + 0 * 6].fieldState = FieldState::NotUsed;  // above (1, 2)
    board.listOfFields[3 + 4 * 6].fieldState = FieldState::NotUsed;  // left of (4, 4)
    holder_->SetFieldsForStandardBoard(board);
    EXPECT_EQ(Thick(*holder_, 2 + 1 * 6), "T B R rb rt");
    EXPECT_EQ(Thick(*holder_, 4 + 4 * 6), "L");
    EXPECT_FALSE(holder_->LaidOutFields()[2]->gameObject()->activeSelf());
}

TEST_F(BoardLayout, CellsArePlacedRowByRowFromTheTopLeftAndSized) {
    holder_->SetFieldsForStandardBoard(Board(9, 3, 3));
    const float s = 1000.0f / 9.0f;
    for (int index : {0, 8, 40, 72, 80}) {
        const int r = index / 9;
        const int c = index % 9;
        GameObject* cell = platform::FindObject(FieldsHolderController::CellName(index));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell, holder_->LaidOutFields()[index]->gameObject());
        EXPECT_NEAR(cell->localPosition().x, s / 2 - 500 + s * c, 1e-3);
        EXPECT_NEAR(cell->localPosition().y, 500 - s / 2 - s * r, 1e-3);
        EXPECT_NEAR(cell->Size().x, s, 1e-3);
        EXPECT_EQ(holder_->LaidOutFields()[index]->xCoord, r);
        EXPECT_EQ(holder_->LaidOutFields()[index]->yCoord, c);
        const auto& notes = holder_->LaidOutFields()[index]->noteTexts;
        ASSERT_EQ(notes.size(), 9u);
        for (std::size_t k = 0; k < notes.size(); ++k) {
            // A shown note must show its value, not an empty label.
            ASSERT_TRUE(notes[k]->text);
            EXPECT_EQ(notes[k]->text->text, std::to_string(k + 1));
        }
    }
    // The pieces sit on the cell's edges, sized from the cell side.
    auto* g = holder_->LaidOutFields()[0]
                  ->gameObject()
                  ->GetChild(0)
                  ->GetComponent<OneFieldGraphicsController>();
    struct Piece {
        GameObject* piece;
        Vec2 size;
        Vec2 position;
    };
    const float t = g->borderThickness;
    const float T = g->thickBorderThickness;
    const float h = s / 2;
    const Piece pieces[] = {
        {g->mainField, {s, s}, {0, 0}},
        // Lines just inside the edge, so the next cell's square cannot cover half of them.
        {g->rightBorder, {t, s}, {h - t / 2, 0}},
        {g->rightBorderThick, {T, s}, {h - T / 2, 0}},
        {g->leftBorderThick, {T, s}, {-h + T / 2, 0}},
        {g->downBorder, {s, t}, {0, -h + t / 2}},
        {g->downBorderThick, {s, T}, {0, -h + T / 2}},
        {g->upBorderThick, {s, T}, {0, h - T / 2}},
        {g->boxBorder, {t, t}, {h - t / 2, -h + t / 2}},
        {g->rBottomBoxBorderThick, {T, T}, {h - T / 2, -h + T / 2}},
        {g->lBottomBoxBorderThick, {T, T}, {-h + T / 2, -h + T / 2}},
        {g->rTopBoxBorderThick, {T, T}, {h - T / 2, h - T / 2}},
        {g->lTopBoxBorderThick, {T, T}, {-h + T / 2, h - T / 2}},
    };
    for (const Piece& p : pieces) {
        EXPECT_NEAR(p.piece->Size().x, p.size.x, 1e-3) << p.piece->name;
        EXPECT_NEAR(p.piece->Size().y, p.size.y, 1e-3) << p.piece->name;
        EXPECT_NEAR(p.piece->localPosition().x, p.position.x, 1e-3) << p.piece->name;
        EXPECT_NEAR(p.piece->localPosition().y, p.position.y, 1e-3) << p.piece->name;
    }
    EXPECT_TRUE(g->rightBorder->activeSelf());
}

TEST_F(BoardLayout, ALaterLayoutOfAnotherShapeLeavesNothingBehind) {
    holder_->SetFieldsForStandardBoard(Board(9, 3, 3));
    holder_->SetFieldsForStandardBoard(Board(6, 3, 2));
    EXPECT_EQ(Thick(*holder_, 25), "");  // child 25 had a thick bottom on the 9x9 board
    EXPECT_EQ(holder_->LaidOutFields().size(), 36u);
    EXPECT_EQ(platform::FindObject("Field_36"), nullptr);  // the rest are hidden
    EXPECT_NE(platform::FindObject("Field_35"), nullptr);
    holder_->SetFieldsForStandardBoard(Board(9, 3, 3));
    EXPECT_NE(platform::FindObject("Field_80"), nullptr);
    EXPECT_EQ(Thick(*holder_, 2 + 2 * 9), "B R rb");
}

TEST_F(BoardLayout, JigsawRegionsAreOutlinedWhereTheRegionChanges) {
    BoardSO board = Board(4, 4, 4);
    board.isSquiggly = true;
    // Regions:  1 1 2 2
    //           1 1 2 2
    //           3 4 4 2   (region 2 is five cells, 4 is three, as a jigsaw may be)
    //           3 3 4 4
    const int regions[16] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 4, 4, 2, 3, 3, 4, 4};
    for (int i = 0; i < 16; ++i) {
        board.listOfFields[i].squigglyState = static_cast<SquigglyState>(regions[i]);
    }
    holder_->SetFieldsForSquigglyBoard(board);
    EXPECT_TRUE(platform::Log::Contains("deltaSize: 250"));
    EXPECT_EQ(Thick(*holder_, 0), "T L lt");
    EXPECT_EQ(Thick(*holder_, 1), "T R rt");
    EXPECT_EQ(Thick(*holder_, 5), "B R rb");
    EXPECT_EQ(Thick(*holder_, 9), "B");  // region 4 goes on to the right, region 3 below
    EXPECT_EQ(Thick(*holder_, 10), "R");
    EXPECT_EQ(Thick(*holder_, 8), "L R");  // region 3 continues below
    EXPECT_EQ(holder_->LaidOutFields()[0]->noteTexts.size(), 4u);
}

TEST_F(BoardLayout, TwoGridBoardsUseNineByNineCellsAndSwitchZoomOn) {
    BoardSO board = Board(15, 3, 3);
    board.numberOfDiffValues = 9;
    board.numberOfActiveBlocks = 17;
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c) {
            const bool inFirst = r < 9 && c < 9;
            const bool inSecond = r >= 6 && c >= 6;
            if (!inFirst && !inSecond) {
                board.listOfFields[c + r * 15].fieldState = FieldState::NotUsed;
                board.listOfFields[c + r * 15].solvedValue = 0;
            }
        }
    }
    EXPECT_FALSE(holder_->isZoomActive);
    holder_->SetFieldsForTwoDokuBoard(board);
    EXPECT_TRUE(holder_->isZoomActive);
    EXPECT_TRUE(holder_->boardScrollRect->scrollRect->enabled);
    const float s = 1000.0f / 9.0f;
    GameObject* last = holder_->LaidOutFields()[224]->gameObject();
    EXPECT_NEAR(last->localPosition().x, s / 2 - 500 + s * 14, 1e-2);
    EXPECT_NEAR(last->localPosition().y, 500 - s / 2 - s * 14, 1e-2);
    EXPECT_EQ(Thick(*holder_, 6 + 9 * 15), "L");  // below the first grid, unused to the left
    EXPECT_EQ(Thick(*holder_, 9 + 6 * 15), "T");  // right of the first grid, unused above
}

TEST_F(BoardLayout, ABoardWhoseSizesDoNotAddUpIsRefused) {
    holder_->SetFieldsForStandardBoard(Board(9, 3, 3));
    BoardSO broken = Board(9, 3, 3);
    broken.listOfFields.pop_back();
    BoardSO noBoxes = Board(9, 0, 3);
    holder_->SetFieldsForStandardBoard(broken);
    holder_->SetFieldsForStandardBoard(noBoxes);
    EXPECT_TRUE(platform::Log::Contains("do not add up", platform::LogLevel::Error));
    EXPECT_EQ(holder_->LaidOutFields().size(), 81u);
}

TEST_F(BoardLayout, SetPivotKeepsTheRectangleInPlace) {
    GameObject* object = scene_->CreateObject("Probe", scene_->root());
    object->rect.Place({0.3f, 0.6f}, {200, 100}, {40, -20});
    object->rect.localScale = {0.8f, 0.8f, 1};
    object->rect.rotation = 30.0f;
    const platform::RectF before = object->WorldBounds();
    RectTranformExtension::SetPivot(*object, {0.9f, 0.1f});
    const platform::RectF after = object->WorldBounds();
    EXPECT_EQ(object->rect.pivot, (Vec2{0.9f, 0.1f}));
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(after.width, before.width, 1e-3);
}

class Zoom : public BoardLayout {
protected:
    void Wheel(float amount, Vec2 at = {540, 960}) {
        platform::Input::SetMousePosition(at);
        platform::Input::AddScroll({0, amount});
        holder_->ZoomV2();
        platform::Input::EndFrame();
    }
    static void Pinch(float previous, float current) {
        platform::Touch a;
        a.fingerId = 0;
        a.position = {540 - current / 2, 900};
        a.deltaPosition = {-(current - previous) / 2, 0};
        platform::Touch b = a;
        b.fingerId = 1;
        b.position = {540 + current / 2, 900};
        b.deltaPosition = {(current - previous) / 2, 0};
        platform::Input::SetTouches({a, b});
    }
    float Scale() const { return holder_->scaleTransform->rect.localScale.x; }
    float Padding() const { return holder_->parentTransform->layoutGroup->padding.left; }
};

TEST_F(Zoom, NothingHappensUntilZoomIsOn) {
    Wheel(-3);
    Pinch(300, 100);
    holder_->ZoomV2();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(holder_->contentFixed);
}

TEST_F(Zoom, TheWheelScalesWithinItsBoundsAndPadsTheLeft) {
    holder_->isZoomActive = true;
    Wheel(-2);  // 1.0 - 0.1
    EXPECT_NEAR(Scale(), 0.9f, 1e-5);
    EXPECT_FALSE(holder_->boardScrollRect->scrollRect->horizontal);
    for (int i = 0; i < 20; ++i) {
        Wheel(-1);
    }
    EXPECT_FLOAT_EQ(Scale(), 0.6f);
    EXPECT_EQ(Padding(), 60.0f);
    for (int i = 0; i < 20; ++i) {
        Wheel(1);
    }
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Padding(), 0.0f);
    holder_->ZoomV2();  // no input: scrolling is allowed again
    EXPECT_TRUE(holder_->boardScrollRect->scrollRect->horizontal);
    EXPECT_TRUE(holder_->boardScrollRect->scrollRect->vertical);
}

TEST_F(Zoom, APinchZoomsByTheChangeInDistanceAndSettlesWhenReleased) {
    holder_->isZoomActive = true;
    Pinch(500, 300);  // 200 units closer: 1.0 - 0.2
    holder_->ZoomV2();
    EXPECT_NEAR(Scale(), 0.8f, 1e-5);
    EXPECT_FALSE(holder_->contentFixed);
    holder_->SettleAfterPinch();  // fingers still down
    EXPECT_FALSE(holder_->contentFixed);
    platform::Input::SetTouches({});
    holder_->SettleAfterPinch();
    EXPECT_TRUE(holder_->contentFixed);
    EXPECT_TRUE(holder_->boardScrollRect->scrollRect->horizontal);
}

TEST_F(Zoom, TheWheelWinsOverAPinchInTheSameFrameAndZoomsAroundTheMouse) {
    holder_->isZoomActive = true;
    // Make the content larger than its parent, so the zoom centres on the focus point.
    holder_->parentTransform->rect.localScale = {0.5f, 0.5f, 1};
    Pinch(500, 100);
    const Vec2 mouse{300, 1100};
    GameObject& content = *holder_->scaleTransform;
    // The content point under the mouse, from the content's lower-left corner.
    const Vec2 point = content.LocalToWorld().Inverse().Apply(mouse) - content.LocalRect().Min();
    Wheel(-1, mouse);
    EXPECT_NEAR(Scale(), 0.95f, 1e-5);
    // It stays under the mouse.
    const Vec2 after = content.LocalToWorld().Apply(point + content.LocalRect().Min());
    EXPECT_NEAR(after.x, mouse.x, 0.5f);
    EXPECT_NEAR(after.y, mouse.y, 0.5f);
    EXPECT_FALSE(holder_->contentFixed);  // the pinch still counts as a pinch
}

}  // namespace
