#include "puzzles/board_import.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/log.h"

using platform::Log;
using platform::LogLevel;

namespace {

constexpr std::string_view kImportError = "Greska pri importu";
constexpr int kStandardCells = 81;
constexpr int kTwoGridSide = 15;
constexpr int kTwoGridCells = kTwoGridSide * kTwoGridSide;

// The message the library builder looks for, then why, so a bad line can be found.
void Refuse(LogLevel level, std::string_view why) {
    Log::Write(level, kImportError);
    Log::Debug(std::string("import: ") + std::string(why));
}

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            pieces.push_back(text);
            return pieces;
        }
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
}

std::string WithoutAny(std::string_view text, std::string_view drop) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (drop.find(c) == std::string_view::npos) {
            out.push_back(c);
        }
    }
    return out;
}

// The numeric value of a character; -1 for one without (only the ASCII digits have one here:
// the text is bytes, and a byte of a longer character is never a digit on its own).
int NumericValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

void SetDimensions(BoardSO& board, std::int32_t size, std::int32_t boxWidth, std::int32_t boxHeight,
                   std::int32_t values, std::int32_t blocks) {
    board.width = size;
    board.height = size;
    board.boxWidth = boxWidth;
    board.boxHeight = boxHeight;
    board.numberOfDiffValues = values;
    board.numberOfActiveBlocks = blocks;
}

void SetStandard9x9(BoardSO& board, std::vector<BoardField> fields) {
    SetDimensions(board, 9, 3, 3, 9, 9);
    board.listOfFields = std::move(fields);
}

BoardField Given(int value) {
    return BoardField{value, value, FieldState::InitialySolved, SquigglyState::NotUsed};
}

BoardField Open(int solved) {
    return BoardField{0, solved, FieldState::NotSolved, SquigglyState::NotUsed};
}

std::string CellText(std::string_view what, std::size_t cell) {
    return std::string(what) + " at cell " + std::to_string(cell);
}

// Puzzle and solution of a 9x9 board in the plain-string form ('.' to fill, a digit given).
bool ReadPlain9x9(std::string_view problem, std::string_view solution,
                  std::vector<BoardField>& fields) {
    const std::string puzzle = WithoutAny(problem, "\r\n\t");
    const std::string solved = WithoutAny(solution, "\r\n\t");
    if (puzzle.size() != kStandardCells || solved.size() != kStandardCells) {
        Refuse(LogLevel::Error, "a 9x9 puzzle and its solution need 81 characters each");
        return false;
    }
    fields.reserve(kStandardCells);
    for (std::size_t i = 0; i < kStandardCells; ++i) {
        const int value = NumericValue(solved[i]);
        if (!InRange(value, 1, 9)) {
            Refuse(LogLevel::Error, CellText("the solution is not a digit 1-9", i));
            return false;
        }
        if (puzzle[i] == '.') {
            fields.push_back(Open(value));
        } else if (InRange(NumericValue(puzzle[i]), 1, 9)) {
            fields.push_back(Given(value));
        } else {
            Refuse(LogLevel::Error, CellText("the puzzle is neither '.' nor a digit 1-9", i));
            return false;
        }
    }
    return true;
}

}  // namespace

void BoardImport::ImportStandardSudokuFromString(BoardSO& board, std::string_view textData) {
    const auto pieces = SplitKeepingEmpty(textData, ',');
    if (pieces.size() != 2 || pieces[0].size() != kStandardCells ||
        pieces[1].size() != kStandardCells) {
        Refuse(LogLevel::Debug, "the digit form is 81 puzzle digits, a comma, 81 solution digits");
        return;
    }
    std::vector<BoardField> fields;
    fields.reserve(kStandardCells);
    for (std::size_t i = 0; i < kStandardCells; ++i) {
        const int given = NumericValue(pieces[0][i]);
        const int solved = NumericValue(pieces[1][i]);
        // A stray character would otherwise become a value far outside 1..9, and a given
        // that differs from its solution a board that cannot be finished.
        if (given < 0 || !InRange(solved, 1, 9) || (given != 0 && given != solved)) {
            Refuse(LogLevel::Debug, CellText("the puzzle digit does not fit its solution", i));
            return;
        }
        fields.push_back(given != 0 ? Given(given) : Open(solved));
    }
    SetStandard9x9(board, std::move(fields));
}

void BoardImport::ImportStandardSudokuFromQQWing(BoardSO& board, std::string_view textData) {
    const auto pieces = SplitKeepingEmpty(textData, ',');
    if (pieces.size() < 2 || pieces[0].size() != kStandardCells ||
        pieces[1].size() != kStandardCells) {
        Refuse(LogLevel::Debug, "the dotted form is 81 puzzle characters, a comma, 81 digits");
        return;
    }
    std::vector<BoardField> fields;
    fields.reserve(kStandardCells);
    for (std::size_t i = 0; i < kStandardCells; ++i) {
        const int solved = NumericValue(pieces[1][i]);
        if (!InRange(solved, 1, 9)) {
            Refuse(LogLevel::Debug, CellText("the solution is not a digit 1-9", i));
            return;
        }
        // A given takes its value from the solution, whatever the puzzle character is.
        fields.push_back(pieces[0][i] == '.' ? Open(solved) : Given(solved));
    }
    SetStandard9x9(board, std::move(fields));
}

void BoardImport::ImportSquigglySudokuFromString(BoardSO& board, std::string_view textData) {
    const auto lines = SplitKeepingEmpty(textData, '\n');
    const int n = static_cast<int>(lines.size());
    std::vector<BoardField> fields;
    fields.reserve(lines.size() * lines.size());
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const auto numbers = SplitKeepingEmpty(lines[row], ' ');
        if (static_cast<int>(numbers.size()) != n) {
            Refuse(LogLevel::Error, "line " + std::to_string(row + 1) + " does not hold " +
                                        std::to_string(n) + " numbers");
            return;
        }
        for (std::string_view piece : numbers) {
            // White space around a number is allowed (a carriage return at a line end).
            while (!piece.empty() && (piece.front() == '\t' || piece.front() == '\r')) {
                piece.remove_prefix(1);
            }
            while (!piece.empty() && (piece.back() == '\t' || piece.back() == '\r')) {
                piece.remove_suffix(1);
            }
            int value = 0;
            const auto [end, error] =
                std::from_chars(piece.data(), piece.data() + piece.size(), value);
            if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() ||
                !InRange(value, 1, n)) {
                Refuse(LogLevel::Error, "line " + std::to_string(row + 1) + ": \"" +
                                            std::string(piece) + "\" is not a number 1-" +
                                            std::to_string(n));
                return;
            }
            fields.push_back(
                BoardField{value, value, FieldState::NotSolved, SquigglyState::NotUsed});
        }
    }
    SetDimensions(board, n, n, n, n, n);
    board.listOfFields = std::move(fields);
}

void BoardImport::SetProblemStandard(BoardSO& board, std::string_view problem,
                                     std::string_view solution) {
    std::vector<BoardField> fields;
    if (ReadPlain9x9(problem, solution, fields)) {
        SetStandard9x9(board, std::move(fields));
    }
}

void BoardImport::SetProblemSudokuX(BoardSO& board, std::string_view problem,
                                    std::string_view solution) {
    std::vector<BoardField> fields;
    if (ReadPlain9x9(problem, solution, fields)) {
        board.isSudokuX = true;
        SetStandard9x9(board, std::move(fields));
    }
}

void BoardImport::SetProblemStandard4x4(BoardSO& board, std::string_view part) {
    const std::string cleaned = WithoutAny(part, "\r\n\t ");
    Log::Debug(cleaned);
    if (cleaned.size() != 16) {
        Refuse(LogLevel::Error, "a 4x4 solution needs 16 digits");
        return;
    }
    std::vector<BoardField> fields;
    fields.reserve(cleaned.size());
    for (std::size_t i = 0; i < cleaned.size(); ++i) {
        const int value = NumericValue(cleaned[i]);
        if (!InRange(value, 1, 4)) {
            Refuse(LogLevel::Error, CellText("the 4x4 solution is not a digit 1-4", i));
            return;
        }
        fields.push_back(Open(value));
    }
    SetDimensions(board, 4, 2, 2, 4, 4);
    board.listOfFields = std::move(fields);
}

void BoardImport::SetProblemTwoDoku(BoardSO& board, std::string_view problem,
                                    std::string_view solution) {
    // Spaces stay: they mark the cells outside both grids.
    const std::string puzzle = WithoutAny(problem, "\r\n\t");
    const std::string solved = WithoutAny(solution, "\r\n\t");
    if (puzzle.size() != kTwoGridCells || solved.size() != kTwoGridCells) {
        Refuse(LogLevel::Error, "a two-grid puzzle and its solution need 225 characters each");
        return;
    }
    std::vector<BoardField> fields;
    fields.reserve(kTwoGridCells);
    for (std::size_t i = 0; i < kTwoGridCells; ++i) {
        const int row = static_cast<int>(i) / kTwoGridSide;
        const int column = static_cast<int>(i) % kTwoGridSide;
        // The upper grid covers rows and columns 0-8, the lower one 6-14.
        const bool onBoard = (row < 9 && column < 9) || (row >= 6 && column >= 6);
        if (puzzle[i] == ' ') {
            if (onBoard) {
                Refuse(LogLevel::Error, CellText("a space inside a grid", i));
                return;
            }
            fields.push_back(BoardField{0, 0, FieldState::NotUsed, SquigglyState::NotUsed});
            continue;
        }
        const int value = NumericValue(solved[i]);
        if (!onBoard) {
            Refuse(LogLevel::Error, CellText("a cell outside both grids is not a space", i));
            return;
        }
        if (!InRange(value, 1, 9)) {
            Refuse(LogLevel::Error, CellText("the solution is not a digit 1-9", i));
            return;
        }
        if (puzzle[i] == '.') {
            fields.push_back(Open(value));
        } else if (InRange(NumericValue(puzzle[i]), 1, 9)) {
            fields.push_back(Given(value));
        } else {
            Refuse(LogLevel::Error, CellText("the puzzle is not ' ', '.' or a digit 1-9", i));
            return;
        }
    }
    SetDimensions(board, kTwoGridSide, 3, 3, 9, 17);
    board.listOfFields = std::move(fields);
}

void BoardImport::SetProblemJigsaw(BoardSO& board, std::string_view problem,
                                   std::string_view solution, std::int32_t dimension) {
    // Regions are stored as Squiggly1..Squiggly9, so a jigsaw has at most nine of them.
    if (!InRange(dimension, 1, 9)) {
        Refuse(LogLevel::Error, "a jigsaw board is 1 to 9 cells wide");
        return;
    }
    const std::size_t cells = static_cast<std::size_t>(dimension) * dimension;
    const std::string text = WithoutAny(problem, "\r\n\t");
    const std::string solved = WithoutAny(solution, "\r\n\t");
    constexpr std::string_view kPuzzle = "[Puzzle]", kRegions = "[Regions]",
                               kVariations = "[Variations]";
    const std::size_t puzzleAt = text.find(kPuzzle);
    const std::size_t regionsAt =
        puzzleAt == std::string::npos ? std::string::npos : text.find(kRegions, puzzleAt);
    if (regionsAt == std::string::npos) {
        Refuse(LogLevel::Error, "the section form needs \"[Puzzle]\" and then \"[Regions]\"");
        return;
    }
    const std::string_view all(text);
    const std::string_view grid =
        all.substr(puzzleAt + kPuzzle.size(), regionsAt - puzzleAt - kPuzzle.size());
    std::string_view regions = all.substr(regionsAt + kRegions.size());
    // What follows "[Variations]" is not read; a text that ends after the regions is fine.
    regions = regions.substr(0, regions.find(kVariations));
    if (grid.find(kVariations) != std::string_view::npos || grid.size() != cells ||
        regions.size() != cells || solved.size() != cells) {
        Refuse(LogLevel::Error, "the puzzle, region and solution grids need " +
                                    std::to_string(cells) + " characters each");
        return;
    }
    std::vector<BoardField> fields;
    fields.reserve(cells);
    std::vector<int> regionSizes(static_cast<std::size_t>(dimension) + 1, 0);
    for (std::size_t i = 0; i < cells; ++i) {
        const int value = NumericValue(solved[i]);
        const int region = NumericValue(regions[i]);
        if (!InRange(value, 1, dimension) || !InRange(region, 1, dimension)) {
            Refuse(LogLevel::Error, CellText("a solution or region digit out of range", i));
            return;
        }
        ++regionSizes[static_cast<std::size_t>(region)];
        BoardField field = grid[i] == '.' ? Open(value) : Given(value);
        if (grid[i] != '.' && !InRange(NumericValue(grid[i]), 1, dimension)) {
            Refuse(LogLevel::Error, CellText("the puzzle is neither '.' nor a digit", i));
            return;
        }
        field.squigglyState = static_cast<SquigglyState>(region);
        fields.push_back(field);
    }
    for (int region = 1; region <= dimension; ++region) {
        if (regionSizes[static_cast<std::size_t>(region)] != dimension) {
            Refuse(LogLevel::Error, "region " + std::to_string(region) + " does not hold " +
                                        std::to_string(dimension) + " cells");
            return;
        }
    }
    board.isSquiggly = true;
    SetDimensions(board, dimension, dimension, dimension, dimension, dimension);
    board.listOfFields = std::move(fields);
}
