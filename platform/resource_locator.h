#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Finds the game's resources folder: the folder named by SUDOKU_RESOURCES when that is set
// (and then only it), else the install beside the program (<bin>/../share/sudoku, so an
// install can move to any prefix), else the source tree the build was made from.
class ResourceLocator {
public:
    static constexpr const char* kOverrideVariable = "SUDOKU_RESOURCES";

    struct Result {
        std::optional<std::filesystem::path> root;
        std::vector<std::filesystem::path> tried;
    };

    // The folders to try, in order; `override` is the variable's value or null.
    static std::vector<std::filesystem::path> Candidates(const char* override,
                                                         const std::filesystem::path& programDir,
                                                         const std::filesystem::path& buildTree);
    // A resources folder holds at least the English interface texts.
    static bool Holds(const std::filesystem::path& dir);
    static Result Locate(const std::vector<std::filesystem::path>& candidates);
    // The running program's candidates: the environment, this executable's folder, the build.
    static Result LocateForThisProgram();
    // "no resources folder found; tried: A, B" for a message to the player.
    static std::string Describe(const Result& result);
    static std::filesystem::path ProgramDir();
};

}  // namespace platform
