#include "scene/tutorial_overlay_builder.h"

#include <functional>
#include <string>
#include <vector>

#include "gameplay/board_manager.h"
#include "gameplay/gameplay_hud.h"
#include "gameplay/number_selection.h"
#include "localization/interface_text_id.h"
#include "navigation/dialog_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "scene/gameplay_screen_builder.h"
#include "scene/ui_kit.h"
#include "themes/theme_color_type.h"
#include "tutorial/tutorial_controller.h"
#include "widgets/follow_rect.h"
#include "widgets/keep_on_canvas.h"
#include "widgets/mascot_builder.h"
#include "widgets/pointing_hand.h"
#include "widgets/skeleton_graphic.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = UiKit;
using Role = ThemeColorType;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kPanelHeight = 330.0f;
constexpr float kPanelMargin = 10.0f;
constexpr float kMascotWidth = 220.0f;
constexpr float kBubbleHeight = 300.0f;
constexpr int kCells = 81;
constexpr float kEverywhere = 8000.0f;  // wider and taller than any canvas

GameObject* Stretched(GameObject* parent, const std::string& name) {
    return K::Object(parent, name, true);
}

// An object kept over `target` (or, while it does not exist yet, over the first object named
// `targetName` under `searchRoot`).
GameObject* Follower(GameObject* parent, const std::string& name, GameObject* target,
                     float padding = 0.0f, GameObject* searchRoot = nullptr,
                     const std::string& targetName = {}) {
    GameObject* object = K::Object(parent, name);
    auto* follow = object->AddComponent<FollowRect>();
    follow->target = target;
    follow->searchRoot = searchRoot;
    follow->targetName = targetName;
    follow->padding = padding;
    return object;
}

// A see-through press target over its whole parent.
GameObject* TapArea(GameObject* parent, const std::string& name, std::function<void()> onClick) {
    GameObject* area = Stretched(parent, name);
    platform::Image& image = area->AddImage();
    image.color = Color::Clear();
    image.raycastTarget = true;
    platform::PointerHandlers& pointer = area->AddPointerHandlers();
    if (onClick) {
        pointer.onClick.Subscribe(
            [call = std::move(onClick)](const platform::PointerEventData&) { call(); });
    }
    return area;
}

// A see-through press target over the whole canvas, whatever rectangle its parent has (the
// board's layer may move and shrink with the layout): nothing of the game under a tutorial
// panel takes a press.
GameObject* ScreenTapArea(GameObject* parent, const std::string& name,
                          std::function<void()> onClick) {
    GameObject* area = TapArea(parent, name, std::move(onClick));
    area->rect.Place(kCentre, {kEverywhere, kEverywhere});
    return area;
}

GameObject* Ring(GameObject* parent, const std::string& name, float radius, float width) {
    GameObject* ring = Stretched(parent, name);
    platform::Image& image = ring->AddImage();
    image.cornerRadius = radius;
    image.fillCenter = false;
    image.borderWidth = width;
    image.raycastTarget = false;
    // Outlines keep the accent blue, which reads on every theme's board.
    image.borderColor = K::kPrimary;
    return ring;
}

// The mascot beside a speech bubble, across the width of what the panel lies over (any board
// width); `pose` plays while the panel shows. The panel's vertical anchor is `anchorY`.
GameObject* SpeechPanel(GameObject* parent, const std::string& name, InterfaceTextId text,
                        const char* pose, bool tapHint, float anchorY = 0.5f) {
    GameObject* panel = K::Object(parent, name);
    panel->rect.anchorMin = {0.0f, anchorY};
    panel->rect.anchorMax = {1.0f, anchorY};
    panel->rect.pivot = kCentre;
    panel->rect.sizeDelta = {-2.0f * kPanelMargin, kPanelHeight};
    panel->rect.anchoredPosition = {};
    // Below a board as tall as a wide window, a dropped panel would leave the canvas.
    panel->AddComponent<KeepOnCanvas>();

    SkeletonGraphic* mascot = MascotBuilder::Build(panel, name + "_Mascot");
    mascot->startingAnimation = pose;
    mascot->startingLoop = true;
    GameObject* body = mascot->gameObject();
    body->rect.Place({0.0f, 0.5f}, {360.0f, 440.0f}, {kMascotWidth * 0.5f, -20.0f});
    body->rect.localScale = {0.55f, 0.55f, 1.0f};

    // Bubble, its shadow and its tail fill the panel right of the mascot.
    auto besideMascot = [&](GameObject* object, Vec2 offset) {
        object->rect.anchorMin = {0.0f, 0.5f};
        object->rect.anchorMax = {1.0f, 0.5f};
        object->rect.sizeDelta = {-kMascotWidth, kBubbleHeight};
        object->rect.anchoredPosition = {kMascotWidth * 0.5f + offset.x, offset.y};
    };
    GameObject* shadow =
        K::Box(panel, name + "_Shadow", kCentre, {}, {}, Color::Black().WithAlpha(0.18f), 34.0f);
    besideMascot(shadow, {6.0f, -8.0f});
    // The tail points at the mascot; it sits under the bubble so only its tip shows.
    GameObject* tail = K::Box(panel, name + "_Tail", {0.0f, 0.5f}, {44.0f, 44.0f},
                              {kMascotWidth + 4.0f, 10.0f}, K::kSurface, 6.0f);
    tail->rect.rotation = 45.0f;
    K::Theme(tail, Role::DialogBckgColor);
    GameObject* bubble = K::Box(panel, name + "_Bubble", kCentre, {}, {}, K::kSurface, 34.0f);
    besideMascot(bubble, {});
    K::Theme(bubble, Role::DialogBckgColor);
    bubble->image->borderWidth = 3.0f;
    bubble->image->borderColor = K::kPrimary;

    GameObject* words = K::Paragraph(bubble, name + "_Text", text, 35.0f, 200.0f, K::kText);
    words->rect.Stretch(35.0f, 35.0f, 58.0f, 22.0f);
    words->text->wrap = true;
    words->text->alignment = platform::TextAlign::MiddleLeft;
    K::Theme(words, Role::SpeachBubbleText);
    if (tapHint) {
        GameObject* hint =
            K::Label(bubble, name + "_TapHint", InterfaceTextId::TutorialTapToGoOn, 28.0f,
                     K::kPrimary, "semibold", platform::TextAlign::MiddleRight);
        hint->rect.Place({1.0f, 0.0f}, {520.0f, 44.0f}, {-295.0f, 36.0f});
        K::Theme(hint, Role::GameplaySelectedNumber);
    }
    return panel;
}

// ---- phases ----

void BuildExplanationScreens(TutorialController& t, GameObject* overlay, GameObject* boardFrame) {
    t.mainTutorialHolder = Stretched(overlay, "Tutorial_Main");
    TutorialController* c = &t;
    ScreenTapArea(t.mainTutorialHolder, "Tutorial_Main_Tap", [c] { c->SetActiveTutorialScreen(); });
    GameObject* area = Follower(t.mainTutorialHolder, "Tutorial_Main_BoardArea", boardFrame);
    t.tut_holder = Stretched(area, "Tutorial_Frame");

    struct Screen {
        InterfaceTextId text;
        const char* pose;
    };
    const Screen screens[] = {
        {InterfaceTextId::TutorialWelcome, "wave"},
        {InterfaceTextId::TutorialBoard, "idle"},
        {InterfaceTextId::TutorialRules, "think"},
    };
    int n = 0;
    for (const Screen& s : screens) {
        const std::string name = "TutorialScreen_" + std::to_string(n);
        GameObject* screen = Stretched(t.tut_holder, name);
        if (n == 0) {
            // The welcome dims everything around it.
            K::Box(screen, name + "_Dim", kCentre, {kEverywhere, kEverywhere}, {},
                   Color::Black().WithAlpha(0.45f));
        }
        SpeechPanel(screen, name + "_Panel", s.text, s.pose, true);
        screen->SetActive(false);
        t.tutorial_screens.push_back(screen);
        ++n;
    }
    t.mainTutorialHolder->SetActive(false);
}

void BuildInteractiveStep(TutorialController& t, GameObject* overlay, GameObject* boardFrame,
                          GameplayScreen& gameplay) {
    TutorialController* c = &t;
    t.interactiveTutorialHolder = Stretched(overlay, "Tutorial_Interactive");
    t.interactiveFullScreenButton =
        ScreenTapArea(t.interactiveTutorialHolder, "Tutorial_Interactive_Tap",
                      [c] { c->ActivateTutorialHand(); });
    // With the hand shown only its number answers; the rest of the screen waits.
    t.interactiveFullScreenButton_2 =
        ScreenTapArea(t.interactiveTutorialHolder, "Tutorial_Interactive_Block", nullptr);

    GameObject* pointers = Stretched(t.interactiveTutorialHolder, "Tutorial_Pointers");
    for (int i = 0; i < kCells; ++i) {
        const std::string name = "Tutorial_Pointer_" + std::to_string(i);
        GameObject* pointer = Follower(pointers, name, nullptr, 4.0f, gameplay.mainBoard,
                                       GameplayScreenBuilder::CellName(i));
        Ring(pointer, name + "_Ring", 12.0f, 9.0f);
        pointer->SetActive(false);
        t.bubble_pointers.push_back(pointer);
    }

    GameObject* area = Follower(t.interactiveTutorialHolder, "Tutorial_BubbleArea", boardFrame);
    t.interactiveBubble_1 =
        SpeechPanel(area, "Tutorial_Bubble_1", InterfaceTextId::TutorialTryCell, "think", true);
    t.interactiveBubble_2 =
        SpeechPanel(area, "Tutorial_Bubble_2", InterfaceTextId::TutorialTapNumber, "jump", false);

    GameObject* hands = Stretched(t.interactiveTutorialHolder, "Tutorial_Hands");
    for (size_t i = 0; i < gameplay.numberPad.size(); ++i) {
        const std::string name = "Tutorial_Hand_" + std::to_string(i + 1);
        GameObject* over = Follower(hands, name, gameplay.numberPad[i]->gameObject());
        GameObject* glow = K::Box(over, name + "_Glow", {0.5f, 0.5f}, {118.0f, 118.0f},
                                  {0.0f, 16.0f}, Color::Clear(), 59.0f);
        glow->image->fillCenter = false;
        glow->image->borderWidth = 7.0f;
        glow->image->borderColor = K::kPrimary;
        // The press on the number completes the step (its own press would enter it twice).
        TapArea(over, name + "_Press", [c] { c->FinishHandTutorial(); });
        GameObject* hand = K::Icon(over, name + "_Icon", "touch_app", 130.0f, K::kText);
        hand->rect.sizeDelta = {140.0f, 140.0f};
        K::Theme(hand, Role::HeaderInfoGameplay);
        auto* tapping = over->AddComponent<PointingHand>();
        tapping->hand = hand;
        tapping->rest = {34.0f, -58.0f};
        over->SetActive(false);
        t.hands_tutorial.push_back(over);
    }
    t.SetInteractiveBubbles(true);
    t.interactiveTutorialHolder->SetActive(false);
}

void BuildFeatureScreens(TutorialController& t, GameObject* overlay, GameObject* boardFrame,
                         GameObject* controls) {
    TutorialController* c = &t;
    t.mainTutorialHolder_Part2 = Stretched(overlay, "Tutorial_Features");
    ScreenTapArea(t.mainTutorialHolder_Part2, "Tutorial_Features_Tap",
                  [c] { c->SetActiveTutorialScreen_Part2(); });
    GameObject* area = Follower(t.mainTutorialHolder_Part2, "Tutorial_FeatureArea", boardFrame);

    struct Screen {
        InterfaceTextId text;
        const char* pose;
        const char* booster;  // the face the screen points at
    };
    const Screen screens[] = {
        {InterfaceTextId::TutorialNotes, "think", "Booster_Notes_Off_Face"},
        {InterfaceTextId::TutorialHints, "idle", "Booster_Hint_Face"},
        {InterfaceTextId::TutorialSolutions, "wave", "Booster_Solution_Face"},
        {InterfaceTextId::TutorialDone, "cheer", nullptr},
    };
    int n = 0;
    for (const Screen& s : screens) {
        const std::string name = "TutorialFeature_" + std::to_string(n);
        GameObject* screen = Stretched(area, name);
        if (s.booster != nullptr) {
            GameObject* face = controls->FindDeep(s.booster);
            GameObject* mark = Follower(screen, name + "_Mark", face, 8.0f);
            Ring(mark, name + "_Ring", 40.0f, 8.0f);
            SpeechPanel(screen, name + "_Panel", s.text, s.pose, true, 0.17f);
        } else {
            K::Box(screen, name + "_Dim", kCentre, {kEverywhere, kEverywhere}, {},
                   Color::Black().WithAlpha(0.45f));
            SpeechPanel(screen, name + "_Panel", s.text, s.pose, true);
        }
        screen->SetActive(false);
        t.tutorial_screens_part2.push_back(screen);
        ++n;
    }
    t.mainTutorialHolder_Part2->SetActive(false);
}

// Skip stays where the header shows it, but over the panels, which cover the header row.
void LiftSkipButton(TutorialController& t, GameObject* overlay, GameplayHUD& hud) {
    GameObject* skip = hud.skipTutorialButton;
    if (skip == nullptr || skip->parent() == nullptr) {
        return;
    }
    GameObject* slot = skip->parent()->AddChild("HUD_SkipTutorialSlot");
    slot->rect = skip->rect;
    skip->SetParent(overlay);
    auto* follow = skip->AddComponent<FollowRect>();
    follow->target = slot;
    TutorialController* c = &t;
    TapArea(skip, "HUD_SkipTutorialButton", [c] { c->SkipTutorialButtonClick(); });
}

}  // namespace

TutorialController* TutorialOverlayBuilder::Build(GameObject& controllerParent,
                                                  GameplayScreen& gameplay) {
    GameObject* object = controllerParent.AddChild("Tutorial");
    auto* tutorial = object->AddComponent<TutorialController>();
    tutorial->gameplayHUD = gameplay.hud;
    tutorial->boardManager = gameplay.boardManager;
    tutorial->selectionNumbersCG =
        gameplay.controls != nullptr ? gameplay.controls->FindDeep("NumberPad") : nullptr;
    tutorial->startTutorialFromSettings = [] {
        K::WithFlow([](UIScreenFlow& f) { f.StartTutorialFromSettings(); });
    };
    tutorial->askBeforeReplay = [] {
        K::WithFlow([](UIScreenFlow& f) { f.ActivateDialog(DialogNumber::ReplayTutorial); });
    };
    if (gameplay.boardManager != nullptr) {
        gameplay.boardManager->tutorial = tutorial;
    }
    if (gameplay.mainBoard == nullptr) {
        return tutorial;
    }

    GameObject* overlay = Stretched(gameplay.mainBoard, "TutorialOverlay");
    GameObject* boardFrame = gameplay.mainBoard->FindDeep("BoardFrame");
    BuildExplanationScreens(*tutorial, overlay, boardFrame);
    BuildInteractiveStep(*tutorial, overlay, boardFrame, gameplay);
    if (gameplay.controls != nullptr) {
        BuildFeatureScreens(*tutorial, overlay, boardFrame, gameplay.controls);
    }
    if (gameplay.hud != nullptr) {
        LiftSkipButton(*tutorial, overlay, *gameplay.hud);
    }
    return tutorial;
}

void TutorialOverlayBuilder::BuildReplayDialog(GameObject& content) {
    const std::string name = content.name;
    GameObject* text = K::Paragraph(&content, name + "_Text", InterfaceTextId::ReplayTutorialText,
                                    42.0f, 180.0f, K::kMuted);
    text->rect.Place({0.5f, 1.0f}, {880.0f, 180.0f}, {0.0f, -130.0f});
    text->text->wrap = true;
    text->text->alignment = platform::TextAlign::UpperCenter;
    K::Theme(text, Role::DialogInnerText);

    GameObject* cancel = K::Button(
        &content, name + "_CancelButton", InterfaceTextId::Cancel, "", K::ButtonStyle::Secondary,
        {420.0f, 140.0f}, [] { K::WithFlow([](UIScreenFlow& f) { f.DeactivateDialog(); }); });
    cancel->rect.Place({0.5f, 0.0f}, {420.0f, 140.0f}, {-225.0f, 80.0f});
    GameObject* replay = K::Button(&content, name + "_ConfirmButton", InterfaceTextId::Replay,
                                   "school", K::ButtonStyle::Primary, {420.0f, 140.0f}, [] {
                                       K::WithFlow([](UIScreenFlow& f) { f.DeactivateDialog(); });
                                       if (TutorialController::_instance != nullptr) {
                                           TutorialController::_instance->SetInteractiveTutorial();
                                       }
                                   });
    replay->rect.Place({0.5f, 0.0f}, {420.0f, 140.0f}, {225.0f, 80.0f});
}
