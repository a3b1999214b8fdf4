#include "puzzles/logic/difficulty.h"

#include <cctype>

namespace sudoku::logic {

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Medium:
            return "Medium";
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::Extreme:
            return "Extreme";
        case Difficulty::Beyond:
            break;
    }
    return "Beyond";
}

std::optional<Difficulty> ParseDifficulty(std::string_view text) {
    for (int level = 0; level < kLevelCount; ++level) {
        const auto difficulty = static_cast<Difficulty>(level);
        const std::string_view name = DifficultyName(difficulty);
        if (name.size() != text.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(text[i]));
        }
        if (same) {
            return difficulty;
        }
    }
    return std::nullopt;
}

}  // namespace sudoku::logic
