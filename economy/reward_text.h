#pragma once

#include <string>

// "+30": how a reward is written on the end screens.
struct RewardText {
    static std::string Plus(int amount) {
        std::string text(1, '+');
        text.append(std::to_string(amount));
        return text;
    }

    RewardText() = delete;
};
