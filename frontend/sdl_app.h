#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frontend/font_set.h"
#include "frontend/game_window.h"
#include "frontend/input_mapper.h"
#include "frontend/loop_clock.h"
#include "frontend/scene_changes.h"
#include "frontend/scene_renderer.h"
#include "frontend/script_runner.h"
#include "platform/instance_lock.h"

namespace platform {
class NotificationService;
class Scene;
}  // namespace platform

namespace frontend {

// The desktop program: SDL, the window, the fonts, the machine's services (settings store in
// the player's data folder behind the instance lock, clock, random, audio device, browser,
// network, locale, Arabic shaping), the game scene and the frame loop:
//   BeginFrame(dt) -> events and input -> Update() -> draw -> present -> EndFrame()
//   -> the application's scene and quit requests.
// Minimizing (or the app going to the background) reports the application pause, focus
// changes report the focus; closing runs the pause handling, saves and quits.
class SdlApp {
public:
    struct Options {
        std::optional<Script> script;
        // The scripted run's random seed; kScriptSeed when none is given.
        std::optional<std::uint64_t> scriptSeed;
        bool softwareRenderer = false;
        // Builds the scene; the game's scene when empty.
        std::function<void(platform::Scene&)> build;
        // Services installed before the scene is built (tests and benchmarks change them).
        std::function<void()> afterServices;
        // What the frame loop reads its time from and waits on; the machine's when empty.
        std::unique_ptr<LoopClock> clock;
    };

    SdlApp();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Everything up to the first frame. Returns an exit status when the program should stop
    // (1: no display, fonts or window; 0: another copy of the game holds the data).
    std::optional<int> Start(Options options);
    // The frame loop until quit; returns the exit status (2: a script step failed).
    //
    // Frames are paced by measured time (at most about 60 a second, whether or not the
    // renderer's vsync really waits), and a frame that would look like the last is not drawn.
    // When nothing changes the screen, the loop sleeps until the earliest of an input or window
    // event, the next timed call or timed wait of the scene, or a second at most; a component
    // that animates asks for frames (Component::KeepFramesComing). The frame after a sleep
    // steps the game by one frame's time; the sleep itself still counts on the scene's clock.
    int Run();
    // The same loop for `seconds` of wall time, then returns (the idle benchmarks); false once
    // quitting.
    bool RunFor(double seconds);
    // One frame of `dt` seconds, always drawn (benchmarks drive frames themselves). False once
    // quitting.
    bool Frame(float dt);
#ifdef __EMSCRIPTEN__
    // The browser's frame callback (requestAnimationFrame), `now` in seconds: the paced loop's
    // body without its waits. While nothing moves it returns at once until the scene's next
    // timed call, an event, or a second has passed. True when a frame was stepped.
    bool BrowserFrame(double now);
#endif
    // A font that was missing may be there now: the faces are looked up again and every text
    // is drawn anew.
    void FontsArrived();
    // The app going to the background (pause, save) and coming back.
    void SetPaused(bool paused);

    // Frames drawn and skipped (nothing changed) by the paced loop.
    long long framesDrawn() const {
        return framesDrawn_;
    }
    long long framesSkipped() const {
        return framesSkipped_;
    }
    // Pause handling, save, scene and services torn down. Safe to call twice.
    void Shutdown();

    platform::Scene* scene() const {
        return scene_.get();
    }
    SceneRenderer* renderer() const {
        return renderer_.get();
    }
    GameWindow* window() const {
        return window_.get();
    }
    FontSet* fonts() const {
        return fonts_.get();
    }
    InputMapper& input() {
        return input_;
    }
    // Draws the canvas at 1080 x 1920 and writes it as a PNG.
    bool Screenshot(const std::string& path, std::string* error);
    // The window's pixels as last drawn, at the window's size.
    bool WindowShot(const std::string& path, std::string* error);

    static void BuildGameScene(platform::Scene& scene);
    // What the app opens: the loader scene, which hands over to the game scene.
    static void BuildStartScene(platform::Scene& scene);
    // Scripted runs draw their random numbers from this seed, so a script plays the same
    // puzzle every time (tests compare screenshots against it).
    static constexpr std::uint64_t kScriptSeed = 20240607;
    static bool IsKnownKeyName(const std::string& name);
    static platform::KeyCode KeyFromName(const std::string& name);

private:
    // One frame of the paced loop; draws only when the screen changed or `always`.
    bool Step(float dt, double idleSeconds, bool always);
    // The paced loop until quit or `deadline` (steady clock seconds; <= 0: none).
    void Loop(double deadline);
    // The canvas for the window's shape (wide for a window wider than tall).
    void FitCanvas();
    std::optional<int> InstallServices(bool scripted, std::uint64_t scriptSeed);
    std::unique_ptr<platform::NotificationService> MakeNotifications(
        const std::filesystem::path& dataFolder, bool scripted);
    void HandleWindowEvent(const SDL_Event& event);
    // F11 toggles full screen; true when the event was that key.
    bool HandleWindowKey(const SDL_Event& event);
    void PollNotifications();
    void Fatal(const std::string& message) const;

    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    std::optional<platform::InstanceLock> lock_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<platform::Scene> scene_;
    std::unique_ptr<ScriptRunner> script_;
    std::unique_ptr<LoopClock> clock_;
    InputMapper input_;
    bool paused_ = false;
    bool quitting_ = false;
    bool shutDown_ = false;
    int exitStatus_ = 0;
    SceneChanges changes_;
    bool partialRedraw_ = false;
    bool redraw_ = true;
    bool rememberPlace_ = false;
    bool lastDrew_ = true;
    long long framesDrawn_ = 0;
    long long framesSkipped_ = 0;
    class DesktopHostActivity* host_ = nullptr;
    class DesktopNotificationService* notifications_ = nullptr;
    bool bringBack_ = false;
#ifdef __EMSCRIPTEN__
    double browserLast_ = -1.0;
    double browserWakeAt_ = 0.0;
    bool browserSlept_ = false;
#endif
};

}  // namespace frontend
