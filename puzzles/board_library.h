#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzles/logic/library_version.h"
#include "records/board_so.h"

// Board records by their library path ("9x9/Easy/board_17"). Records registered here (test
// boards) are found first, then the puzzle library under the resources folder.
//
// The game always names a record as it was dealt; the library version picks the set behind
// the name, so a game saved on a set that was rebuilt since still finds its own puzzle.
class BoardLibrary {
public:
    // A standard 9x9 record from 81 puzzle characters ('1'-'9' given, '.' or '0' empty) and
    // the 81 digits of its solution. Logs an error and gives nothing when either text is
    // malformed or a given digit contradicts the solution.
    static std::optional<BoardSO> FromPuzzleText(std::string_view puzzle,
                                                 std::string_view solution);

    // The record dealt as `path` by library `libraryVersion`, or nothing.
    static std::optional<BoardSO> Find(std::string_view path,
                                       int libraryVersion = sudoku::logic::kLibraryVersion);

    static void Register(std::string path, BoardSO record);
    static void ClearRegistered();

    BoardLibrary() = delete;
};
