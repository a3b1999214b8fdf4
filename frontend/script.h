#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace frontend {

// One step of a scripted run.
struct ScriptStep {
    enum class Kind { Wait, Key, Click, Tap, Screenshot, Window, WindowShot, Quit };
    Kind kind = Kind::Quit;
    int line = 0;
    double seconds = 0.0;  // wait
    std::string keyName;   // key: the SDL key name (e.g. "Left", "5", "Backspace")
    bool ctrl = false;     // key: "Ctrl+" before the name
    bool shift = false;    // key: "Shift+" before the name
    platform::Vec2 point;  // click: canvas units, origin at the TOP left like a screenshot
    std::string object;    // tap
    std::string path;      // screenshot, windowshot
    int width = 0;         // window
    int height = 0;
};

// A scripted run, one step a line:
//   wait SECONDS          game time (fixed 1/60 s frames) passes
//   key NAME              an SDL key name, optionally after "Ctrl+" and/or "Shift+";
//                         pressed for one frame, released in the next
//   click X Y             mouse press and release at canvas point (X, Y): 0..1080 across,
//                         0..1920 DOWN from the top edge, the same as a screenshot's pixels
//   tap OBJECT-NAME       press and release at the centre of that active object
//   screenshot PATH.png   the canvas at 1080 x 1920 after this frame is drawn
//   window W H            the window resized to W x H points (a player dragging its edge)
//   windowshot PATH.png   the window's own pixels after this frame is drawn, at its size
//   quit                  ends the run (so does the end of the file)
// Blank lines and lines starting with '#' are skipped.
class Script {
public:
    struct Error {
        int line = 0;
        std::string message;
    };
    // `isKnownKey` checks a key name (SDL_GetKeyFromName in the program).
    static std::optional<Script> Parse(std::string_view text,
                                       bool (*isKnownKey)(const std::string&), Error* error);
    static std::optional<Script> Load(const std::string& path,
                                      bool (*isKnownKey)(const std::string&), Error* error);
    // Script text quoted back in a message: at most 80 characters, then "…", so that a huge
    // line does not flood the terminal.
    static std::string Echo(std::string_view input);

    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
};

}  // namespace frontend
