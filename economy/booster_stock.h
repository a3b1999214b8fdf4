#pragma once

// The player's free hints and solutions (Constants::hintsAvailable, solutionsAvailable) and
// their stored counts "HintsLeft" and "SolutionsLeft". Prizes and purchases go through here
// so a count is stored the moment it changes and never goes negative or overflows.
class BoosterStock {
public:
    // Negative amounts are refused (logged); the count stops at the largest int.
    static void AddHints(int amount);
    static void AddSolutions(int amount);
    // Stores both counts as they are now (a negative count is stored as 0).
    static void Store();

    BoosterStock() = delete;
};
