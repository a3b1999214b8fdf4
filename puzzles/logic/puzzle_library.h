#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/logic/library_format.h"
#include "puzzles/logic/library_record.h"

namespace sudoku::logic {

// Reads library records by path name ("9x9/Hard/board_17", "Standard4x4/board_0",
// "Standard9x9/intermediate/board_5"): the part before the last '/' names the set, "board_"
// and a number the record. One record costs opening the set's file and two short reads.
// A missing or damaged file, a bad path or a number past the set's end give nothing; the
// caller logs "board error" and carries on.
class PuzzleLibrary {
public:
    explicit PuzzleLibrary(std::string resourcesDir);

    std::optional<LibraryRecord> Load(std::string_view path) const;

    // The set's header, when its file is there and sound.
    std::optional<LibrarySetHeader> Header(std::string_view set) const;

    // The stored lines (dotted form) of every record under a path prefix, in index order:
    // a set ("9x9/Hard"), a folder of sets ("9x9") or one record ("9x9/Hard/board_3").
    // Nothing when the prefix matches no record or a file is damaged.
    std::optional<std::vector<std::string>> Export(std::string_view prefix) const;

    // The record paths of a set, "set/board_0" .. in order.
    std::vector<std::string> Paths(std::string_view set) const;

    const std::string& ResourcesDir() const { return dir_; }

private:
    std::optional<std::string> ReadLine(std::string_view set, int index,
                                        LibrarySetHeader* header) const;

    std::string dir_;
};

}  // namespace sudoku::logic
