/*
 * Drives a long-click button through simulated presses, holds and releases, and checks when its
 * event is raised, what the multiple-entries flag holds at that moment and how the focus visuals
 * follow. The fixture builds a board, a button with a face and a fill ring, and a subscriber that
 * records the flag for each event. A test sets the solving mode, presses, lets frames pass and
 * releases. In number-first mode a hold goes through a focus delay and then a filling ring before
 * it raises, otherwise the release alone raises.
 */
#include "widgets/long_click_button.h"

#include <vector>

#include "gameplay/type_of_solving.h"
#include "widget_test_state.h"

namespace {

class LongClickButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        // The base set-up sets BoardManager::instance to null, so it has to run before the board
        // is published below.
        WidgetTest::SetUp();
        boardObject = scene.CreateObject("Board");
        boardObject->SetActive(false);  // a board controller without a game
        board = boardObject->AddComponent<BoardManager>();
        BoardManager::instance = board;

        button = Box("PadButton");
        face = Box("PadButton_Face", button);
        fill = Box("PadButton_Fill", button);
        fill->image->fillMethod = platform::FillMethod::Radial360;
        // Fill and face cover the button's whole box, so neither takes the pointer hits meant for
        // the button.
        fill->image->raycastTarget = false;
        face->image->raycastTarget = false;
        fill->SetActive(false);
        longClick = button->AddComponent<LongClickButton>();
        // The timings below rest on this value: the focus comes at 0.5 s and the ring is full 0.4
        // s later, at 0.9 s.
        longClick->requiredHoldTime = 0.4f;
        longClick->fillImage = fill;
        // The flag is read inside the callback, so a later change to it cannot alter what a test
        // sees.
        longClick->onLongClick.Subscribe(
            [this] { events.push_back(Constants::enableMultipleEntries); });
        driver.Frames(1);
    }

    void Mode(TypeOfSolving mode) { board->typeOfSolving = mode; }

    platform::GameObject* boardObject = nullptr;
    BoardManager* board = nullptr;
    platform::GameObject* button = nullptr;
    platform::GameObject* face = nullptr;
    platform::GameObject* fill = nullptr;
    LongClickButton* longClick = nullptr;
    std::vector<bool> events;  // enableMultipleEntries at each event
};

// Both flags start as true so that their reset by the press shows. Five frames are about 0.08 s,
// far short of the 0.5 s focus delay.
TEST_F(LongClickButtonTest, ShortTapInNumberFirstModeRaisesOnceOnRelease) {
    Mode(TypeOfSolving::NumberFirst);
    Constants::focusedOnNumber = true;
    Constants::enableMultipleEntries = true;
    driver.Press("PadButton");
    EXPECT_TRUE(longClick->pointerDown);
    EXPECT_FALSE(Constants::focusedOnNumber);
    EXPECT_FALSE(Constants::enableMultipleEntries);
    EXPECT_TRUE(platform::Log::Contains("focus - False False"));
    driver.Frames(5);
    EXPECT_TRUE(events.empty());
    driver.Release("PadButton");
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_FALSE(longClick->pointerDown);
}

TEST_F(LongClickButtonTest, HoldShorterThanFocusPlusHoldTimeCountsAsATap) {
    Mode(TypeOfSolving::NumberFirst);
    driver.Press("PadButton");
    driver.Seconds(0.7f);  // focus built at 0.5 s, 0.2 s of the 0.4 s filled
    EXPECT_TRUE(longClick->enableFocus);
    EXPECT_TRUE(fill->activeSelf());
    // The fill is 0.2 / 0.4 = 0.5. One frame adds about 0.04, which the tolerance covers.
    EXPECT_NEAR(fill->image->fillAmount, 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(face->rect.localScale.x, LongClickButton::kFocusedScale);
    EXPECT_TRUE(events.empty());
    driver.Release("PadButton");
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(face->rect.localScale.x, 1.0f);
    EXPECT_FALSE(fill->activeSelf());
    EXPECT_FLOAT_EQ(fill->image->fillAmount, 0.0f);
}

// The checks fall on both sides of 0.9 s, at 0.85 s and 0.95 s. The hold ends pointerDown by
// itself, yet the release still raises a second event with the flag still set.
TEST_F(LongClickButtonTest, LongHoldRaisesDuringTheHoldWithMultipleEntriesAndAgainOnRelease) {
    Mode(TypeOfSolving::NumberFirst);
    driver.Press("PadButton");
    driver.Seconds(0.85f);
    EXPECT_TRUE(events.empty());
    driver.Seconds(0.1f);  // past 0.5 + 0.4
    ASSERT_EQ(events, std::vector<bool>{true});
    EXPECT_FALSE(longClick->pointerDown);
    EXPECT_FLOAT_EQ(longClick->pointerDownTimer, 0.0f);
    // Grown face and an empty ring until the release.
    driver.Seconds(0.5f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(face->rect.localScale.x, LongClickButton::kFocusedScale);
    EXPECT_TRUE(fill->activeSelf());
    EXPECT_FLOAT_EQ(fill->image->fillAmount, 0.0f);
    driver.Release("PadButton");
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
    EXPECT_FLOAT_EQ(face->rect.localScale.x, 1.0f);
    EXPECT_FALSE(fill->activeSelf());
}

// Two seconds is more than twice the 0.9 s that would raise the event in number-first mode, so the
// silence until release comes from the mode.
TEST_F(LongClickButtonTest, CellFirstModeRaisesOnReleaseOnlyWithoutFocus) {
    Mode(TypeOfSolving::FieldFirst);
    Constants::focusedOnNumber = true;
    driver.Press("PadButton");
    driver.Seconds(2.0f);
    EXPECT_FALSE(longClick->pointerDown);
    EXPECT_FALSE(longClick->enableFocus);
    EXPECT_TRUE(Constants::focusedOnNumber);  // untouched outside number-first mode
    EXPECT_FALSE(fill->activeSelf());
    EXPECT_FLOAT_EQ(face->rect.localScale.x, 1.0f);
    EXPECT_TRUE(events.empty());
    driver.Release("PadButton");
    EXPECT_EQ(events, std::vector<bool>{false});
}

TEST_F(LongClickButtonTest, NoBoardMeansCellFirstBehaviour) {
    BoardManager::instance = nullptr;
    driver.Press("PadButton");
    driver.Seconds(1.5f);
    EXPECT_TRUE(events.empty());
    driver.Release("PadButton");
    EXPECT_EQ(events.size(), 1u);
}

// At 0.7 s the ring is half full. If the hold survived the hiding, the extra second would carry it
// past 0.9 s and raise an event.
TEST_F(LongClickButtonTest, HidingMidHoldDropsTheFocus) {
    Mode(TypeOfSolving::NumberFirst);
    driver.Press("PadButton");
    driver.Seconds(0.7f);
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(longClick->pointerDown);
    EXPECT_FALSE(longClick->enableFocus);
    EXPECT_FLOAT_EQ(face->rect.localScale.x, 1.0f);
    driver.Seconds(1.0f);
    EXPECT_TRUE(events.empty());
    // Showing the button again must not add a second handler, or one press would be handled twice.
    EXPECT_EQ(button->pointer->onDown.size(), 1u);
}

}  // namespace
