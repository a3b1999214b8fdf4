#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The difficulty of the game being started or played. The member names are also the words
// of the puzzle path names and of Constants::selectedDifficulty.
enum class DifficultySelected : std::int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
    Extreme = 3,
};

// "Easy", "Medium", "Hard" or "Extreme"; empty for a number outside the enumeration.
constexpr std::string_view DifficultyName(DifficultySelected difficulty) {
    switch (difficulty) {
        case DifficultySelected::Easy:
            return "Easy";
        case DifficultySelected::Medium:
            return "Medium";
        case DifficultySelected::Hard:
            return "Hard";
        case DifficultySelected::Extreme:
            return "Extreme";
    }
    return {};
}

// The difficulty named exactly (case-sensitive) by `name`, if any.
constexpr std::optional<DifficultySelected> DifficultyFromName(std::string_view name) {
    for (DifficultySelected d : {DifficultySelected::Easy, DifficultySelected::Medium,
                                 DifficultySelected::Hard, DifficultySelected::Extreme}) {
        if (DifficultyName(d) == name) {
            return d;
        }
    }
    return std::nullopt;
}
