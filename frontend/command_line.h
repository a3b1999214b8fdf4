#pragma once

#include <string>
#include <vector>

namespace frontend {

// The program's arguments: none (play), "--script FILE", "--help" or "--version".
struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    std::string scriptPath;
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

}  // namespace frontend
