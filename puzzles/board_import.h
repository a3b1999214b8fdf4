#pragma once

#include <cstdint>
#include <string_view>

#include "records/board_so.h"

// Turns puzzle text into a board record when the library is built; the running game never
// calls it. Each operation replaces the record's cell list and sets the dimensions of the
// board kind it makes; flags it does not name keep their values. Text of the wrong shape,
// or with a character that does not belong where it stands, logs "Greska pri importu" and
// leaves the record exactly as it was.
class BoardImport {
public:
    // Digit form: 81 puzzle characters ('0' to fill, '1'-'9' given), one comma, the 81
    // solution digits, and nothing else.
    static void ImportStandardSudokuFromString(BoardSO& board, std::string_view textData);

    // Dotted form: 81 puzzle characters ('.' to fill, anything else a given whose value is
    // the solution's), a comma, the 81 solution digits; further comma pieces are ignored.
    static void ImportStandardSudokuFromQQWing(BoardSO& board, std::string_view textData);

    // Grid of numbers: n lines of n numbers 1..n separated by single spaces. Every cell is
    // open and carries its number as both values.
    static void ImportSquigglySudokuFromString(BoardSO& board, std::string_view textData);

    // A 9x9 puzzle ('.' to fill) and its solution; line ends and tabs are dropped first.
    static void SetProblemStandard(BoardSO& board, std::string_view problem,
                                   std::string_view solution);
    // As SetProblemStandard, on a board whose long diagonals are further units.
    static void SetProblemSudokuX(BoardSO& board, std::string_view problem,
                                  std::string_view solution);

    // The 16 digits of a 4x4 solution; the board made has no given cells.
    static void SetProblemStandard4x4(BoardSO& board, std::string_view part);

    // Two 9x9 grids on a 15x15 field sharing the middle box: 225 characters each, a space in
    // the puzzle for a cell outside both grids.
    static void SetProblemTwoDoku(BoardSO& board, std::string_view problem,
                                  std::string_view solution);

    // Jigsaw of size `dimension` in the section form: "[Puzzle]" grid "[Regions]" grid
    // "[Variations]"; the solution is the plain d x d digits.
    static void SetProblemJigsaw(BoardSO& board, std::string_view problem,
                                 std::string_view solution, std::int32_t dimension);

    BoardImport() = delete;
};
