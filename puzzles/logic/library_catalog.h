#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzles/logic/board_kind.h"
#include "puzzles/logic/difficulty.h"
#include "puzzles/logic/library_version.h"

namespace sudoku::logic {

// One set of the library: where it lives, what boards it holds and how many.
struct LibrarySetSpec {
    std::string_view name;  // path of the set under the resources folder
    BoardKind kind;
    int boxWidth;  // box size; the board size on a jigsaw board
    int boxHeight;
    int count;
    Difficulty level;  // the grade of every standard 9x9 record of the set
    // The library versions that deal this set: from `firstVersion`, whose grader made it and
    // grades it, up to `lastVersion` (0: still dealt). The game names its records
    // "<dealtAs>/board_n"; an empty `dealtAs` is the set's own name.
    int firstVersion = kFirstLibraryVersion;
    int lastVersion = 0;
    std::string_view dealtAs = {};

    std::string_view DealtAs() const { return dealtAs.empty() ? name : dealtAs; }
    bool DealtIn(int version) const {
        return version >= firstVersion && (lastVersion == 0 || version <= lastVersion);
    }
};

// Every set the library holds, in the order they are built.
class LibraryCatalog {
public:
    static const std::vector<LibrarySetSpec>& Sets();
    static const LibrarySetSpec* Find(std::string_view name);

    // The set that library `version` dealt under the name the game asks for ("9x9/Hard"); a
    // name no set is dealt under is its own folder.
    static std::string_view Resolve(std::string_view dealtAs, int version);
    // The same for a record path: "9x9/Hard/board_17" of version 1 is "9x9-v1/Hard/board_17".
    static std::string ResolvePath(std::string_view path, int version);
};

}  // namespace sudoku::logic
