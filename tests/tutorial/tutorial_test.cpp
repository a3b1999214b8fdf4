#include "tutorial_scene.h"

#include <algorithm>
#include <utility>

namespace tutorial_test {
namespace {

using platform::KeyCode;

bool SameUnit(int a, int b) {
    const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
    return ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3);
}

TEST_F(TutorialScene, TheFirstGameWalksThroughTheThreePhasesAndGoesOnAsAnOrdinaryGame) {
    ASSERT_TRUE(Constants::tutorial_active) << "never finished: due at the start";
    NewGame();
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Gameplay);

    // The header gives the tutorial the player's attention.
    EXPECT_FALSE(Shown("HUD_Timer"));
    EXPECT_FALSE(Shown("HUD_Hearts"));
    EXPECT_FALSE(Shown("HUD_Pause"));
    EXPECT_TRUE(Shown("HUD_SkipTutorial"));

    // Phase 1: three screens; the second drops the panel, the third uncovers one cell's
    // row, column and box and selects the cell.
    EXPECT_TRUE(Shown("TutorialScreen_0"));
    const float frameY = Object("Tutorial_Frame")->WorldCenter().y;
    Tap("Tutorial_Main_Tap");
    EXPECT_TRUE(Shown("TutorialScreen_1"));
    EXPECT_FALSE(Shown("TutorialScreen_0"));
    EXPECT_NEAR(frameY - Object("Tutorial_Frame")->WorldCenter().y, 353.0f, 1.0f);
    Tap("Tutorial_Main_Tap");
    EXPECT_TRUE(Shown("TutorialScreen_2"));
    const int cell = FirstFree();
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(Masked(i), !SameUnit(i, cell)) << i;
    }
    EXPECT_EQ(Cell(cell)->GetFieldColorState(), FieldColorState::Selected);

    // Phase 2: only the free cell uncovered, only its number pressable.
    Tap("Tutorial_Main_Tap");
    EXPECT_FALSE(Constants::tutorial_active);
    EXPECT_TRUE(Constants::interactive_tutorial);
    EXPECT_FALSE(Shown("Tutorial_Main"));
    EXPECT_TRUE(Shown("Tutorial_Interactive"));
    EXPECT_TRUE(Shown("Tutorial_Bubble_1"));
    EXPECT_TRUE(Shown("Tutorial_Pointer_" + std::to_string(cell)));
    EXPECT_EQ(tutorial().empty_field, cell);
    const int right = SolutionAt(cell);
    EXPECT_EQ(tutorial().empty_field_right_value, right - 1);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(Masked(i), i != cell) << i;
    }
    for (int v = 1; v <= 9; ++v) {
        EXPECT_EQ(Pressable(v), v == right) << v;
        EXPECT_EQ(Shade(v), std::to_string(v == right ? 0.0f : 0.156f)) << v;
    }
    Tap("Tutorial_Interactive_Tap");
    EXPECT_TRUE(Shown("Tutorial_Hand_" + std::to_string(right)));
    EXPECT_TRUE(Shown("Tutorial_Bubble_2"));
    EXPECT_FALSE(Shown("Tutorial_Bubble_1"));
    EXPECT_EQ(board().selectedFieldPosition, cell);
    const int scoreBefore = Constants::currentScore;
    ASSERT_NE(Tap("Tutorial_Hand_" + std::to_string(right) + "_Press"), nullptr);
    EXPECT_EQ(Cell(cell)->enteredValue, right);
    EXPECT_GT(Constants::currentScore, scoreBefore) << "the entry scores like any other";

    // Phase 3: the feature screens; the fourth hides the pad until the end.
    EXPECT_FALSE(Shown("Tutorial_Interactive"));
    EXPECT_TRUE(Shown("TutorialFeature_0"));
    for (int v = 1; v <= 9; ++v) {
        EXPECT_TRUE(Pressable(v)) << v;
    }
    Tap("Tutorial_Features_Tap");
    EXPECT_TRUE(Shown("TutorialFeature_1"));
    Tap("Tutorial_Features_Tap");
    EXPECT_TRUE(Shown("TutorialFeature_2"));
    EXPECT_FLOAT_EQ(PadAlpha(), 1.0f);
    Tap("Tutorial_Features_Tap");
    EXPECT_TRUE(Shown("TutorialFeature_3"));
    EXPECT_FLOAT_EQ(PadAlpha(), 0.0f);
    Tap("Tutorial_Features_Tap");

    EXPECT_EQ(PlayerPrefs::GetString(TutorialController::kFinishedKey), "finished");
    ExpectOrdinaryGame();
    EXPECT_EQ(tutorial().tutorial_counter, 0);
    EXPECT_EQ(tutorial().tutorial_counter_pt2, 0);
    EXPECT_FALSE(tutorial().unlockOneField);

    // The puzzle goes on: the keys enter numbers again, and the save keeps the tutorial's entry.
    int next = -1;
    for (int i = cell + 1; i < 81 && next < 0; ++i) {
        if (!GivenAt(i)) {
            next = i;
        }
    }
    Tap("Field_" + std::to_string(next));
    Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + SolutionAt(next)));
    EXPECT_EQ(Cell(next)->enteredValue, SolutionAt(next));
    flow().QuitCurrentGame();
    driver().Seconds(1.0f);
    ContinueGame();
    EXPECT_FALSE(tutorial().IsShowingOnBoard()) << "finished: not shown again";
    EXPECT_EQ(Cell(cell)->enteredValue, right);
    EXPECT_EQ(Cell(next)->enteredValue, SolutionAt(next));
}

TEST_F(TutorialScene, InTheInteractiveStepOnlyTheRightNumberActs) {
    NewGame();
    ThroughExplanations();
    const int cell = FirstFree();
    const int right = SolutionAt(cell);
    const int wrong = right == 9 ? 1 : right + 1;

    // Taps elsewhere only move the step on; another cell or a wrong number never enters.
    Tap("Field_" + std::to_string(cell + 1));
    Tap("NumberButton_" + std::to_string(wrong));
    EXPECT_EQ(board().selectedFieldPosition, cell) << "the tap went to bubble 1";
    EXPECT_TRUE(Shown("Tutorial_Bubble_2"));
    for (const std::string& name :
         {"Field_" + std::to_string(cell + 2), "NumberButton_" + std::to_string(wrong),
          std::string("Booster_Erase_Face"), std::string("Booster_Hint_Face")}) {
        Tap(name);
    }
    EXPECT_EQ(Cell(cell)->enteredValue, 0);
    EXPECT_EQ(board().selectedFieldPosition, cell);
    EXPECT_FALSE(board().notesEnabled);
    EXPECT_TRUE(Shown("Tutorial_Bubble_2"));

    // Keys: nothing that changes the board, the selection or the pad, but the right digit.
    for (KeyCode key :
         {KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::N, KeyCode::H, KeyCode::Backspace,
          KeyCode::Delete, static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + wrong)}) {
        Key(key);
    }
    platform::Input::PressKey(KeyCode::LeftControl);
    Key(KeyCode::Z);
    platform::Input::ReleaseKey(KeyCode::LeftControl);
    // Shift+digit writes a note elsewhere; here not even the right digit's.
    platform::Input::PressKey(KeyCode::LeftShift);
    Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + right));
    platform::Input::ReleaseKey(KeyCode::LeftShift);
    EXPECT_FALSE(Cell(cell)->IsNoteShown(right - 1));
    EXPECT_EQ(board().selectedFieldPosition, cell);
    EXPECT_FALSE(board().notesEnabled);
    for (int i = 0; i < 81; ++i) {
        if (!GivenAt(i)) {
            EXPECT_EQ(Cell(i)->enteredValue, 0) << i;
        }
    }
    Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + right));
    EXPECT_EQ(Cell(cell)->enteredValue, right);
    EXPECT_TRUE(Shown("TutorialFeature_0"));
}

TEST_F(TutorialScene, ExplanationAndFeatureScreensTakeEnterAndSpaceAndNoBoardKeys) {
    NewGame();
    Key(KeyCode::Alpha5);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(board().selectedFieldPosition, -1);
    Key(KeyCode::Return);
    EXPECT_TRUE(Shown("TutorialScreen_1"));
    Key(KeyCode::Space);
    Key(KeyCode::Return);
    EXPECT_TRUE(Shown("Tutorial_Bubble_1"));
    // Bubble 1 goes on with Enter; bubble 2 waits for the number itself.
    Key(KeyCode::Return);
    EXPECT_TRUE(Shown("Tutorial_Bubble_2"));
    Key(KeyCode::Return);
    EXPECT_TRUE(Shown("Tutorial_Bubble_2"));
    Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + SolutionAt(FirstFree())));
    EXPECT_TRUE(Shown("TutorialFeature_0"));
    const int entered = Cell(FirstFree())->enteredValue;
    Key(KeyCode::Backspace);
    Key(KeyCode::N);
    EXPECT_EQ(Cell(FirstFree())->enteredValue, entered);
    EXPECT_FALSE(board().notesEnabled);
    for (int i = 0; i < 4; ++i) {
        Key(KeyCode::Space);
    }
    ExpectOrdinaryGame();
}

TEST_F(TutorialScene, PauseAndResumeKeepTheTutorialWhereItWas) {
    NewGame();
    ThroughExplanations();
    Tap("Tutorial_Interactive_Tap");
    // P follows the hidden pause button; Escape keeps its meaning and pauses.
    driver().Key(KeyCode::P);
    driver().Seconds(1.0f);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    driver().Key(KeyCode::Escape);
    driver().Seconds(1.0f);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Pause);
    EXPECT_FALSE(Shown("Tutorial_Interactive")) << "hidden with the board";
    flow().ActivateScreen(ScreenNumber::Gameplay);
    driver().Seconds(1.0f);
    EXPECT_TRUE(Shown("Tutorial_Bubble_2"));
    EXPECT_TRUE(Masked(FirstFree() + 1));
    EXPECT_FALSE(Pressable(SolutionAt(FirstFree()) == 1 ? 2 : 1));
    EXPECT_TRUE(Constants::interactive_tutorial);
}

// Another layout moves and shrinks the board and moves the pad (the wide window puts the board
// left and the pad right): the panels, the ring and the hand follow what they explain, and the
// canvas around them still takes no press.
TEST_F(TutorialScene, PanelsFollowTheBoardAndThePadWhereverTheLayoutPutsThem) {
    NewGame();
    ThroughExplanations();
    platform::GameObject* boardLayer = Object("BoardLayer");
    boardLayer->rect.anchoredPosition = {-300.0f, 120.0f};
    boardLayer->rect.localScale = {0.7f, 0.7f, 1.0f};
    platform::GameObject* pad = Object("NumberPad");
    pad->rect.anchoredPosition += platform::Vec2{150.0f, 500.0f};
    driver().Frames(3);
    auto same = [](platform::RectF a, platform::RectF b) {
        return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f &&
               std::abs(a.width - b.width) < 0.5f && std::abs(a.height - b.height) < 0.5f;
    };
    EXPECT_TRUE(
        same(Object("Tutorial_BubbleArea")->WorldBounds(), Object("BoardFrame")->WorldBounds()));
    const int cell = FirstFree();
    const platform::RectF ring = Object("Tutorial_Pointer_" + std::to_string(cell))->WorldBounds();
    EXPECT_TRUE(ring.Contains(Object("Field_" + std::to_string(cell))->WorldCenter()));
    Tap("Tutorial_Interactive_Tap");
    const std::string hand = "Tutorial_Hand_" + std::to_string(SolutionAt(cell));
    EXPECT_TRUE(same(Object(hand)->WorldBounds(),
                     board()
                         .numberSelections[static_cast<size_t>(SolutionAt(cell) - 1)]
                         ->gameObject()
                         ->WorldBounds()));
    // The panels lie in the board's layer, but what stands over the pad and the header is
    // drawn at their scale: the glow as big as over an upright board, Skip as big as its slot.
    EXPECT_NEAR(Object(hand + "_Glow")->WorldBounds().width, 118.0f, 0.5f);
    EXPECT_TRUE(same(Object("HUD_SkipTutorialButton")->WorldBounds(),
                     Object("HUD_SkipTutorialSlot")->WorldBounds()));
    EXPECT_NEAR(Object("HUD_SkipTutorial")->LocalToWorld().ApplyVector({1.0f, 0.0f}).Length(), 1.0f,
                1e-3f);
    for (const char* booster : {"Booster_Hint_Face", "Booster_Erase_Face", "Booster_Undo_Face"}) {
        Tap(booster);
    }
    EXPECT_EQ(Cell(cell)->enteredValue, 0);
    EXPECT_TRUE(Shown("Tutorial_Bubble_2"));
    ASSERT_NE(Tap(hand + "_Press"), nullptr);
    EXPECT_EQ(Cell(cell)->enteredValue, SolutionAt(cell));
}

// In every window shape the panel being shown stays on the canvas: the wide layout makes the
// board as tall as the window, and the board screen's panel, dropped below the board's middle,
// must not fall off its bottom edge (a very wide window leaves the least room under the board).
TEST_F(TutorialScene, EveryPanelStaysOnTheCanvasInEveryWindowShape) {
    struct Case {
        const char* window;
        platform::Vec2 canvas;
    };
    const Case cases[] = {
        {"phone, 540 x 960", {1080.0f, 1920.0f}},
        {"16:9, 1920 x 1080", {3413.0f, 1920.0f}},
        {"21:9, 2560 x 1080", {4551.0f, 1920.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        PlayerPrefs::DeleteAll();
        Relaunch();
        scene_->SetCanvasSize(c.canvas);
        NewGame();
        std::vector<std::string> panels;
        for (int i = 0; i < 3; ++i) {
            panels.push_back("TutorialScreen_" + std::to_string(i) + "_Panel");
        }
        panels.push_back("Tutorial_Bubble_1");
        panels.push_back("Tutorial_Bubble_2");
        for (int i = 0; i < 4; ++i) {
            panels.push_back("TutorialFeature_" + std::to_string(i) + "_Panel");
        }
        auto next = [&](int step) {
            if (step < 3) {
                Tap("Tutorial_Main_Tap");
            } else if (step == 3) {
                Tap("Tutorial_Interactive_Tap");
            } else if (step == 4) {
                Tap("Tutorial_Hand_" + std::to_string(SolutionAt(FirstFree())) + "_Press");
            } else {
                Tap("Tutorial_Features_Tap");
            }
            driver().Seconds(0.5f);
        };
        int seen = 0;
        for (int step = 0; step < 9; ++step) {
            for (const std::string& name : panels) {
                if (!Shown(name)) {
                    continue;
                }
                ++seen;
                const platform::RectF r = Object(name)->WorldBounds();
                EXPECT_GE(r.y, 0.0f) << name;
                EXPECT_LE(r.y + r.height, c.canvas.y) << name;
                EXPECT_GE(r.x, 0.0f) << name;
                EXPECT_LE(r.x + r.width, c.canvas.x) << name;
            }
            next(step);
        }
        EXPECT_EQ(seen, 9) << "each panel shown once";
        EXPECT_FALSE(tutorial().IsShowingOnBoard());
    }
}

// The explanation panels leave the booster row alone: each booster is covered whole by the
// bubble or not at all (half-covered icons and badges read as a fault), in every window shape.
TEST_F(TutorialScene, ExplanationBubblesCoverNoBoosterInPart) {
    const std::pair<const char*, platform::Vec2> windows[] = {
        {"phone, 540 x 960", {1080.0f, 1920.0f}},
        {"tall phone, 1080 x 2400", {1080.0f, 2400.0f}},
        {"16:9, 1920 x 1080", {3413.0f, 1920.0f}},
    };
    const char* boosters[] = {"Booster_Undo_Face", "Booster_Erase_Face", "Booster_Notes_Off_Face",
                              "Booster_Hint_Face", "Booster_Solution_Face"};
    for (const auto& [window, canvas] : windows) {
        SCOPED_TRACE(window);
        PlayerPrefs::DeleteAll();
        Relaunch();
        scene_->SetCanvasSize(canvas);
        NewGame();
        for (int screen = 0; screen < 3; ++screen) {
            SCOPED_TRACE("explanation screen " + std::to_string(screen));
            driver().Seconds(0.5f);
            const std::string bubble = "TutorialScreen_" + std::to_string(screen) + "_Panel_Bubble";
            ASSERT_TRUE(Shown(bubble));
            const platform::RectF b = Object(bubble)->WorldBounds();
            for (const char* booster : boosters) {
                const platform::RectF f = Object(booster)->WorldBounds();
                const float w = std::min(b.x + b.width, f.x + f.width) - std::max(b.x, f.x);
                const float h = std::min(b.y + b.height, f.y + f.height) - std::max(b.y, f.y);
                const bool overlaps = w > 0.5f && h > 0.5f;
                const bool whole = w >= f.width - 0.5f && h >= f.height - 0.5f;
                EXPECT_TRUE(!overlaps || whole) << booster << " is partly under the bubble";
            }
            Tap("Tutorial_Main_Tap");
        }
    }
}

// Skip from each phase ends the tutorial for good and leaves an ordinary game.
TEST_F(TutorialScene, SkipEndsTheTutorialFromEveryPhase) {
    struct Case {
        const char* phase;
        int explanationTaps;
        bool handShown;
        bool throughStep;
    };
    const Case cases[] = {
        {"first explanation screen", 0, false, false},
        {"row, column and box screen", 2, false, false},
        {"interactive step, bubble 1", 3, false, false},
        {"interactive step, the hand", 3, true, false},
        {"feature screens", 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        PlayerPrefs::DeleteAll();
        Relaunch();
        NewGame();
        for (int i = 0; i < c.explanationTaps; ++i) {
            Tap("Tutorial_Main_Tap");
        }
        if (c.handShown) {
            Tap("Tutorial_Interactive_Tap");
        }
        if (c.throughStep) {
            Tap("Tutorial_Hand_" + std::to_string(SolutionAt(FirstFree())) + "_Press");
            Tap("Tutorial_Features_Tap");
        }
        ASSERT_NE(Tap("HUD_SkipTutorialButton"), nullptr);
        EXPECT_EQ(PlayerPrefs::GetString(TutorialController::kFinishedKey), "finished");
        ExpectOrdinaryGame();
        EXPECT_FALSE(Object("Tutorial_Frame")->rect.anchoredPosition.y < 0.0f);

        // The next game starts without it.
        NewGame();
        EXPECT_FALSE(tutorial().IsShowingOnBoard());
        ExpectOrdinaryGame();
    }
}

TEST_F(TutorialScene, ReplayFromTheSettingsAsksBeforeReplacingTheSavedGame) {
    NewGame();
    Tap("HUD_SkipTutorialButton");
    Tap("Field_" + std::to_string(FirstFree()));
    Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + SolutionAt(FirstFree())));
    ASSERT_TRUE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
    flow().QuitCurrentGame();
    driver().Seconds(1.0f);
    flow().ActivateScreen(ScreenNumber::Settings);
    driver().Seconds(1.0f);

    // A saved game: the question first, and Cancel keeps everything.
    ASSERT_TRUE(Click("FullScreen_16_Settings_Content_ReplayTutorial"));
    driver().Seconds(1.0f);
    EXPECT_TRUE(flow().dialogActive);
    EXPECT_TRUE(Shown("Dialog_15_ReplayTutorial"));
    EXPECT_FALSE(Constants::interactive_tutorial);
    Tap("Dialog_15_ReplayTutorial_Content_CancelButton");
    driver().Seconds(1.0f);
    EXPECT_FALSE(flow().dialogActive);
    EXPECT_TRUE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
    EXPECT_EQ(flow().currentScreen, ScreenNumber::Settings);

    // Replay: a new game straight into the interactive step.
    Click("FullScreen_16_Settings_Content_ReplayTutorial");
    driver().Seconds(1.0f);
    Tap("Dialog_15_ReplayTutorial_Content_ConfirmButton");
    driver().Seconds(3.0f);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_FALSE(Shown("Tutorial_Main")) << "the explanation screens are not replayed";
    EXPECT_TRUE(Shown("Tutorial_Bubble_1"));
    EXPECT_TRUE(Shown("HUD_SkipTutorial"));
    EXPECT_EQ(Cell(FirstFree())->enteredValue, 0) << "a new game, not the saved one";

    // A second replay while this one runs is ignored.
    tutorial().ReplayFromSettings();
    driver().Seconds(1.0f);
    EXPECT_FALSE(flow().dialogActive);
    EXPECT_TRUE(Shown("Tutorial_Bubble_1"));

    ThroughInteractiveStep();
    ThroughFeatures();
    ExpectOrdinaryGame();
    EXPECT_EQ(PlayerPrefs::GetString(TutorialController::kFinishedKey), "finished");
}

TEST_F(TutorialScene, ReplayWithoutASavedGameStartsAtOnce) {
    PlayerPrefs::SetString(TutorialController::kFinishedKey, "finished");
    Relaunch();
    ASSERT_FALSE(Constants::tutorial_active);
    ASSERT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));
    tutorial().ReplayFromSettings();
    driver().Seconds(3.0f);
    EXPECT_FALSE(flow().dialogActive);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_TRUE(Shown("Tutorial_Bubble_1"));
}

// Due for the first game is not running: a replay before any game starts at the number step.
TEST_F(TutorialScene, AReplayBeforeTheFirstGameStartsAtTheNumberStep) {
    ASSERT_TRUE(Constants::tutorial_active);
    tutorial().ReplayFromSettings();
    driver().Seconds(3.0f);
    ASSERT_EQ(flow().currentScreen, ScreenNumber::Gameplay);
    EXPECT_FALSE(Shown("Tutorial_Main"));
    EXPECT_TRUE(Shown("Tutorial_Bubble_1"));
    ThroughInteractiveStep();
    ThroughFeatures();
    ExpectOrdinaryGame();
    EXPECT_EQ(PlayerPrefs::GetString(TutorialController::kFinishedKey), "finished");
}

// Leaving or losing the app half way never leaves a dimmed board that ignores input.
TEST_F(TutorialScene, LeavingHalfWayStartsTheTutorialAgainOnTheNextBoard) {
    NewGame();
    ThroughExplanations();
    Tap("Tutorial_Interactive_Tap");
    flow().QuitCurrentGame();
    driver().Seconds(1.0f);
    EXPECT_TRUE(Constants::tutorial_active) << "never finished: again from its start";
    EXPECT_FALSE(Constants::interactive_tutorial);

    ContinueGame();
    EXPECT_TRUE(Shown("TutorialScreen_0"));
    EXPECT_FALSE(Shown("Tutorial_Interactive"));
    ThroughExplanations();
    EXPECT_EQ(tutorial().empty_field, FirstFree());
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(Masked(i), i != FirstFree()) << i;
    }
    ThroughInteractiveStep();
    EXPECT_EQ(Cell(FirstFree())->enteredValue, SolutionAt(FirstFree()));
}

TEST_F(TutorialScene, AKilledAppStartsAgainAsTheStoredKeySays) {
    NewGame();
    ThroughExplanations();
    ThroughInteractiveStep();
    // Killed on the feature screens: never finished, the entry saved.
    Relaunch();
    EXPECT_TRUE(Constants::tutorial_active);
    EXPECT_FALSE(Constants::interactive_tutorial);
    ContinueGame();
    EXPECT_EQ(Cell(FirstFree())->enteredValue, SolutionAt(FirstFree()));
    EXPECT_TRUE(Shown("TutorialScreen_0"));
    Tap("HUD_SkipTutorialButton");

    // Skipped, then killed: the game without it.
    Relaunch();
    EXPECT_FALSE(Constants::tutorial_active);
    ContinueGame();
    ExpectOrdinaryGame();
}

TEST_F(TutorialScene, AReplayLeftHalfWayEndsAndTheNextGameHasNoTutorial) {
    PlayerPrefs::SetString(TutorialController::kFinishedKey, "finished");
    Relaunch();
    tutorial().ReplayFromSettings();
    driver().Seconds(3.0f);
    ASSERT_TRUE(Shown("Tutorial_Bubble_1"));
    flow().QuitCurrentGame();
    driver().Seconds(1.0f);
    EXPECT_FALSE(Constants::interactive_tutorial);
    NewGame();
    ExpectOrdinaryGame();
}

TEST_F(TutorialScene, ABoardWithNoFreeCellPassesOverTheNumberStep) {
    // A board that comes back full (stored data the pad could not have made, or a finished
    // game restored) while the tutorial is due.
    NewGame();
    ASSERT_TRUE(Shown("TutorialScreen_0"));
    for (int i = 0; i < 81; ++i) {
        Cell(i)->SolveBoardUsingSolutionBooster();
    }
    platform::Log::Clear();
    ThroughExplanations();
    EXPECT_TRUE(platform::Log::Contains("no free cell")) << "passed over, logged";
    EXPECT_FALSE(Shown("Tutorial_Interactive"));
    EXPECT_TRUE(Shown("TutorialFeature_0"));
    for (int v = 1; v <= 9; ++v) {
        EXPECT_TRUE(Pressable(v)) << "no lock on the pad: " << v;
    }
    ThroughFeatures();
    ExpectOrdinaryGame();
}

}  // namespace
}  // namespace tutorial_test
