#pragma once

#include <string>

// Interface texts by number for the screens: through the language controller when the game
// has one, else empty (logged), as the screens show nothing better without it.
class InterfaceText {
public:
    static std::string Get(int number);
    // Interface texts 1 to 4 for "Easy", "Medium", "Hard" and "Extreme"; empty otherwise.
    static std::string LocalizedDifficulty(const std::string& difficulty);

    InterfaceText() = delete;
};
