#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/statistic_save_state.h"
#include "persistence/sudoku_save_state.h"

// A saved game as a plain record: the whole history (oldest first; the first snapshot is
// the board as laid out when the record began) and the figures of the latest save.
//
// Stored form (compact, members in field order):
//   {"allSavedStates":[{"savedFields":[{"enteredNumber":0,"finished":false,
//     "scoreAddedForThatField":false,"enabledNotes":[],"fieldColorState":0,
//     "fieldTextColorState":0},...]},...],"allStatsSave":{"stats":{"gameTime":0,...}}}
//
// The game itself keeps a record as a SaveHistory (compact, with its text); this plain form
// is for reading, tools and tests.
class SaveListClass {
public:
    std::vector<SudokuSaveState> allSavedStates;
    StatisticSaveState allStatsSave;

    std::string GetJson() const;

    // What a stored text must satisfy to be used.
    struct Expect {
        int cellCount = 0;   // entries per snapshot; 0: any, but the same in every snapshot
        int valueCount = 0;  // entered numbers 0..valueCount, notes 0..valueCount-1; 0: any
    };
    // Reads a stored record. Nothing (and *error says why) when the text is not JSON of this
    // form: not an object, "allSavedStates" missing or empty, a member of the wrong kind, a
    // snapshot without one entry per cell, a number out of range, notes not ascending.
    // Members missing inside a cell or the figures read as their defaults; unknown members
    // are skipped.
    static std::optional<SaveListClass> FromJson(std::string_view json, Expect expect,
                                                 std::string* error = nullptr);

    bool operator==(const SaveListClass&) const = default;
};
