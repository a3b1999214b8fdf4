#pragma once

#include <string>

#include "persistence/stats_field_save_state.h"

// The figures saved with a record: {"stats":{...}}.
class StatisticSaveState {
public:
    StatsFieldSaveState stats;

    // Fills `stats` from the running game's figures in Constants.
    void ReadStats();
    // Copies the figures back into Constants. Each half is guarded by the settings store,
    // not by which record was read: the daily figures when "allSavedStatesDaily" + dailyIndex
    // exists, the ordinary ones (with the daily mistakes) when "allSavedStates" exists.
    void LoadStats() const;

    void AppendJson(std::string& out) const;

    bool operator==(const StatisticSaveState&) const = default;
};
