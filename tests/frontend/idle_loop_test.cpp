// The game's own frame loop (not a script's fixed frames): it draws only frames that change the
// screen, sleeps while nothing happens, and still answers input and timed calls at once. Its time
// comes from a clock that passes only while the loop waits, so the figures are exact whatever
// else the machine does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fake_loop_clock.h"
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
    FakeLoopClock* clock = nullptr;
    double workSeconds = 0.0;  // what each animated frame costs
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
            clock->Advance(workSeconds);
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
        auto fake = std::make_unique<FakeLoopClock>();
        clock = fake.get();
        options.clock = std::move(fake);
        options.build = [this](platform::Scene& scene) {
            platform::GameObject* back = scene.CreateObject("Back");
            back->rect.Stretch();
            back->AddImage();
            platform::GameObject* label = scene.CreateObject("Label");
            label->rect.Place({0.5f, 0.5f}, {400.0f, 100.0f});
            label->AddText().text = "0";
            ticker = label->AddComponent<Ticker>();
            ticker->label = label;
            ticker->clock = clock;
        };
        ASSERT_FALSE(app.Start(std::move(options)).has_value());
    }
    void TearDown() override {
        app.Shutdown();
        fs::remove_all(dir);
    }
    // The loop's own seconds that RunFor took.
    double Timed(double seconds) {
        const double start = clock->Now();
        app.RunFor(seconds);
        return clock->Now() - start;
    }

    fs::path dir;
    FakeLoopClock* clock = nullptr;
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

// Paced by measured time: a frame that works for part of its time waits only for the rest, one
// that works longer than a frame's time does not wait at all.
TEST_F(IdleLoop, AnAnimationKeepsFramesComingAtTheFrameRate) {
    struct Case {
        double work;
        double rate;
    };
    for (const Case c : {Case{0.010, 60.0}, Case{0.025, 40.0}, Case{0.0, 60.0}}) {
        ticker->animate = true;
        ticker->workSeconds = c.work;
        const long long before = app.framesDrawn();
        const double seconds = Timed(1.0);
        const double rate = static_cast<double>(app.framesDrawn() - before) / seconds;
        // Too few: the loop slept (about one frame a second) or waited a whole frame's time
        // on top of the work; too many: the frames are not paced.
        EXPECT_GE(rate, c.rate - 2.0) << "work " << c.work << " s";
        EXPECT_LE(rate, c.rate + 2.0) << "work " << c.work << " s";
    }
}

}  // namespace
}  // namespace frontend
