#pragma once

// Shared by the front-end benchmarks: a private data folder and a headless video driver unless
// the caller chose one (run them under Xvfb with SDL_VIDEODRIVER=x11 to measure a real X server).

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/sdl_app.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "records/constants.h"

namespace bench {

// Frames of game time at 60 a second.
inline void Play(frontend::SdlApp& app, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
        app.Frame(1.0f / 60);
    }
}

// A click on the centre of an active object, as a player's would be; false if it is not shown.
inline bool Tap(frontend::SdlApp& app, const std::string& name) {
    platform::GameObject* o = app.scene()->Find(name);
    if (o == nullptr) {
        return false;
    }
    platform::Vec2 p = o->WorldCenter();
    app.input().MouseMove(p);
    app.input().MouseButton(0, true, p);
    app.Frame(1.0f / 60);
    app.input().MouseButton(0, false, p);
    app.Frame(1.0f / 60);
    return true;
}

// A fresh install's first game opens with the tutorial over the board, its waving mascot on
// the first panel: skipped as a player who has been through it would, so the plain board is
// what is measured. False if the tutorial is still running afterwards.
inline bool SkipTutorial(frontend::SdlApp& app) {
    if (Tap(app, "HUD_SkipTutorialButton")) {
        Play(app, 1.0f);
    }
    return !Constants::tutorial_active && !Constants::interactive_tutorial;
}

// From the splash through the main menu's new game and the easy level to the board, as a
// player on a fresh install goes, past the first game's tutorial.
inline bool OpenBoard(frontend::SdlApp& app) {
    Play(app, 7.0f);
    if (Tap(app, "FullScreen_0_MainMenu_Content_ContinueButton")) {
        Play(app, 3.0f);  // a game saved by an earlier run
    } else {
        if (!Tap(app, "FullScreen_0_MainMenu_Content_NewGameActiveButton")) {
            return false;
        }
        Play(app, 1.5f);
        if (!Tap(app, "Dialog_5_NewGame_Content_EasyButton")) {
            return false;
        }
        Play(app, 3.0f);
    }
    return app.scene()->Find("Field_0") != nullptr && SkipTutorial(app);
}

inline std::filesystem::path PrivateDataFolder(const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sudoku-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    return dir;
}

}  // namespace bench
