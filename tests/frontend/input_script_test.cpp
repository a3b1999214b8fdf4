// Input mapping onto the scene, and scripted runs: parsing, and the steps played into a scene.
#include <gtest/gtest.h>

#include <SDL.h>

#include "frontend/command_line.h"
#include "frontend/input_mapper.h"
#include "frontend/script.h"
#include "frontend/script_runner.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace frontend {
namespace {

using platform::GameObject;
using platform::Input;
using platform::KeyCode;
using platform::Vec2;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<platform::Scene>();
        button = scene->CreateObject("Button");
        button->rect.Place({0, 1}, {200, 200}, {100, -100});  // top-left corner of the canvas
        button->AddImage();
        button->AddPointerHandlers().onClick.Subscribe([this](const platform::PointerEventData& e) {
            ++clicks;
            lastPointer = e.pointerId;
        });
        mapper.SetScene(scene.get());
        // A 540 x 960 window of points drawn at 2x (HiDPI).
        mapper.SetView(Letterbox({1080, 1920}, 1080, 1920, 540, 960));
    }
    SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    std::unique_ptr<platform::Scene> scene;
    GameObject* button = nullptr;
    InputMapper mapper;
    int clicks = 0;
    int lastPointer = -1;
};

TEST_F(InputTest, MouseClicksLandOnTheObjectUnderThePointer) {
    // Window point (50, 50) is canvas (100, 1820): inside the button.
    mapper.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_NEAR(Input::mousePosition().x, 100, 1e-3);
    EXPECT_NEAR(Input::mousePosition().y, 1820, 1e-3);
    mapper.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 50, 50));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lastPointer, 0);
    // Below the button (window y 300 is canvas y 1320): nothing.
    mapper.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 300));
    mapper.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 50, 300));
    EXPECT_EQ(clicks, 1);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    mapper.HandleEvent(wheel);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 1.5f);
}

TEST_F(InputTest, FingersBecomeTouchesWithPhasesAndDeltas) {
    mapper.FingerDown(7, {100, 1820});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, platform::TouchPhase::Began);
    scene->RunFrame(0.016f);  // edges cleared
    EXPECT_EQ(Input::GetTouch(0).phase, platform::TouchPhase::Stationary);
    mapper.FingerMove(7, {110, 1815});
    EXPECT_EQ(Input::GetTouch(0).phase, platform::TouchPhase::Moved);
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 10, 1e-3);
    mapper.FingerDown(8, {900, 100});
    EXPECT_EQ(Input::touchCount(), 2);
    mapper.FingerUp(7, {110, 1815});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lastPointer, 1) << "first finger is pointer 1";
    EXPECT_EQ(Input::GetTouch(0).phase, platform::TouchPhase::Ended);
    scene->RunFrame(0.016f);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, AKeyTappedBetweenFramesIsHeldForOneFrame) {
    mapper.BeginFrame();
    mapper.Key(KeyCode::LeftControl, true);
    mapper.Key(KeyCode::Z, true);
    mapper.Key(KeyCode::Z, false);
    mapper.Key(KeyCode::LeftControl, false);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl)) << "still held in this frame";
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Z));
    Input::EndFrame();
    mapper.BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
    // A held arrow repeats as fresh presses; other keys do not.
    Input::EndFrame();
    mapper.BeginFrame();
    mapper.Key(KeyCode::RightArrow, true);
    Input::EndFrame();
    mapper.BeginFrame();
    mapper.Key(KeyCode::RightArrow, true, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
    mapper.Key(KeyCode::Alpha5, true);
    Input::EndFrame();
    mapper.Key(KeyCode::Alpha5, true, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha5));
}

TEST(InputMapper, MapsTheGameKeys) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_1, KeyCode::Alpha1},
        {SDLK_KP_9, KeyCode::Alpha9},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_n, KeyCode::N},
        {SDLK_z, KeyCode::Z},
        {SDLK_h, KeyCode::H},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_F5, KeyCode::None},
    };
    for (const auto& [sdl, key] : cases) {
        EXPECT_EQ(InputMapper::MapKey(sdl), key) << SDL_GetKeyName(sdl);
    }
}

bool KnownKey(const std::string& name) {
    return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

TEST(Script, ParsesEveryStep) {
    Script::Error error;
    std::optional<Script> script = Script::Parse(
        "# a comment\n"
        "\n"
        "wait 0.5\n"
        "key Left\n"
        "key Ctrl+Z\n"
        "  click 540 100  \n"
        "tap Cell_0_2\n"
        "screenshot out/board.png\n"
        "quit\n",
        &KnownKey, &error);
    ASSERT_TRUE(script.has_value()) << error.line << ": " << error.message;
    const auto& s = script->steps();
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0].kind, ScriptStep::Kind::Wait);
    EXPECT_DOUBLE_EQ(s[0].seconds, 0.5);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].keyName, "Left");
    EXPECT_TRUE(s[2].ctrl);
    EXPECT_EQ(s[2].keyName, "Z");
    EXPECT_EQ(s[3].point, (Vec2{540, 100}));
    EXPECT_EQ(s[4].object, "Cell_0_2");
    EXPECT_EQ(s[5].path, "out/board.png");
    EXPECT_EQ(s[6].kind, ScriptStep::Kind::Quit);
}

TEST(Script, BadLinesAreReportedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown step"},
        {"wait", "seconds"},
        {"wait -1", "seconds"},
        {"wait soon", "seconds"},
        {"wait 1e9", "seconds"},
        {"key", "key name"},
        {"key NoSuchKey", "unknown key name"},
        {"click 10", "two numbers"},
        {"click 10 y", "two numbers"},
        {"click 2000 10", "outside"},
        {"click 10 -5", "outside"},
        {"tap", "object name"},
        {"screenshot shot.bmp", ".png"},
        {"quit now", "nothing after"},
    };
    for (const auto& [line, message] : cases) {
        Script::Error error;
        std::string text = std::string("wait 0\n# note\n") + line + "\nquit\n";
        EXPECT_FALSE(Script::Parse(text, &KnownKey, &error).has_value()) << line;
        EXPECT_EQ(error.line, 3) << line;
        EXPECT_NE(error.message.find(message), std::string::npos) << line << ": " << error.message;
    }
}

TEST(Script, StepsPlayIntoTheSceneFrameByFrame) {
    platform::Scene scene;
    GameObject* target = scene.CreateObject("Target");
    target->rect.Place({0, 0}, {100, 100}, {300, 300});
    target->AddImage();
    int clicks = 0;
    target->AddPointerHandlers().onClick.Subscribe(
        [&](const platform::PointerEventData&) { ++clicks; });
    InputMapper mapper;
    mapper.SetScene(&scene);
    Script::Error error;
    // Canvas (300, 300) is (300, 1620) counted from the top.
    std::optional<Script> script = Script::Parse(
        "key 5\nclick 300 1620\ntap Target\nwait 0.05\nscreenshot a.png\ntap Missing\n", &KnownKey,
        &error);
    ASSERT_TRUE(script.has_value());
    std::vector<std::string> shots;
    ScriptRunner runner(
        std::move(*script),
        [](const std::string& n) { return InputMapper::MapKey(SDL_GetKeyFromName(n.c_str())); },
        [&](const std::string& path, bool, std::string*) {
            shots.push_back(path);
            return true;
        });
    auto frame = [&] {
        scene.BeginFrame(1.0f / 60);
        mapper.BeginFrame();
        auto status = runner.BeforeUpdate(scene, mapper, 1.0f / 60);
        bool down = Input::GetKeyDown(KeyCode::Alpha5);
        scene.Update();
        runner.AfterDraw();
        scene.EndFrame();
        return std::make_pair(status, down);
    };
    EXPECT_TRUE(frame().second) << "key pressed in the first frame";
    frame();  // released
    EXPECT_FALSE(Input::GetKey(KeyCode::Alpha5));
    frame();
    frame();
    EXPECT_EQ(clicks, 1) << "click at the canvas point";
    frame();
    frame();
    EXPECT_EQ(clicks, 2) << "tap at the object's centre";
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    for (int i = 0; i < 10 && status == ScriptRunner::Status::Running; ++i) {
        status = frame().first;
    }
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
    EXPECT_EQ(status, ScriptRunner::Status::Failed);
    EXPECT_EQ(runner.failedLine(), 6);
    EXPECT_NE(runner.error().find("Missing"), std::string::npos);
}

TEST(CommandLine, AcceptsOnlyScriptWithItsSeedHelpAndVersion) {
    using A = CommandLine::Action;
    EXPECT_EQ(CommandLine::Parse({}).action, A::Play);
    EXPECT_EQ(CommandLine::Parse({"--help"}).action, A::Help);
    EXPECT_EQ(CommandLine::Parse({"--version"}).action, A::Version);
    CommandLine s = CommandLine::Parse({"--script", "run.txt"});
    EXPECT_EQ(s.action, A::Play);
    EXPECT_EQ(s.scriptPath, "run.txt");
    EXPECT_EQ(CommandLine::Parse({"--script=run.txt"}).scriptPath, "run.txt");
    EXPECT_FALSE(s.seed.has_value()) << "a script replays with the fixed seed";
    EXPECT_EQ(CommandLine::Parse({"--script", "a", "--seed", "42"}).seed, 42u);
    EXPECT_EQ(CommandLine::Parse({"--seed=18446744073709551615", "--script=a"}).seed,
              18446744073709551615u);
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--script"},
                                                {"--fullscreen"},
                                                {"level.txt"},
                                                {"--help", "--version"},
                                                {"--script", "a", "--script", "b"},
                                                {"--seed", "3"},
                                                {"--script", "a", "--seed"},
                                                {"--script", "a", "--seed", "-1"},
                                                {"--script", "a", "--seed", "12x"},
                                                {"--script", "a", "--seed", "18446744073709551616"},
                                                {"--script", "a", "--seed=1", "--seed=2"}}) {
        EXPECT_EQ(CommandLine::Parse(bad).action, A::Error) << bad.back();
    }
}

}  // namespace
}  // namespace frontend
