#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The player's data folder, where the game keeps its settings: $XDG_DATA_HOME/sudoku, or
// ~/.local/share/sudoku when XDG_DATA_HOME is unset, empty or relative (as the XDG rules say).
class DataFolder {
public:
    // The folder's path; nothing is created. Empty when neither XDG_DATA_HOME nor a home
    // folder can be found.
    static std::filesystem::path Path();
    // The folder, created with its parents when missing; nullopt, with an error logged, when it
    // cannot be found or made.
    static std::optional<std::filesystem::path> Ensure();
};

}  // namespace platform
