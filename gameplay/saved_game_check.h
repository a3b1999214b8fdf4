#pragma once

#include <optional>
#include <string>

// Whether the stored ordinary game can be continued: its record reads, it names a difficulty,
// and "LastSavedBoardNumber" is stored and names a puzzle of that difficulty in the library. The
// menu offers Continue (and a reminder may point at the game) only then; the record itself is left
// alone.
class SavedGameCheck {
public:
    // Nothing when there is no stored game or it can be continued; otherwise why not.
    static std::optional<std::string> WhyNotContinuable();
    static bool HasSavedGame();
    static bool CanContinue() { return HasSavedGame() && !WhyNotContinuable(); }

    SavedGameCheck() = delete;
};
