#pragma once

#include <cstdint>

// Positions of the interface texts in every language's interface file
// ("Localization/Interface/" + language key). Code that fetches a text by number names it
// here; screens add their entries as they need them. Positions 1-4, 149 and 164 are fixed.
enum class InterfaceTextId : std::int32_t {
    AppTitle = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
    Extreme = 4,
    Score = 5,
    Time = 6,
    Mistakes = 7,
    Undo = 8,
    Erase = 9,
    Notes = 10,
    Hint = 11,
    Solution = 12,
    DailyChallenge = 13,
    On = 14,
    Off = 15,
    NotAllFieldsAreGood = 16,
    Difficulty = 17,
    Pause = 18,
    PrivacyNotice = 149,
    Loading = 164,
};
