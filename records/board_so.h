#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/board_field.h"

// One puzzle: its dimensions and box sizes and its cells row by row. The cell in row r and
// column c is listOfFields[c + r * height]. Library records are never changed by play: the
// board controller works on a CopyValues copy.
class BoardSO {
public:
    bool isSudokuX = false;
    bool isSquiggly = false;
    bool isOverlapping = false;
    bool isTwoDoku = false;
    std::int32_t numberOfDiffValues = 0;
    std::int32_t numberOfActiveBlocks = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t boxWidth = 0;
    std::int32_t boxHeight = 0;
    std::vector<BoardField> listOfFields;

    // Makes this record an independent copy of fromBoard (no cell is shared).
    void CopyValues(const BoardSO& fromBoard);
    // Writes the record's JSON to the debug log.
    void PrintJSon() const;

    // Compact JSON: one member per field in field order, enumerations as numbers.
    std::string GetJson() const;
    // Replaces the record from JSON. Members that are absent keep their values; a text that
    // does not parse, a member of the wrong kind or a cell list whose length is not
    // width * height logs an error and leaves the record as it was.
    bool LoadFromJson(std::string_view json);

    bool operator==(const BoardSO&) const = default;
};
