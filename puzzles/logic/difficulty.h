#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sudoku::logic {

// The four levels of the library, and Beyond for a puzzle the grader's techniques cannot
// finish (never in the library).
enum class Difficulty : std::uint8_t { Easy = 0, Medium = 1, Hard = 2, Extreme = 3, Beyond = 4 };

inline constexpr int kLevelCount = 4;

// "Easy", "Medium", "Hard", "Extreme", "Beyond": the words used in library paths.
std::string_view DifficultyName(Difficulty difficulty);

// Reads a level name in any letter case ("hard", "Hard"); Beyond is not a level one asks for.
std::optional<Difficulty> ParseDifficulty(std::string_view text);

}  // namespace sudoku::logic
