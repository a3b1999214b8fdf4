#pragma once

#include <string>

// The play figures at the time of a snapshot. JSON members are these fields, in this order.
struct StatsFieldSaveState {
    int gameTime = 0;            // Constants::currentTime
    int gameTime_daily = 0;      // Constants::currentTime_Daily
    int currentScore = 0;        // Constants::currentScore
    int currentScore_daily = 0;  // Constants::currentScore_Daily
    int mistakesMade = 0;        // Constants::mistakesAvailable: mistakes still allowed
    int mistakesMade_daily = 0;  // Constants::mistakesAvailable_Daily
    int hintsLeft = 0;           // never filled, never read
    int solutionsLeft = 0;       // never filled, never read
    std::string difficulty;      // Constants::selectedDifficulty
    bool usedUndo = false;
    bool usedEraser = false;

    void AppendJson(std::string& out) const;

    bool operator==(const StatsFieldSaveState&) const = default;
};
