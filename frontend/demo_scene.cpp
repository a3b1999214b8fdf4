#include "frontend/demo_scene.h"

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace frontend {

using platform::Color;
using platform::GameObject;
using platform::KeyCode;
using platform::Vec2;

namespace {

constexpr Color kBackground = Color::FromHex(0xF3F5FA);
constexpr Color kInk = Color::FromHex(0x1E2A44);
constexpr Color kGiven = Color::FromHex(0x1E2A44);
constexpr Color kEntered = Color::FromHex(0x2F6FE4);
constexpr Color kThin = Color::FromHex(0xC9D1E0);
constexpr Color kThick = Color::FromHex(0x3B4866);
constexpr Color kSelected = Color::FromHex(0xBBD3FB);
constexpr Color kPeer = Color::FromHex(0xE4ECFA);
constexpr Color kNote = Color::FromHex(0x6B7894);
constexpr float kBoard = 1008.0f;
constexpr float kCell = kBoard / 9.0f;

constexpr const char* kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Keys and taps of the stand-in board.
class DemoBoard : public platform::Component {
public:
    std::array<GameObject*, 81> cells{};
    std::array<GameObject*, 81> digits{};
    std::array<std::array<GameObject*, 9>, 81> notes{};
    std::array<int, 81> values{};
    std::array<bool, 81> given{};
    GameObject* notesLabel = nullptr;
    int selected = 40;
    bool notesMode = false;

    void Start() override { Refresh(); }

    void Update() override {
        using platform::Input;
        int row = selected / 9;
        int col = selected % 9;
        if (Input::GetKeyDown(KeyCode::UpArrow) && row > 0)
            --row;
        if (Input::GetKeyDown(KeyCode::DownArrow) && row < 8)
            ++row;
        if (Input::GetKeyDown(KeyCode::LeftArrow) && col > 0)
            --col;
        if (Input::GetKeyDown(KeyCode::RightArrow) && col < 8)
            ++col;
        if (row * 9 + col != selected) {
            selected = row * 9 + col;
            Refresh();
        }
        for (int d = 1; d <= 9; ++d) {
            if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d))) {
                Enter(d);
            }
        }
        if (Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete)) {
            Enter(0);
        }
        if (Input::GetKeyDown(KeyCode::N)) {
            ToggleNotes();
        }
    }

    void Select(int index) {
        selected = index;
        Refresh();
    }

    void ToggleNotes() {
        notesMode = !notesMode;
        Refresh();
    }

    void Enter(int digit) {
        if (given[static_cast<std::size_t>(selected)]) {
            return;
        }
        auto& cellNotes = notes[static_cast<std::size_t>(selected)];
        if (notesMode && digit > 0) {
            GameObject* note = cellNotes[static_cast<std::size_t>(digit - 1)];
            note->SetActive(!note->activeSelf());
            values[static_cast<std::size_t>(selected)] = 0;
        } else {
            values[static_cast<std::size_t>(selected)] = digit;
            for (GameObject* note : cellNotes) {
                note->SetActive(false);
            }
        }
        Refresh();
    }

    void Refresh() {
        const int sr = selected / 9;
        const int sc = selected % 9;
        for (int i = 0; i < 81; ++i) {
            const int r = i / 9;
            const int c = i % 9;
            const bool peer = r == sr || c == sc || (r / 3 == sr / 3 && c / 3 == sc / 3);
            auto& image = *cells[static_cast<std::size_t>(i)]->image;
            image.color = i == selected ? kSelected : peer ? kPeer : Color::White();
            auto& text = *digits[static_cast<std::size_t>(i)]->text;
            int v = values[static_cast<std::size_t>(i)];
            text.text = v > 0 ? std::to_string(v) : "";
            text.color = given[static_cast<std::size_t>(i)] ? kGiven : kEntered;
            text.font = given[static_cast<std::size_t>(i)] ? "semibold" : "regular";
        }
        if (notesLabel != nullptr) {
            notesLabel->text->text = notesMode ? "Notes on" : "Notes off";
        }
    }
};

GameObject* Box(platform::Scene& scene, GameObject* parent, const std::string& name, Vec2 anchor,
                Vec2 size, Vec2 position, Color color, float radius = 0) {
    GameObject* o = scene.CreateObject(name, parent);
    o->rect.Place(anchor, size, position);
    auto& image = o->AddImage();
    image.color = color;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return o;
}

GameObject* Label(platform::Scene& scene, GameObject* parent, const std::string& name,
                  const std::string& text, float size, Color color,
                  const std::string& font = "regular") {
    GameObject* o = scene.CreateObject(name, parent);
    o->rect.Stretch();
    auto& t = o->AddText();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.font = font;
    return o;
}

}  // namespace

void DemoScene::Build(platform::Scene& scene) {
    GameObject* root = scene.CreateObject("DemoRoot");
    root->rect.Stretch();
    root->AddImage().color = kBackground;
    root->image->raycastTarget = false;

    // Header: back, title, settings.
    GameObject* header =
        Box(scene, root, "DemoHeader", {0.5f, 1.0f}, {1080, 170}, {0, -85}, Color::Clear());
    GameObject* back =
        Box(scene, header, "DemoBack", {0.0f, 0.5f}, {96, 96}, {84, 0}, Color::Clear());
    Label(scene, back, "DemoBackIcon", "arrow_back", 64, kInk, "icons");
    GameObject* title = scene.CreateObject("DemoTitle", header);
    title->rect.Stretch(200, 200, 0, 0);
    auto& titleText = title->AddText();
    titleText.text = "Sudoku";
    titleText.font = "bold";
    titleText.fontSize = 64;
    titleText.color = kInk;
    GameObject* gear =
        Box(scene, header, "DemoSettings", {1.0f, 0.5f}, {96, 96}, {-84, 0}, Color::Clear());
    Label(scene, gear, "DemoSettingsIcon", "settings", 64, kInk, "icons");

    // Status line: difficulty, mistakes, timer.
    GameObject* status =
        Box(scene, root, "DemoStatus", {0.5f, 1.0f}, {kBoard, 70}, {0, -215}, Color::Clear());
    GameObject* level = scene.CreateObject("DemoLevel", status);
    level->rect.Stretch();
    auto& levelText = level->AddText();
    levelText.text = "Medium · Mistakes 0/3";
    levelText.fontSize = 40;
    levelText.color = kNote;
    levelText.alignment = platform::TextAlign::MiddleLeft;
    GameObject* timer = scene.CreateObject("DemoTimer", status);
    timer->rect.Stretch();
    auto& timerText = timer->AddText();
    timerText.text = "04:27";
    timerText.fontSize = 40;
    timerText.font = "semibold";
    timerText.color = kNote;
    timerText.alignment = platform::TextAlign::MiddleRight;

    // Board card with a soft shadow.
    const Vec2 boardPos{0, 1920 - 270 - kBoard * 0.5f - 960};
    Box(scene, root, "DemoBoardShadow", {0.5f, 0.5f}, {kBoard + 24, kBoard + 24},
        boardPos + Vec2{0, -8}, Color::FromHex(0x1E2A44).WithAlpha(0.08f), 34);
    GameObject* board = Box(scene, root, "DemoBoard", {0.5f, 0.5f}, {kBoard + 12, kBoard + 12},
                            boardPos, kThick, 28);
    GameObject* inner = scene.CreateObject("DemoBoardInner", board);
    inner->rect.Stretch(6, 6, 6, 6);
    inner->clipChildren = true;
    auto* logic = inner->AddComponent<DemoBoard>();
    for (int i = 0; i < 81; ++i) {
        const int r = i / 9;
        const int c = i % 9;
        const Vec2 centre{-kBoard * 0.5f + kCell * (c + 0.5f), kBoard * 0.5f - kCell * (r + 0.5f)};
        GameObject* cell = Box(scene, inner, "Cell_" + std::to_string(r) + "_" + std::to_string(c),
                               {0.5f, 0.5f}, {kCell, kCell}, centre, Color::White());
        cell->image->raycastTarget = true;
        cell->AddPointerHandlers().onClick.Subscribe(
            [logic, i](const platform::PointerEventData&) { logic->Select(i); });
        logic->cells[static_cast<std::size_t>(i)] = cell;
        const int v = kPuzzle[i] - '0';
        logic->values[static_cast<std::size_t>(i)] = v;
        logic->given[static_cast<std::size_t>(i)] = v > 0;
        GameObject* digit = Label(scene, cell, "Digit_" + std::to_string(i), "", 68, kGiven);
        logic->digits[static_cast<std::size_t>(i)] = digit;
        for (int n = 0; n < 9; ++n) {
            GameObject* note =
                scene.CreateObject("Note_" + std::to_string(i) + "_" + std::to_string(n + 1), cell);
            note->rect.Place({(n % 3 + 0.5f) / 3.0f, 1.0f - (n / 3 + 0.5f) / 3.0f},
                             {kCell / 3, kCell / 3});
            auto& t = note->AddText();
            t.text = std::to_string(n + 1);
            t.fontSize = 28;
            t.color = kNote;
            note->SetActive(v == 0 && ((i * 7 + n * 3) % 5 == 0));
            logic->notes[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)] = note;
        }
    }
    // Grid lines: thin between cells, thick between boxes.
    for (int k = 1; k < 9; ++k) {
        const bool thick = k % 3 == 0;
        const float w = thick ? 6.0f : 2.0f;
        const Color color = thick ? kThick : kThin;
        const float at = -kBoard * 0.5f + kCell * k;
        Box(scene, inner, "GridV_" + std::to_string(k), {0.5f, 0.5f}, {w, kBoard}, {at, 0}, color);
        Box(scene, inner, "GridH_" + std::to_string(k), {0.5f, 0.5f}, {kBoard, w}, {0, -at}, color);
    }
    // Thick lines go over the thin ones.
    for (int k : {3, 6}) {
        inner->FindChild("GridV_" + std::to_string(k))->SetAsLastSibling();
        inner->FindChild("GridH_" + std::to_string(k))->SetAsLastSibling();
    }

    // Tools: undo, erase, notes, hint.
    const char* tools[][2] = {
        {"undo", "Undo"}, {"backspace", "Erase"}, {"edit", "Notes"}, {"lightbulb", "Hint"}};
    for (int t = 0; t < 4; ++t) {
        GameObject* tool = Box(scene, root, std::string("DemoTool_") + tools[t][1], {0.5f, 0.0f},
                               {220, 170}, {-375.0f + 250.0f * t, 520}, Color::Clear());
        tool->image->raycastTarget = true;
        GameObject* circle = Box(scene, tool, "Circle", {0.5f, 1.0f}, {110, 110}, {0, -55},
                                 Color::FromHex(0xE4ECFA));
        circle->image->sprite = "circle";
        Label(scene, circle, "Icon", tools[t][0], 60, kEntered, "icons");
        GameObject* caption = scene.CreateObject("Caption", tool);
        caption->rect.Place({0.5f, 0.0f}, {220, 50}, {0, 25});
        auto& c = caption->AddText();
        c.text = tools[t][1];
        c.fontSize = 34;
        c.color = kNote;
        if (t == 2) {
            logic->notesLabel = caption;
            tool->AddPointerHandlers().onClick.Subscribe(
                [logic](const platform::PointerEventData&) { logic->ToggleNotes(); });
        } else if (t == 1) {
            tool->AddPointerHandlers().onClick.Subscribe(
                [logic](const platform::PointerEventData&) { logic->Enter(0); });
        }
    }

    // Number pad.
    for (int d = 1; d <= 9; ++d) {
        GameObject* key = Box(scene, root, "DemoPad_" + std::to_string(d), {0.5f, 0.0f}, {104, 150},
                              {-464.0f + 116.0f * (d - 1), 300}, Color::White(), 24);
        key->image->raycastTarget = true;
        key->image->borderWidth = 3;
        key->image->borderColor = kThin;
        Label(scene, key, "Digit", std::to_string(d), 76, kEntered);
        key->AddPointerHandlers().onClick.Subscribe(
            [logic, d](const platform::PointerEventData&) { logic->Enter(d); });
    }

    // A progress ring and a pill button, to show radial fill and circles.
    GameObject* ring = Box(scene, root, "DemoRing", {0.0f, 0.0f}, {120, 120}, {110, 120}, kThin);
    ring->image->sprite = "circle";
    ring->image->fillCenter = false;
    ring->image->borderWidth = 12;
    ring->image->borderColor = kThin;
    GameObject* arc = Box(scene, ring, "DemoRingArc", {0.5f, 0.5f}, {120, 120}, {0, 0}, kEntered);
    arc->image->sprite = "circle";
    arc->image->fillCenter = false;
    arc->image->borderWidth = 12;
    arc->image->borderColor = kEntered;
    arc->image->fillMethod = platform::FillMethod::Radial360;
    arc->image->fillAmount = 0.62f;
    GameObject* button =
        Box(scene, root, "DemoNewGame", {0.5f, 0.0f}, {600, 120}, {60, 120}, kEntered);
    button->image->sprite = "circle";
    button->image->raycastTarget = true;
    Label(scene, button, "Label", "New game", 48, Color::White(), "bold");
}

}  // namespace frontend
