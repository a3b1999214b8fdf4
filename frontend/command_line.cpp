#include "frontend/command_line.h"

#include <charconv>

namespace frontend {

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine result;
    auto fail = [&](std::string message) {
        result.action = Action::Error;
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            if (args.size() != 1) {
                return fail("--help takes no other arguments");
            }
            result.action = Action::Help;
        } else if (a == "--version") {
            if (args.size() != 1) {
                return fail("--version takes no other arguments");
            }
            result.action = Action::Version;
        } else if (a == "--script") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return fail("--script needs a file");
            }
            if (!result.scriptPath.empty()) {
                return fail("only one --script may be given");
            }
            result.scriptPath = args[++i];
        } else if (a.rfind("--script=", 0) == 0 && a.size() > 9) {
            if (!result.scriptPath.empty()) {
                return fail("only one --script may be given");
            }
            result.scriptPath = a.substr(9);
        } else if (a == "--seed" || (a.rfind("--seed=", 0) == 0 && a.size() > 7)) {
            std::string value;
            if (a == "--seed") {
                if (i + 1 >= args.size()) {
                    return fail("--seed needs a number");
                }
                value = args[++i];
            } else {
                value = a.substr(7);
            }
            std::uint64_t n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
                return fail("--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                            value + "\"");
            }
            if (result.seed) {
                return fail("only one --seed may be given");
            }
            result.seed = n;
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
    }
    if (result.seed && result.scriptPath.empty()) {
        return fail("--seed is for a --script run (a played game draws its own)");
    }
    return result;
}

std::string CommandLine::Usage() {
    return "usage: sudoku [--script FILE [--seed N] | --help | --version]\n"
           "\n"
           "Starts the game in a window. With --script, the game plays the steps in FILE, one\n"
           "a line, in fixed 1/60 s frames, and quits at its end:\n"
           "  wait SECONDS          let game time pass\n"
           "  key NAME              press and release a key (SDL key name: Left, 5, Backspace,\n"
           "                        N, Escape; \"Ctrl+\" or \"Shift+\" may stand before it)\n"
           "  click X Y             click at canvas point X (0..1080 from the left),\n"
           "                        Y (0..1920 from the top), as in a screenshot\n"
           "  tap OBJECT-NAME       click the centre of that active object\n"
           "  screenshot PATH.png   save the canvas (1080 x 1920) as a PNG file\n"
           "  quit                  end the run\n"
           "A script draws the same random numbers every run (the same puzzles, the same\n"
           "spins); --seed N draws another sequence, the same for the same N.\n"
           "A bad step stops the run with its line number and exit status 2. "
           "SDL_VIDEODRIVER=offscreen\n"
           "runs without a display. The player's data is kept in $XDG_DATA_HOME/sudoku.\n";
}

}  // namespace frontend
