// Puzzle lines as sudoku-puzzles reads them, and the library's set headers and records: a line
// read writes back and reads again the same.
#include "fuzz_input.h"
#include "puzzles/logic/grid.h"
#include "puzzles/logic/library_format.h"
#include "puzzles/logic/library_record.h"

using namespace sudoku::logic;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    Grid grid{};
    std::string reason;
    if (ParseGrid(text, grid, &reason)) {
        Grid again{};
        fuzz::Check(ParseGrid(FormatGrid(grid), again) && again == grid,
                    "a puzzle line writes back and reads the same");
    } else {
        fuzz::Check(!reason.empty(), "a refused line says why");
    }
    // A library file: a set header line, then its record lines.
    const std::size_t end = text.find('\n');
    std::optional<LibrarySetHeader> header = LibraryFormat::ParseHeader(text.substr(0, end));
    if (!header) {
        return 0;
    }
    std::optional<LibrarySetHeader> headerAgain =
        LibraryFormat::ParseHeader(LibraryFormat::FormatHeader(*header));
    fuzz::Check(headerAgain.has_value(), "a set header writes back readable");
    std::string_view rest =
        end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!rest.empty()) {
        const std::size_t next = rest.find('\n');
        const std::string_view line = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        if (std::optional<LibraryRecord> record = LibraryFormat::ParseRecord(*header, line)) {
            fuzz::Check(LibraryFormat::ParseRecord(*header, LibraryFormat::FormatRecord(*record))
                            .has_value(),
                        "a record writes back readable");
        }
    }
    return 0;
}
