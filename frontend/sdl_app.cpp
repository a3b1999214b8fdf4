#include "frontend/sdl_app.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "frontend/desktop_host_activity.h"
#include "frontend/desktop_network_status.h"
#ifndef __EMSCRIPTEN__
#include "frontend/desktop_notification_service.h"
#endif
#include "frontend/desktop_system_language.h"
#include "frontend/fribidi_text_shaper.h"
#include "frontend/png_writer.h"
#include "frontend/scene_changes.h"
#include "frontend/sdl_audio_output.h"
#include "frontend/sdl_loop_clock.h"
#include "platform/application.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/resource_locator.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/seeded_random.h"
#include "platform/services.h"
#include "platform/sqlite_settings_store.h"
#include "platform/system_clock.h"

#include "scene/game_scene_builder.h"
#include "scene/loader_scene_builder.h"

namespace frontend {

using platform::Log;
using platform::Services;

namespace {
constexpr float kScriptFrame = 1.0f / 60.0f;
constexpr float kMaxFrame = 0.25f;  // a stall (debugger, suspend) is not game time
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr platform::Vec2 kPhoneCanvas{1080.0f, 1920.0f};
// An idle screen still gets a frame this often, for anything that watches the clock itself.
constexpr double kIdleWake = 1.0;
}  // namespace

SdlApp::SdlApp() = default;

SdlApp::~SdlApp() {
    Shutdown();
}

void SdlApp::BuildStartScene(platform::Scene& scene) {
    // The loader hands over to the game scene a tenth of a second later.
    LoaderSceneBuilder::Build(scene);
}

void SdlApp::BuildGameScene(platform::Scene& scene) {
    GameSceneBuilder::Build(scene);
}

bool SdlApp::IsKnownKeyName(const std::string& name) {
    return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

platform::KeyCode SdlApp::KeyFromName(const std::string& name) {
    return InputMapper::MapKey(SDL_GetKeyFromName(name.c_str()));
}

void SdlApp::Fatal(const std::string& message) const {
    std::fprintf(stderr, "sudoku: %s\n", message.c_str());
    if (window_ != nullptr || sdlStarted_) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Sudoku", message.c_str(),
                                 window_ != nullptr ? window_->window() : nullptr);
    }
}

std::unique_ptr<platform::NotificationService> SdlApp::MakeNotifications(
    const std::filesystem::path& dataFolder, bool scripted) {
#ifdef __EMSCRIPTEN__
    // A page cannot wake itself once closed; reminders stay off in the browser.
    (void)dataFolder;
    (void)scripted;
    Log::Debug("Reminders are off in the browser");
    return nullptr;
#else
    DesktopNotificationService::Options options;
    options.dataFolder = dataFolder;
    const std::filesystem::path programDir = platform::ResourceLocator::ProgramDir();
    if (!programDir.empty()) {
        options.helper = programDir / "sudoku-notify";
    }
    // A scripted run never leaves timers behind in the player's systemd.
    if (!scripted) {
        options.unitFolder = SystemdUserTimers::DefaultUnitFolder();
    }
    options.iconFolder = platform::Resources::Root() / "Icons";
    auto service = std::make_unique<DesktopNotificationService>(std::move(options));
    notifications_ = service.get();
    service->onOpened = [this] { bringBack_ = true; };
    return service;
#endif
}

std::optional<int> SdlApp::InstallServices(bool scripted, std::uint64_t scriptSeed) {
    std::optional<std::filesystem::path> folder = platform::DataFolder::Ensure();
    std::optional<platform::InstanceLock> lock;
    if (folder) {
        lock = platform::InstanceLock::Acquire(
            platform::InstanceLock::PathFor(*folder / "settings.db"), std::chrono::seconds(1));
        if (!lock->held() && lock->holderPid()) {
            std::fprintf(stderr, "sudoku: %s\n", lock->message().c_str());
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Sudoku", lock->message().c_str(),
                                     nullptr);
            return 0;
        }
    }
    if (lock && lock->held()) {
        lock_.emplace(std::move(*lock));
        Services::SetSettings(platform::SqliteSettingsStore::Open(*folder / "settings.db"));
    } else {
        // Without the lock another copy could be writing the same file, so nothing is opened.
        Log::Error((folder ? lock->message() : std::string("No data folder.")) +
                   " This session's progress is kept in memory only");
        Services::SetSettings(std::make_unique<platform::MemorySettingsStore>(false));
    }
    Services::SetClock(std::make_unique<platform::SystemClock>());
    Services::SetRandom(std::make_unique<platform::SeededRandom>(
        scripted ? scriptSeed : std::uint64_t{std::random_device{}()}));
    if (std::unique_ptr<SdlAudioOutput> audio = SdlAudioOutput::Open()) {
        Services::SetAudio(std::move(audio));
    }
    auto host = std::make_unique<DesktopHostActivity>();
    host_ = host.get();
    Services::SetHost(std::move(host));
    Services::SetNetwork(std::make_unique<DesktopNetworkStatus>(folder ? *folder / "offline"
                                                                       : std::filesystem::path()));
    if (folder) {
        if (std::unique_ptr<platform::NotificationService> n =
                MakeNotifications(*folder, scripted)) {
            Services::SetNotifications(std::move(n));
        }
    }
    Services::SetSystemLanguage(std::make_unique<DesktopSystemLanguage>());
    Services::SetTextShaper(std::make_unique<FribidiTextShaper>());
    return std::nullopt;
}

std::optional<int> SdlApp::Start(Options options) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Sudoku");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "sudoku: cannot open a display (%s).\n"
                     "Run it from a desktop session (DISPLAY or WAYLAND_DISPLAY set), or use\n"
                     "SDL_VIDEODRIVER=offscreen for a run without a screen.\n",
                     SDL_GetError());
        return 1;
    }
    sdlStarted_ = true;
    if (TTF_Init() != 0) {
        Fatal(std::string("cannot start the font renderer: ") + TTF_GetError());
        return 1;
    }
    ttfStarted_ = true;
    std::string error;
    fonts_ = FontSet::Create(&error);
    if (!fonts_) {
        Fatal(error);
        return 1;
    }
    if (std::optional<int> stop =
            InstallServices(options.script.has_value(), options.scriptSeed.value_or(kScriptSeed))) {
        return stop;
    }
    if (options.afterServices) {
        options.afterServices();
    }
    GameWindow::Options windowOptions;
    windowOptions.softwareRenderer = options.softwareRenderer;
    windowOptions.icon = platform::Resources::Root() / "icon.png";
    // A scripted run opens as new and leaves the player's window place alone.
    rememberPlace_ = !options.script.has_value();
    if (rememberPlace_) {
        windowOptions.remembered = WindowPlacement::Load(Services::settings());
    }
    window_ = GameWindow::Open(windowOptions, &error);
    if (!window_) {
        Fatal(error);
        return 1;
    }
    renderer_ = std::make_unique<SceneRenderer>(window_->renderer(), *fonts_);
    renderer_->SetCopyRectangles(window_->rendererName() == "software");
    renderer_->SetSmoothTurnedPieces(window_->rendererName() == "software");
    const char* video = SDL_GetCurrentVideoDriver();
    partialRedraw_ = window_->rendererName() == "software";
    if (options.clock) {
        clock_ = std::move(options.clock);
    } else {
        clock_ = std::make_unique<SdlLoopClock>(
            video == nullptr ||
            (SDL_strcasecmp(video, "offscreen") != 0 && SDL_strcasecmp(video, "dummy") != 0));
    }
    Log::Debug("Renderer: " + window_->rendererName() + (window_->vsync() ? " (vsync)" : "") +
               (window_->softwareReason().empty() ? "" : "; " + window_->softwareReason()));

    scene_ = std::make_unique<platform::Scene>();
    input_.SetScene(scene_.get());
    input_.SetView(window_->View(scene_->canvasSize()));
    if (options.build) {
        options.build(*scene_);
    } else {
        BuildStartScene(*scene_);
    }
    if (options.script) {
        script_ = std::make_unique<ScriptRunner>(
            std::move(*options.script), &SdlApp::KeyFromName,
            [this](const std::string& path, bool window, std::string* why) {
                return window ? WindowShot(path, why) : Screenshot(path, why);
            },
            [this](int width, int height) {
                SDL_SetWindowSize(window_->window(), width, height);
                input_.SetView(window_->View(scene_->canvasSize()));
                redraw_ = true;
            });
    }
    return std::nullopt;
}

bool SdlApp::Screenshot(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> rgba;
    const platform::Vec2 size = scene_->canvasSize();
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    if (!renderer_->Capture(*scene_, w, h, &rgba)) {
        *error = std::string("the renderer cannot draw off screen: ") + SDL_GetError();
        return false;
    }
    return PngWriter::Write(path, w, h, rgba, error);
}

void SdlApp::FitCanvas() {
    // A window wider than tall gets a canvas of its shape at the reference height, so the
    // game can use the width; a taller one keeps the phone canvas (bars above and below).
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_->window(), &w, &h);
    platform::Vec2 canvas = kPhoneCanvas;
    if (w > h && h > 0) {
        canvas = {std::round(kPhoneCanvas.y * static_cast<float>(w) / static_cast<float>(h)),
                  kPhoneCanvas.y};
    }
#ifdef __EMSCRIPTEN__
    // A phone's screen is taller than the canvas: in the browser the canvas grows to its
    // height at the reference width, so the game fills the screen without bars.
    if (w > 0 && h * kPhoneCanvas.x > w * kPhoneCanvas.y) {
        canvas = {kPhoneCanvas.x,
                  std::round(kPhoneCanvas.x * static_cast<float>(h) / static_cast<float>(w))};
    }
#endif
    if (!(canvas == scene_->canvasSize())) {
        scene_->SetCanvasSize(canvas);
        redraw_ = true;
    }
}

bool SdlApp::WindowShot(const std::string& path, std::string* error) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(window_->renderer(), &w, &h);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    if (w <= 0 || h <= 0 ||
        SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(),
                             w * 4) != 0) {
        *error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    return PngWriter::Write(path, w, h, rgba, error);
}

void SdlApp::SetPaused(bool paused) {
    if (paused_ == paused || scene_ == nullptr) {
        return;
    }
    paused_ = paused;
    scene_->SetApplicationPause(paused);
    if (paused) {
        Services::settings().Save();
    }
}

bool SdlApp::HandleWindowKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat != 0 || e.key.keysym.sym != SDLK_F11 ||
        window_ == nullptr) {
        return false;
    }
    window_->ToggleFullScreen();
    redraw_ = true;
    return true;
}

void SdlApp::HandleWindowEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quitting_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SetPaused(false);
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    scene_->SetApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    scene_->SetApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    window_->NoteNormalPlace();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    window_->NoteNormalPlace();
                    input_.SetView(window_->View(scene_->canvasSize()));
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quitting_ = true;
                    break;
                default:
                    break;
            }
            return;
        default:
            return;
    }
}

bool SdlApp::Frame(float dt) {
    return Step(dt, 0.0, true);
}

bool SdlApp::Step(float dt, double idleSeconds, bool always) {
    if (quitting_ || scene_ == nullptr) {
        return false;
    }
    scene_->BeginFrame(dt, idleSeconds);
    input_.BeginFrame();
    FitCanvas();
    input_.SetView(window_->View(scene_->canvasSize()));
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (!HandleWindowKey(e) && !input_.HandleEvent(e)) {
            HandleWindowEvent(e);
        }
    }
    bool scriptFailed = false;  // reported once, not again after the drawing
    if (script_) {
        ScriptRunner::Status s = script_->BeforeUpdate(*scene_, input_, dt);
        if (s == ScriptRunner::Status::Failed) {
            scriptFailed = true;
            std::fprintf(stderr, "sudoku: script line %d: %s\n", script_->failedLine(),
                         script_->error().c_str());
            exitStatus_ = 2;
            quitting_ = true;
        } else if (s == ScriptRunner::Status::Finished) {
            quitting_ = true;
        }
    }
    scene_->Update();
    const bool changed = changes_.Look(*scene_);
    lastDrew_ = always || script_ != nullptr || redraw_ || changed;
    if (lastDrew_) {
        // The software renderer's window keeps its pixels between frames: when a small part
        // changed (the mascot waving), only that part is drawn again.
        std::optional<platform::RectF> area = changes_.changedArea();
        const platform::Vec2 canvas = scene_->canvasSize();
        const bool partial = partialRedraw_ && !redraw_ && !always && area &&
                             area->width * area->height < 0.5f * canvas.x * canvas.y;
        renderer_->Draw(*scene_, input_.view(), partial ? &*area : nullptr);
        if (script_ && !scriptFailed && script_->AfterDraw() == ScriptRunner::Status::Failed) {
            std::fprintf(stderr, "sudoku: script line %d: %s\n", script_->failedLine(),
                         script_->error().c_str());
            exitStatus_ = 2;
            quitting_ = true;
        }
        window_->Present();
        renderer_->EndFrame();
        redraw_ = false;
        ++framesDrawn_;
    } else {
        ++framesSkipped_;
    }
    scene_->EndFrame();
    platform::Application::ProcessRequests(*scene_);
    if (host_ != nullptr) {
        host_->Reap();
    }
    PollNotifications();
    if (platform::Application::quitRequested()) {
        quitting_ = true;
    }
    return !quitting_;
}

void SdlApp::Loop(double deadline) {
    const double begin = clock_->Now();
    double last = begin;
    const bool fixed = script_ != nullptr;
    bool afterSleep = false;
    double plannedSleep = 0.0;
    while (!quitting_) {
        if (deadline > 0.0 && clock_->Now() - begin >= deadline) {
            return;
        }
        if (paused_ && !fixed) {
            // Hidden or minimized: no frames, as on a phone in the background.
            clock_->WaitForEvent(0.2);
            SDL_Event e;
            while (SDL_PollEvent(&e) != 0) {
                if (!HandleWindowKey(e) && !input_.HandleEvent(e)) {
                    HandleWindowEvent(e);
                }
            }
            PollNotifications();
            last = clock_->Now();
            afterSleep = false;
            continue;
        }
        const double start = clock_->Now();
        const double real = start - last;
        last = start;
        float dt = kScriptFrame;
        double idle = 0.0;
        if (!fixed && afterSleep) {
            // The sleep passes on the clock, but the game steps one frame at most.
            dt = static_cast<float>(std::min(real, kFrameSeconds));
            idle = std::clamp(real - dt, 0.0, plannedSleep + kFrameSeconds);
        } else if (!fixed) {
            dt = std::clamp(static_cast<float>(real), 0.0f, kMaxFrame);
        }
        Step(dt, idle, fixed);
        afterSleep = false;
        if (fixed || quitting_) {
            continue;
        }
        std::optional<double> wake = 0.0;
        if (!lastDrew_ && !input_.HasDeferredReleases()) {
            wake = scene_->SecondsUntilWake();
        }
        const double spent = clock_->Now() - start;
        if (wake && *wake <= kFrameSeconds) {
            // Something moves: the next frame one frame's time after this one began, whether
            // or not the present waited for the display.
            if (spent < kFrameSeconds) {
                clock_->Delay(kFrameSeconds - spent);
            }
            continue;
        }
        double sleep = std::min(wake.value_or(kIdleWake), kIdleWake);
        if (deadline > 0.0) {
            sleep = std::min(sleep, std::max(0.0, deadline - (clock_->Now() - begin)));
        }
        plannedSleep = sleep;
        clock_->WaitForEvent(sleep);
        afterSleep = true;
    }
}

void SdlApp::FontsArrived() {
    if (fonts_ != nullptr) {
        fonts_->RetryMissing();
    }
    if (renderer_ != nullptr) {
        renderer_->ForgetTexts();
    }
    redraw_ = true;
}

void SdlApp::PollNotifications() {
#ifndef __EMSCRIPTEN__
    if (notifications_ == nullptr) {
        return;
    }
    notifications_->Poll();
    if (bringBack_) {
        // The player clicked one of our reminders: the window comes back and the game with
        // it, whatever the window manager reports.
        bringBack_ = false;
        if (window_ != nullptr) {
            SDL_ShowWindow(window_->window());
            SDL_RestoreWindow(window_->window());
            SDL_RaiseWindow(window_->window());
        }
        SetPaused(false);
    }
#endif
}

#ifdef __EMSCRIPTEN__
bool SdlApp::BrowserFrame(double now) {
    if (scene_ == nullptr) {
        return true;
    }
    if (browserLast_ < 0.0) {
        browserLast_ = now;
    }
    if (browserSlept_) {
        SDL_PumpEvents();
        const bool events =
            SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
        if (!events && now < browserWakeAt_) {
            return true;
        }
    }
    const double real = std::max(0.0, now - browserLast_);
    browserLast_ = now;
    float dt = std::clamp(static_cast<float>(real), 0.0f, kMaxFrame);
    double idle = 0.0;
    if (browserSlept_) {
        // As in Loop: the sleep passes on the clock, but the game steps one frame at most.
        dt = static_cast<float>(std::min(real, kFrameSeconds));
        idle = std::clamp(real - dt, 0.0, kIdleWake + kFrameSeconds);
    }
    browserSlept_ = false;
    Step(dt, idle, false);
    if (quitting_) {
        // The page stays; leaving it is the caller's business.
        quitting_ = false;
        platform::Application::Reset();
        return false;
    }
    if (!lastDrew_ && !input_.HasDeferredReleases()) {
        const std::optional<double> wake = scene_->SecondsUntilWake();
        if (!wake || *wake > kFrameSeconds) {
            browserSlept_ = true;
            browserWakeAt_ = now + std::min(wake.value_or(kIdleWake), kIdleWake);
        }
    }
    return true;
}
#endif

int SdlApp::Run() {
    Loop(0.0);
    Shutdown();
    return exitStatus_;
}

bool SdlApp::RunFor(double seconds) {
    if (seconds > 0.0) {
        Loop(seconds);
    }
    return !quitting_;
}

void SdlApp::Shutdown() {
    if (shutDown_) {
        return;
    }
    shutDown_ = true;
    if (scene_) {
        // Closing runs the same handling as leaving the app, so a running game is saved; what
        // was earned and not yet collected is granted first.
        scene_->ApplicationQuit();
        SetPaused(true);
        scene_->SetApplicationFocus(false);
        if (rememberPlace_ && window_ != nullptr) {
            window_->Placement().Save(Services::settings());
        }
        Services::settings().Save();
        scene_.reset();
    }
    script_.reset();
    host_ = nullptr;
    notifications_ = nullptr;
    // The store closes here, before the lock that guards it is let go.
    Services::ResetToDefaults();
    renderer_.reset();
    fonts_.reset();
    window_.reset();
    lock_.reset();
    if (ttfStarted_) {
        TTF_Quit();
    }
    if (sdlStarted_) {
        SDL_Quit();
    }
}

}  // namespace frontend
