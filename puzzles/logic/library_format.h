#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzles/logic/library_record.h"

namespace sudoku::logic {

// The stored form of one library set: a file "boards.txt" in the set's folder (the set
// "9x9/Hard" lives in <resources>/9x9/Hard/boards.txt). Its first line describes the set,
//
//   #sudoku-library kind=Standard size=9 box=3x3 values=9 blocks=9 count=999 line=171
//
// and then come `count` records, one a line, every line exactly `line` bytes with its line
// feed, so record n starts at (header length + n * line) and one read fetches it. A record
// is the dotted import form, `puzzle,solution,rating`, with a fourth piece for the regions
// of a jigsaw board:
//
//   puzzle    size*size characters: '1'-'9' given, '.' to fill, ' ' unused cell
//   solution  size*size digits, '0' for an unused cell
//   regions   size*size digits 1..size (jigsaw only)
struct LibrarySetHeader {
    BoardKind kind = BoardKind::Standard;
    int size = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    int values = 0;
    int blocks = 0;
    int count = 0;
    int lineLength = 0;
};

class LibraryFormat {
public:
    static constexpr std::string_view kFileName = "boards.txt";

    static std::string FormatHeader(const LibrarySetHeader& header);
    static std::optional<LibrarySetHeader> ParseHeader(std::string_view line);

    // The record line without its line feed.
    static std::string FormatRecord(const LibraryRecord& record);
    // Reads a record line (without its line feed) of a set; nothing when it is malformed:
    // wrong lengths, unknown characters, a value out of range or a given that differs from
    // its solution value.
    static std::optional<LibraryRecord> ParseRecord(const LibrarySetHeader& header,
                                                    std::string_view line);
};

}  // namespace sudoku::logic
