#include "scene/gameplay_screen_builder.h"

#include <functional>

#include "audio/sound_controller.h"
#include "audio/sound_number.h"
#include "board_layout/fields_holder_controller.h"
#include "gameplay/board_manager.h"
#include "gameplay/board_theme.h"
#include "gameplay/booster_controller.h"
#include "gameplay/gameplay_hud.h"
#include "gameplay/hint_listener.h"
#include "gameplay/keyboard_controller.h"
#include "gameplay/number_selection.h"
#include "gameplay/solution_listener.h"
#include "localization/interface_texts.h"
#include "localization/text_to_localize.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "puzzles/load_board_manager.h"
#include "records/constants.h"
#include "scene/ui_kit.h"
#include "themes/theme_color_object.h"
#include "themes/themes_so.h"
#include "widgets/long_click_button.h"
#include "widgets/simple_button_animation.h"

using platform::Color;
using platform::GameObject;
using platform::TextAlign;
using platform::Vec2;
using Role = ThemeColorType;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kBoosterWidth = 434.0f;  // wide and overlapping: the row's spacing is negative
constexpr float kPadButtonWidth = GameplayScreenBuilder::kBoardSize / 9.0f;

GameObject* Child(GameObject* parent, const std::string& name) {
    return parent->AddChild(name);
}

GameObject* Placed(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size,
                   Vec2 position = {}, Vec2 pivot = kCentre) {
    GameObject* object = parent->AddChild(name);
    object->rect.Place(anchor, size, position, pivot);
    return object;
}

GameObject* Label(GameObject* parent, const std::string& name, const std::string& text,
                  float fontSize, const char* font, Role role, Vec2 anchor, Vec2 size,
                  Vec2 position = {}, TextAlign align = TextAlign::MiddleCenter,
                  Vec2 pivot = kCentre) {
    GameObject* object = Placed(parent, name, anchor, size, position, pivot);
    platform::Text& label = object->AddText();
    label.text = text;
    label.fontSize = fontSize;
    label.font = font;
    label.alignment = align;
    label.wrap = false;
    UiKit::Theme(object, role);
    return object;
}

// A label that shows interface text `id` through its text record.
GameObject* Label(GameObject* parent, const std::string& name, InterfaceTextId id, float fontSize,
                  const char* font, Role role, Vec2 anchor, Vec2 size, Vec2 position = {},
                  TextAlign align = TextAlign::MiddleCenter, Vec2 pivot = kCentre) {
    GameObject* object = Label(parent, name, std::string(), fontSize, font, role, anchor, size,
                               position, align, pivot);
    // A longer translation shrinks to fit rather than running past its neighbours.
    object->text->bestFit = true;
    object->text->minFontSize = std::min(object->text->minFontSize, fontSize * 0.65f);
    TextToLocalize::Attach(object, InterfaceTexts::Record(id));
    return object;
}

GameObject* Icon(GameObject* parent, const std::string& name, const std::string& icon, float size,
                 Role role, Vec2 position = {}, Vec2 anchor = kCentre) {
    GameObject* object =
        Label(parent, name, icon, size, "icons", role, anchor, {size, size}, position);
    return object;
}

// A rounded (or round) filled shape; with `hitArea` it takes presses.
GameObject* Shape(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size,
                  Vec2 position, Role role, float cornerRadius, bool hitArea = false,
                  const char* sprite = "") {
    GameObject* object = Placed(parent, name, anchor, size, position);
    platform::Image& image = object->AddImage();
    image.cornerRadius = cornerRadius;
    image.sprite = sprite;
    image.raycastTarget = hitArea;
    UiKit::Theme(object, role);
    return object;
}

// An invisible press target covering its parent, clicking `onClick`.
GameObject* HitArea(GameObject* parent, const std::string& name, std::function<void()> onClick) {
    GameObject* object = Child(parent, name);
    object->rect.Stretch();
    platform::Image& image = object->AddImage();
    image.color = Color::Clear();
    image.raycastTarget = true;
    platform::PointerHandlers& pointer = object->AddPointerHandlers();
    if (onClick) {
        pointer.onClick.Subscribe(
            [call = std::move(onClick)](const platform::PointerEventData&) { call(); });
    }
    return object;
}

void PlaySound(SoundNumber sound) {
    if (SoundController::_instance != nullptr) {
        SoundController::_instance->PlaySound(sound);
    }
}

UIScreenFlow* Flow() {
    GameObject* object = platform::FindObject(UIScreenFlow::kObjectName);
    return object != nullptr ? object->GetComponent<UIScreenFlow>() : nullptr;
}

// ---- header row ----

GameplayHUD* BuildHud(GameObject& controls, SudokuUserSettingsSO& settings,
                      GameObject* pausedCover) {
    GameObject* hudObject = Placed(&controls, std::string(GameplayHUD::kObjectName), {0.5f, 1.0f},
                                   {1080.0f, GameplayScreenBuilder::kHudHeight}, {}, {0.5f, 1.0f});
    auto* hud = hudObject->AddComponent<GameplayHUD>();
    hud->userSettings = &settings;

    hud->difficultyText =
        Label(hudObject, "HUD_Difficulty", "", 40.0f, "semibold", Role::HeaderInfoGameplay,
              {0.0f, 0.5f}, {124.0f, 56.0f}, {40.0f, -6.0f}, TextAlign::MiddleLeft, {0.0f, 0.5f});
    hud->difficultyText->text->bestFit = true;
    hud->difficultyText->text->minFontSize = 24.0f;

    hud->scoreText =
        Label(hudObject, "HUD_Score", "0", 46.0f, "bold", Role::HeaderInfoGameplay, {0.0f, 0.5f},
              {200.0f, 56.0f}, {236.0f, -14.0f}, TextAlign::MiddleLeft, {0.0f, 0.5f});
    Label(hud->scoreText, "HUD_ScoreCaption", InterfaceTextId::Score, 26.0f, "regular",
          Role::GameplayUpperIconsText, {0.0f, 1.0f}, {200.0f, 32.0f}, {0.0f, 18.0f},
          TextAlign::MiddleLeft, {0.0f, 0.5f});

    hud->mistakesObj = Placed(hudObject, "HUD_Hearts", kCentre, {210.0f, 64.0f}, {70.0f, -6.0f});
    for (int i = 0; i < 3; ++i) {
        Vec2 at{-66.0f + 66.0f * i, 0.0f};
        Icon(hud->mistakesObj, "HeartSlot_" + std::to_string(i), "favorite_border", 52.0f,
             Role::HeartPasiveColor, at);
        hud->hearts.push_back(Icon(hud->mistakesObj, "Heart_" + std::to_string(i), "favorite",
                                   52.0f, Role::HeartActiveColor, at));
    }

    hud->timerObj = Placed(hudObject, "HUD_Timer", {1.0f, 0.5f}, {190.0f, 60.0f}, {-140.0f, -6.0f},
                           {1.0f, 0.5f});
    Icon(hud->timerObj, "HUD_TimerIcon", "timer", 40.0f, Role::TimerColor, {24.0f, 0.0f},
         {0.0f, 0.5f});
    hud->timeText = Label(hud->timerObj, "HUD_Time", "00:00", 40.0f, "semibold", Role::TimerText,
                          {1.0f, 0.5f}, {136.0f, 56.0f}, {}, TextAlign::MiddleRight, {1.0f, 0.5f});

    hud->pauseButton = Shape(hudObject, "HUD_Pause", {1.0f, 0.5f}, {88.0f, 88.0f}, {-80.0f, -6.0f},
                             Role::BoxGameplayIconsColor, 44.0f, false, "circle");
    Icon(hud->pauseButton, "HUD_PauseIcon", "pause", 48.0f, Role::GameplayIcons);
    HitArea(hud->pauseButton, "HUD_PauseButton", [pausedCover] {
        if (UIScreenFlow* flow = Flow()) {
            flow->ActivateScreen(ScreenNumber::Pause);
            return;
        }
        // Without the screens the board pauses in place.
        if (Constants::gameStarted) {
            Constants::gamePaused = true;
            pausedCover->SetActive(true);
        }
    });

    hud->skipTutorialButton = Shape(hudObject, "HUD_SkipTutorial", {1.0f, 0.5f}, {150.0f, 70.0f},
                                    {-110.0f, -6.0f}, Role::PrimaryButtonColor, 35.0f);
    Label(hud->skipTutorialButton, "HUD_SkipTutorialLabel", InterfaceTextId::SkipTutorial, 32.0f,
          "semibold", Role::PrimaryButtonText, kCentre, {150.0f, 70.0f});
    hud->skipTutorialButton->SetActive(false);

    Shape(hudObject, "HUD_Divider", {0.5f, 0.0f}, {1000.0f, 2.0f}, {}, Role::HeaderLines, 0.0f);
    return hud;
}

// ---- booster row ----

struct BoosterParts {
    GameObject* button = nullptr;
    GameObject* face = nullptr;
};

// One booster: a wide, see-through slot (the row overlaps them) with a round icon and its
// name in the middle; only that middle takes presses.
BoosterParts BoosterButton(GameObject* row, const std::string& name, const std::string& icon,
                           InterfaceTextId caption, std::function<void()> onClick,
                           bool highlighted = false) {
    BoosterParts parts;
    parts.button =
        Placed(row, name, kCentre, {kBoosterWidth, GameplayScreenBuilder::kBoosterRowHeight});
    parts.face = Placed(parts.button, name + "_Face", kCentre, {180.0f, 164.0f});
    platform::Image& hit = parts.face->AddImage();
    hit.color = Color::Clear();
    parts.face->AddPointerHandlers().onClick.Subscribe(
        [call = std::move(onClick)](const platform::PointerEventData&) { call(); });
    parts.face->AddComponent<SimpleButtonAnimation>();
    GameObject* bubble =
        Shape(parts.face, name + "_Bubble", {0.5f, 1.0f}, {104.0f, 104.0f}, {0.0f, -52.0f},
              highlighted ? Role::SelectedNumberState : Role::GameplayBoxWithBoosters, 52.0f, false,
              "circle");
    Icon(bubble, name + "_Icon", icon, 56.0f,
         highlighted ? Role::GameplaySelectedNumber : Role::GameplayIcons);
    Label(parts.face, name + "_Label", caption, 30.0f, "regular", Role::GameplayIconsTexts,
          {0.5f, 0.0f}, {180.0f, 40.0f}, {0.0f, 20.0f});
    return parts;
}

// The corner badge of the hint and solution buttons.
template <class Listener>
void Badge(GameObject* booster, const std::string& name, Listener* listener) {
    GameObject* face = booster->GetChild(0);
    GameObject* pill = Shape(face, name + "_Badge", {0.5f, 1.0f}, {58.0f, 38.0f}, {44.0f, -14.0f},
                             Role::PrimaryButtonColor, 19.0f);
    GameObject* count = Label(pill, name + "_Count", "1", 26.0f, "bold", Role::PrimaryButtonText,
                              kCentre, {58.0f, 38.0f});
    GameObject* diamond = Icon(pill, name + "_Diamond", "diamond", 26.0f, Role::PrimaryButtonText);
    listener->unlimitedIco =
        Icon(pill, name + "_Unlimited", "all_inclusive", 30.0f, Role::PrimaryButtonText);
    listener->badgeObjects = {count, diamond};
    count->SetActive(false);
    diamond->SetActive(false);
}

// ---- number pad ----

// One pad button. The button itself takes the press (its press-and-hold drives the entry, so
// one press enters once); its first child is the face that grows while a number is held.
NumberSelection* PadButton(GameObject* pad, int value) {
    const std::string name = GameplayScreenBuilder::NumberButtonName(value);
    const std::string digit = std::to_string(value);
    GameObject* root =
        Placed(pad, name, kCentre, {kPadButtonWidth, GameplayScreenBuilder::kPadHeight});
    // The button's own image: clear in play, a shade while the tutorial locks the button.
    platform::Image& shade = root->AddImage();
    shade.color = Color::Clear();
    shade.cornerRadius = 18.0f;
    shade.raycastTarget = false;
    root->AddPointerHandlers().onClick.Subscribe(
        [](const platform::PointerEventData&) { PlaySound(SoundNumber::NumberPadTap); });
    auto* button = root->AddComponent<NumberSelection>();
    button->myValue = value - 1;

    GameObject* face = Child(root, name + "_Face");
    face->rect.Stretch();
    button->activeObj = Child(face, name + "_Active");
    button->activeObj->rect.Stretch();
    button->myText =
        Label(button->activeObj, name + "_Label", digit, 92.0f, "regular",
              Role::GameplayMainPlayNumbers, kCentre, {kPadButtonWidth, 110.0f}, {0.0f, 16.0f});
    button->countAndHideObj = Child(button->activeObj, name + "_CountAndHide");
    button->countAndHideObj->rect.Stretch();
    button->countText =
        Label(button->countAndHideObj, name + "_Count", "9", 28.0f, "regular",
              Role::GameplayIconsTexts, {0.5f, 0.0f}, {kPadButtonWidth, 36.0f}, {0.0f, 34.0f});
    button->noCountObj = Child(button->activeObj, name + "_NoCount");
    button->noCountObj->rect.Stretch();
    button->noCountObj->SetActive(false);

    button->inactiveObj = Child(face, name + "_Inactive");
    button->inactiveObj->rect.Stretch();
    button->myInactiveText =
        Label(button->inactiveObj, name + "_InactiveLabel", digit, 92.0f, "regular",
              Role::InactiveTextColor, kCentre, {kPadButtonWidth, 110.0f}, {0.0f, 16.0f});
    UiKit::Theme(button->myInactiveText, Role::InactiveTextColor, 0.35f);
    button->inactiveObj->SetActive(false);

    button->selectionObj = Shape(face, name + "_Underline", {0.5f, 0.0f}, {48.0f, 8.0f},
                                 {0.0f, 66.0f}, Role::GameplaySelectedNumber, 4.0f);
    button->selectionObj->SetActive(false);

    // The hold's progress: a ring that fills around the digit.
    GameObject* fill = Shape(root, name + "_Fill", kCentre, {104.0f, 104.0f}, {0.0f, 16.0f},
                             Role::GameplaySelectedNumber, 52.0f, false, "circle");
    fill->image->fillCenter = false;
    fill->image->borderWidth = 6.0f;
    fill->image->borderColor = fill->image->color;
    fill->image->fillMethod = platform::FillMethod::Radial360;
    fill->image->fillAmount = 0.0f;
    fill->SetActive(false);

    GameObject* hit = Child(root, name + "_Button");
    hit->rect.Stretch();
    platform::Image& hitImage = hit->AddImage();
    hitImage.color = Color::Clear();

    auto* hold = root->AddComponent<LongClickButton>();
    hold->fillImage = fill;
    hold->onLongClick.Subscribe([button] { button->SelectMe(); });
    root->AddComponent<SimpleButtonAnimation>();
    return button;
}

// ---- panels over the board ----

GameObject* Card(GameObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    GameObject* card =
        Shape(parent, name, kCentre, size, position, Role::DialogBckgColor, 28.0f, true);
    card->AddPointerHandlers();  // presses on the card stay on the card
    return card;
}

}  // namespace

std::string GameplayScreenBuilder::CellName(int index) {
    return FieldsHolderController::CellName(index);
}

std::string GameplayScreenBuilder::NumberButtonName(int value) {
    return "NumberButton_" + std::to_string(value);
}

GameplayScreen GameplayScreenBuilder::Build(GameObject& boardParent, GameObject& controlsParent,
                                            SudokuUserSettingsSO& settings) {
    GameplayScreen screen;

    // The board: inactive until a game is loaded onto it.
    screen.board = Child(&boardParent, "Board");
    screen.board->rect.Stretch();
    screen.board->SetActive(false);
    screen.boardManager = screen.board->AddComponent<BoardManager>();
    screen.boardManager->userSettings = &settings;
    screen.mainBoard = Child(screen.board, "MainBoard");
    screen.mainBoard->rect.Stretch();
    const Vec2 canvasCentre{540.0f, 960.0f};
    const Vec2 boardAt = kBoardCentre - canvasCentre;
    Shape(screen.mainBoard, "BoardFrame", kCentre, {kBoardSize + 10.0f, kBoardSize + 10.0f},
          boardAt, Role::GridFrameGameplay, 6.0f);
    screen.fieldsHolder =
        FieldsHolderController::CreateBoardHolder(*screen.mainBoard, boardAt, kBoardSize);

    // Shown when the board is full but some digit is wrong and mistakes cost nothing.
    screen.notAllFieldsAreGoodScreen =
        Card(screen.mainBoard, "NotAllFieldsAreGood", {860.0f, 330.0f}, boardAt);
    Icon(screen.notAllFieldsAreGoodScreen, "NotAllFieldsAreGood_Icon", "info", 64.0f,
         Role::GameplayMistakes, {0.0f, 100.0f});
    GameObject* notAllText = Label(screen.notAllFieldsAreGoodScreen, "NotAllFieldsAreGood_Text",
                                   InterfaceTextId::NotAllFieldsAreGood, 36.0f, "regular",
                                   Role::DialogInnerText, kCentre, {780.0f, 120.0f}, {0.0f, 10.0f});
    notAllText->text->wrap = true;
    GameObject* notAllOk =
        Shape(screen.notAllFieldsAreGoodScreen, "NotAllFieldsAreGood_Ok", kCentre, {300.0f, 84.0f},
              {0.0f, -108.0f}, Role::PrimaryButtonColor, 42.0f);
    Label(notAllOk, "NotAllFieldsAreGood_OkLabel", InterfaceTextId::Ok, 36.0f, "semibold",
          Role::PrimaryButtonText, kCentre, {300.0f, 84.0f});
    GameObject* notAllPanel = screen.notAllFieldsAreGoodScreen;
    HitArea(notAllOk, "NotAllFieldsAreGood_OkButton",
            [notAllPanel] { notAllPanel->SetActive(false); });
    notAllPanel->SetActive(false);

    // The cover of a board paused without the screens (the pause screen covers it otherwise).
    GameObject* pausedCover =
        Shape(screen.mainBoard, "PausedCover", kCentre, {kBoardSize + 10.0f, kBoardSize + 10.0f},
              boardAt, Role::GameplayBackgroundColor, 6.0f, true);
    Icon(pausedCover, "PausedCover_Icon", "play_arrow", 160.0f, Role::GameplayIcons, {0.0f, 30.0f});
    Label(pausedCover, "PausedCover_Text", InterfaceTextId::Paused, 44.0f, "semibold",
          Role::HeaderInfoGameplay, kCentre, {600.0f, 60.0f}, {0.0f, -90.0f});
    HitArea(pausedCover, "PausedCover_Resume", [pausedCover] {
        Constants::gamePaused = false;
        pausedCover->SetActive(false);
    });
    pausedCover->SetActive(false);

    // The puzzle loader lives beside the board, always awake.
    GameObject* loaderObject = Child(&boardParent, "BoardLoader");
    screen.loader = loaderObject->AddComponent<LoadBoardManager>();
    screen.loader->gamePlaySettings = &settings;
    screen.loader->boardManager = screen.boardManager;

    // Header row, boosters, pad.
    screen.controls = Child(&controlsParent, "GameplayControls");
    screen.controls->rect.Stretch();
    screen.hud = BuildHud(*screen.controls, settings, pausedCover);
    screen.keyboard = screen.controls->AddComponent<KeyboardController>();
    screen.keyboard->boardManager = screen.boardManager;

    GameObject* row = Placed(screen.controls, "BoosterRow", {0.5f, 0.0f},
                             {1080.0f, kBoosterRowHeight}, {0.0f, kBoosterRowY});
    platform::LayoutGroup& rowLayout = row->AddLayoutGroup();
    rowLayout.kind = platform::LayoutKind::Horizontal;
    rowLayout.childAlignment = {0.5f, 0.5f};
    rowLayout.spacing = -433.33334f * (1080.0f / 1920.0f) + 9.333333f;
    GameObject* boostersObject = Child(screen.controls, "Boosters");
    screen.boosters = boostersObject->AddComponent<BoosterController>();
    screen.boosters->userSettings = &settings;
    BoosterController* boosters = screen.boosters;

    BoosterButton(row, "Booster_Undo", "undo", InterfaceTextId::Undo, [boosters] {
        PlaySound(SoundNumber::Undo);
        boosters->Undo();
    });
    BoosterButton(row, "Booster_Erase", "backspace", InterfaceTextId::Erase, [boosters] {
        PlaySound(SoundNumber::Eraser);
        boosters->Erase();
    });
    GameObject* notes = Placed(row, "Booster_Notes", kCentre, {kBoosterWidth, kBoosterRowHeight});
    BoosterParts notesOff =
        BoosterButton(notes, "Booster_Notes_Off", "edit", InterfaceTextId::Notes, [boosters] {
            PlaySound(SoundNumber::NotesModeOn);
            boosters->ToggleNotes();
        });
    BoosterParts notesOn = BoosterButton(
        notes, "Booster_Notes_On", "edit", InterfaceTextId::NotesOn,
        [boosters] {
            PlaySound(SoundNumber::NotesModeOff);
            boosters->ToggleNotes();
        },
        true);
    notesOff.button->rect.Stretch();
    notesOn.button->rect.Stretch();
    screen.boosters->notesOffOBJ = notesOff.button;
    screen.boosters->notesOnOBJ = notesOn.button;
    notesOn.button->SetActive(false);

    BoosterParts hint =
        BoosterButton(row, "Booster_Hint", "lightbulb", InterfaceTextId::Hint, [boosters] {
            PlaySound(SoundNumber::HintUsed);
            boosters->Hint();
        });
    screen.hintListener = hint.button->AddComponent<HintListener>();
    Badge(hint.button, "Booster_Hint", screen.hintListener);
    BoosterParts solution =
        BoosterButton(row, "Booster_Solution", "auto_fix_high", InterfaceTextId::Solution,
                      [boosters] { boosters->Solution(); });
    screen.solutionListener = solution.button->AddComponent<SolutionListener>();
    Badge(solution.button, "Booster_Solution", screen.solutionListener);

    // The hint panel: over the boosters and the pad, so the whole board stays in sight with
    // the cells of the step it explains. It shows when a hint has no cell to fill or has a
    // step to explain; tapping it or the next selection closes it.
    // From the pad's lower edge to just under the board, over the boosters' badges too.
    const float hintPanelTop = kBoosterRowY + kBoosterRowHeight / 2.0f + 12.0f;
    const float hintPanelBottom = kPadY - kPadHeight / 2.0f;
    const Vec2 hintPanelSize{kBoardSize, hintPanelTop - hintPanelBottom};
    // A framed tip box, so it reads apart from the board and pad under it in every theme.
    screen.hintDialog = Shape(screen.controls, "HintDialog", kCentre, hintPanelSize, {},
                              Role::GridFrameGameplay, 28.0f, true);
    screen.hintDialog->AddPointerHandlers();  // presses on the panel stay on the panel
    Shape(screen.hintDialog, "HintDialog_Face", kCentre,
          {hintPanelSize.x - 6.0f, hintPanelSize.y - 6.0f}, {}, Role::BoxProTip, 25.0f);
    screen.hintDialog->rect.Place({0.5f, 0.0f}, hintPanelSize,
                                  {0.0f, (hintPanelTop + hintPanelBottom) / 2.0f});
    Icon(screen.hintDialog, "HintDialog_Icon", "lightbulb", 56.0f, Role::GameplayIcons,
         {-hintPanelSize.x / 2.0f + 60.0f, 0.0f});
    const Vec2 hintTextSize{hintPanelSize.x - 150.0f, hintPanelSize.y - 56.0f};
    GameObject* selectText =
        Label(screen.hintDialog, "HintDialog_Text", InterfaceTextId::HintSelectCell, 36.0f,
              "regular", Role::DialogInnerText, kCentre, {hintTextSize.x, 60.0f}, {40.0f, 0.0f});
    GameObject* explanation =
        Label(screen.hintDialog, "HintDialog_Explanation", std::string(), 40.0f, "regular",
              Role::DialogInnerText, kCentre, hintTextSize, {40.0f, 0.0f}, TextAlign::MiddleLeft);
    explanation->text->wrap = true;
    explanation->text->bestFit = true;
    explanation->text->minFontSize = 26.0f;
    explanation->text->lineSpacing = 1.1f;
    explanation->SetActive(false);
    GameObject* hintPanel = screen.hintDialog;
    HitArea(screen.hintDialog, "HintDialog_Close", [hintPanel] { hintPanel->SetActive(false); });
    screen.hintDialog->SetActive(false);

    GameObject* pad =
        Placed(screen.controls, "NumberPad", {0.5f, 0.0f}, {kBoardSize, kPadHeight}, {0.0f, kPadY});
    platform::LayoutGroup& padLayout = pad->AddLayoutGroup();
    padLayout.kind = platform::LayoutKind::Horizontal;
    padLayout.childAlignment = {0.5f, 0.5f};
    for (int value = 1; value <= 9; ++value) {
        screen.numberPad.push_back(PadButton(pad, value));
    }
    screen.hintDialog->SetAsLastSibling();  // drawn over the pad

    BoardManager& board = *screen.boardManager;
    board.gameplayHUD = screen.hud;
    board.boosterController = screen.boosters;
    board.hintDialog = screen.hintDialog;
    board.hintSelectText = selectText;
    board.hintExplanationText = explanation;
    board.notAllFieldsAreGoodScreen = screen.notAllFieldsAreGoodScreen;
    board.numberSelections = screen.numberPad;
    screen.hud->dividerLinesHorizontalGroup = row;
    screen.hud->solutionButton = solution.button;
    return screen;
}

void GameplayScreenBuilder::BuildUseSolutionDialog(GameObject& content,
                                                   BoosterController& boosters) {
    GameObject* text =
        Label(&content, "UseSolution_Text", InterfaceTextId::UseSolutionText, 36.0f, "regular",
              Role::DialogInnerText, {0.5f, 1.0f}, {900.0f, 160.0f}, {0.0f, -100.0f});
    text->text->wrap = true;
    BoosterController* target = &boosters;
    GameObject* use = Shape(&content, "UseSolution_Use", {0.5f, 1.0f}, {420.0f, 96.0f},
                            {0.0f, -260.0f}, Role::PrimaryButtonColor, 48.0f);
    Label(use, "UseSolution_UseLabel", InterfaceTextId::UseSolution, 38.0f, "semibold",
          Role::PrimaryButtonText, kCentre, {420.0f, 96.0f});
    HitArea(use, "UseSolution_UseButton", [target] {
        if (UIScreenFlow* flow = Flow()) {
            flow->DeactivateDialog();
        }
        target->UsedSolution();
    });
    GameObject* cancel =
        Label(&content, "UseSolution_Cancel", InterfaceTextId::NotNow, 34.0f, "regular",
              Role::DialogInnerText, {0.5f, 1.0f}, {420.0f, 80.0f}, {0.0f, -370.0f});
    HitArea(cancel, "UseSolution_CancelButton", [] {
        if (UIScreenFlow* flow = Flow()) {
            flow->DeactivateDialog();
        }
    });
}
