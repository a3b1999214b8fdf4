#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace frontend {

// The program's arguments: none (play), "--script FILE" (optionally with "--seed N"), "--help"
// or "--version".
struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    std::string scriptPath;
    // A scripted run's random seed, when given (otherwise the fixed one, so a script replays).
    std::optional<std::uint64_t> seed;
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

}  // namespace frontend
