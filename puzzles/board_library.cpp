#include "puzzles/board_library.h"

#include <map>

#include "platform/log.h"
#include "platform/resources.h"
#include "puzzles/logic/library_catalog.h"
#include "puzzles/logic/puzzle_library.h"

namespace {

std::map<std::string, BoardSO, std::less<>>& Registered() {
    static std::map<std::string, BoardSO, std::less<>> records;
    return records;
}

BoardSO FromLibraryRecord(const sudoku::logic::LibraryRecord& record) {
    BoardSO board;
    board.isSudokuX = record.sudokuX;
    board.isSquiggly = record.jigsaw;
    board.isOverlapping = record.overlapping;
    board.isTwoDoku = record.twoGrid;
    board.numberOfDiffValues = record.values;
    board.numberOfActiveBlocks = record.blocks;
    board.width = record.width;
    board.height = record.height;
    board.boxWidth = record.boxWidth;
    board.boxHeight = record.boxHeight;
    board.listOfFields.reserve(record.cells.size());
    for (const sudoku::logic::LibraryCell& cell : record.cells) {
        BoardField field;
        field.squigglyState = static_cast<SquigglyState>(cell.region);
        if (!cell.used) {
            field.fieldState = FieldState::NotUsed;
        } else {
            field.initialValue = cell.given;
            field.solvedValue = cell.solution;
            field.fieldState = cell.given != 0 ? FieldState::InitialySolved : FieldState::NotSolved;
        }
        board.listOfFields.push_back(field);
    }
    return board;
}

int DigitOf(char c) {
    return c >= '1' && c <= '9' ? c - '0' : (c == '.' || c == '0' ? 0 : -1);
}

}  // namespace

std::optional<BoardSO> BoardLibrary::FromPuzzleText(std::string_view puzzle,
                                                    std::string_view solution) {
    constexpr size_t kCells = 81;
    if (puzzle.size() != kCells || solution.size() != kCells) {
        platform::Log::Error("A 9x9 puzzle needs 81 cells and an 81-digit solution");
        return std::nullopt;
    }
    BoardSO board;
    board.numberOfDiffValues = 9;
    board.numberOfActiveBlocks = 9;
    board.width = 9;
    board.height = 9;
    board.boxWidth = 3;
    board.boxHeight = 3;
    for (size_t i = 0; i < kCells; ++i) {
        int given = DigitOf(puzzle[i]);
        int solved = DigitOf(solution[i]);
        if (given < 0 || solved < 1 || (given != 0 && given != solved)) {
            platform::Log::Error("Puzzle text does not fit its solution at cell " +
                                 std::to_string(i));
            return std::nullopt;
        }
        BoardField field;
        field.solvedValue = solved;
        field.initialValue = given;
        field.fieldState = given != 0 ? FieldState::InitialySolved : FieldState::NotSolved;
        board.listOfFields.push_back(field);
    }
    return board;
}

std::optional<BoardSO> BoardLibrary::Find(std::string_view path, int libraryVersion) {
    auto& registered = Registered();
    if (auto it = registered.find(path); it != registered.end()) {
        return it->second;
    }
    sudoku::logic::PuzzleLibrary library(platform::Resources::Root().string());
    if (auto record =
            library.Load(sudoku::logic::LibraryCatalog::ResolvePath(path, libraryVersion))) {
        return FromLibraryRecord(*record);
    }
    return std::nullopt;
}

void BoardLibrary::Register(std::string path, BoardSO record) {
    Registered()[std::move(path)] = std::move(record);
}

void BoardLibrary::ClearRegistered() {
    Registered().clear();
}
