#pragma once

#include <string>
#include <utility>
#include <vector>

struct ProcessResult {
    int exitCode = -1;  // the exit status, or minus the signal that ended the process
    std::string out;
    std::string err;
};

// Runs `args` (args[0] is the program's path) to its end and collects its output. `env` entries
// are set in the child only; an empty value unsets the variable.
ProcessResult RunProcess(const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env = {});

// The built sudoku-prefs with `args` after it.
ProcessResult RunPrefs(const std::vector<std::string>& args,
                       const std::vector<std::pair<std::string, std::string>>& env = {});
