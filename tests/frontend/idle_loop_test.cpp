// The game's own frame loop (not a script's fixed frames): it draws only frames that change the
// screen, sleeps while nothing happens, and still answers input and timed calls at once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/sdl_app.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace frontend {
namespace {

namespace fs = std::filesystem;

// A clock label that ticks every half second, and a key that changes it at once.
class Ticker : public platform::Component {
public:
    platform::GameObject* label = nullptr;
    int ticks = 0;
    bool keySeen = false;
    bool animate = false;
    void Start() override {
        InvokeRepeating("Tick", 0.5f, 0.5f,
                        [this] { label->text->text = std::to_string(++ticks); });
    }
    void Update() override {
        if (platform::Input::GetKeyUp(platform::KeyCode::Alpha5)) {
            keySeen = true;
            label->text->text = "key";
        }
        if (animate) {
            KeepFramesComing();
            label->rect.rotation += 1.0f;
        }
    }
};

class IdleLoop : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sudoku-idle-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
        SdlApp::Options options;
        options.build = [this](platform::Scene& scene) {
            platform::GameObject* back = scene.CreateObject("Back");
            back->rect.Stretch();
            back->AddImage();
            platform::GameObject* label = scene.CreateObject("Label");
            label->rect.Place({0.5f, 0.5f}, {400.0f, 100.0f});
            label->AddText().text = "0";
            ticker = label->AddComponent<Ticker>();
            ticker->label = label;
        };
        ASSERT_FALSE(app.Start(std::move(options)).has_value());
    }
    void TearDown() override {
        app.Shutdown();
        fs::remove_all(dir);
    }
    double Timed(double seconds) {
        const auto start = std::chrono::steady_clock::now();
        app.RunFor(seconds);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    fs::path dir;
    SdlApp app;
    Ticker* ticker = nullptr;
};

TEST_F(IdleLoop, AQuietScreenDrawsOnlyItsChangesAndKeepsTime) {
    const double wall = Timed(2.0);
    // Four ticks in two seconds; each changes the label once, and the loop wakes for each.
    EXPECT_GE(ticker->ticks, 3);
    EXPECT_LE(ticker->ticks, 4);
    EXPECT_LE(app.framesDrawn(), 8) << "drew frames that looked like the last";
    EXPECT_LE(app.framesDrawn() + app.framesSkipped(), 20) << "did not sleep";
    EXPECT_GE(wall, 1.9);
}

TEST_F(IdleLoop, AKeyWakesTheSleepingLoop) {
    app.RunFor(0.2);
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_5;
    down.key.state = SDL_PRESSED;
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    app.RunFor(0.1);
    EXPECT_TRUE(ticker->keySeen);
}

TEST_F(IdleLoop, AnAnimationKeepsFramesComingAtTheFrameRate) {
    ticker->animate = true;
    const long long before = app.framesDrawn();
    const double wall = Timed(1.0);
    const double rate = static_cast<double>(app.framesDrawn() - before) / wall;
    EXPECT_GE(rate, 20.0) << "an idle loop would draw about one a second";
    EXPECT_LE(rate, 65.0) << "frames are paced by measured time";
}

}  // namespace
}  // namespace frontend
