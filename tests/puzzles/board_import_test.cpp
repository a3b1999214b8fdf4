#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/resources.h"
#include "puzzles/board_import.h"
#include "puzzles/board_library.h"
#include "puzzles/logic/library_catalog.h"
#include "puzzles/logic/puzzle_library.h"

using platform::Log;
using platform::LogLevel;

namespace {

constexpr const char* kError = "Greska pri importu";

// A known puzzle and its solution, row by row.
const std::string kPuzzleDots =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string Zeros(std::string text) {
    for (char& c : text) {
        c = c == '.' ? '0' : c;
    }
    return text;
}

// Nine lines of nine characters with CR LF line ends.
std::string AsLines(const std::string& text) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        out += text.substr(static_cast<std::size_t>(r) * 9, 9) + "\r\n";
    }
    return out;
}

// A record that every import must replace or, on refusal, leave alone.
BoardSO Previous() {
    BoardSO b;
    b.isSudokuX = true;
    b.numberOfDiffValues = 2;
    b.numberOfActiveBlocks = 1;
    b.width = b.height = 1;
    b.boxWidth = b.boxHeight = 1;
    b.listOfFields = {{1, 1, FieldState::InitialySolved, SquigglyState::Squiggly2}};
    return b;
}

void ExpectStandard9x9(const BoardSO& b) {
    EXPECT_EQ(b.width, 9);
    EXPECT_EQ(b.height, 9);
    EXPECT_EQ(b.boxWidth, 3);
    EXPECT_EQ(b.boxHeight, 3);
    EXPECT_EQ(b.numberOfDiffValues, 9);
    EXPECT_EQ(b.numberOfActiveBlocks, 9);
    ASSERT_EQ(b.listOfFields.size(), 81u);
}

// Checks every cell of a 9x9 record against the puzzle ('.' open) and its solution.
void ExpectCells(const BoardSO& b, const std::string& puzzle, const std::string& solution) {
    ASSERT_EQ(b.listOfFields.size(), puzzle.size());
    for (std::size_t i = 0; i < puzzle.size(); ++i) {
        const BoardField& f = b.listOfFields[i];
        const int solved = solution[i] - '0';
        EXPECT_EQ(f.solvedValue, solved) << "cell " << i;
        if (puzzle[i] == '.' || puzzle[i] == '0') {
            EXPECT_EQ(f.fieldState, FieldState::NotSolved) << "cell " << i;
            EXPECT_EQ(f.initialValue, 0) << "cell " << i;
        } else {
            EXPECT_EQ(f.fieldState, FieldState::InitialySolved) << "cell " << i;
            EXPECT_EQ(f.initialValue, solved) << "cell " << i;
        }
        EXPECT_EQ(f.squigglyState, SquigglyState::NotUsed) << "cell " << i;
    }
}

class BoardImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEchoLevel(std::nullopt);
    }
    void TearDown() override { Log::SetEchoLevel(LogLevel::Warning); }
};

TEST_F(BoardImportTest, DigitFormReadsOpenAndGivenCells) {
    BoardSO b = Previous();
    BoardImport::ImportStandardSudokuFromString(b, Zeros(kPuzzleDots) + "," + kSolution);
    ExpectStandard9x9(b);
    ExpectCells(b, kPuzzleDots, kSolution);
    // '0' at cell 2 is an open cell; '7' at cell 4 a given 7.
    EXPECT_EQ(b.listOfFields[2].fieldState, FieldState::NotSolved);
    EXPECT_EQ(b.listOfFields[2].initialValue, 0);
    EXPECT_EQ(b.listOfFields[4].fieldState, FieldState::InitialySolved);
    EXPECT_EQ(b.listOfFields[4].initialValue, 7);
    EXPECT_TRUE(b.isSudokuX) << "a flag the import does not name keeps its value";
    EXPECT_FALSE(Log::Contains(kError));
}

TEST_F(BoardImportTest, DottedFormTakesGivensFromTheSolutionAndIgnoresARating) {
    std::string puzzle = kPuzzleDots;
    puzzle[0] = '4';  // the solution has 5 here
    BoardSO b = Previous();
    BoardImport::ImportStandardSudokuFromQQWing(b, puzzle + "," + kSolution + ",Hard,extra");
    ExpectStandard9x9(b);
    ExpectCells(b, kPuzzleDots, kSolution);
    EXPECT_EQ(b.listOfFields[0].initialValue, 5);
    EXPECT_EQ(b.listOfFields[0].fieldState, FieldState::InitialySolved);
    EXPECT_FALSE(Log::Contains(kError));
}

// Texts the digit and dotted forms refuse: the debug message and an unchanged record.
struct RefusedText {
    const char* name;
    bool dotted;
    std::string text;
};

TEST_F(BoardImportTest, DigitAndDottedFormsRefuseMisshapenText) {
    const std::string digits = Zeros(kPuzzleDots);
    std::string letter = digits;
    letter[10] = 'x';
    std::string clash = digits;
    clash[0] = '4';  // a given 4 where the solution has 5
    std::string zeroSolution = kSolution;
    zeroSolution[80] = '0';
    const std::vector<RefusedText> cases = {
        {"digit form with a line feed after the solution", false, digits + "," + kSolution + "\n"},
        {"digit form with three pieces", false, digits + "," + kSolution + ",Easy"},
        {"digit form without a comma", false, digits + kSolution},
        {"digit form with a short puzzle", false, digits.substr(1) + "," + kSolution},
        {"digit form with a letter", false, letter + "," + kSolution},
        {"digit form whose given clashes with the solution", false, clash + "," + kSolution},
        {"digit form with a 0 in the solution", false, digits + "," + zeroSolution},
        {"empty text", false, ""},
        {"dotted form with one piece", true, kPuzzleDots},
        {"dotted form with a short solution", true, kPuzzleDots + "," + kSolution.substr(0, 80)},
        {"dotted form with an empty first piece", true, "," + kSolution},
        {"dotted form with a 0 in the solution", true, kPuzzleDots + "," + zeroSolution},
        {"dotted form with a letter in the solution", true,
         kPuzzleDots + "," + kSolution.substr(0, 80) + "x"},
    };
    for (const auto& c : cases) {
        Log::Clear();
        BoardSO b = Previous();
        if (c.dotted) {
            BoardImport::ImportStandardSudokuFromQQWing(b, c.text);
        } else {
            BoardImport::ImportStandardSudokuFromString(b, c.text);
        }
        EXPECT_EQ(b, Previous()) << c.name;
        EXPECT_TRUE(Log::Contains(kError, LogLevel::Debug)) << c.name;
    }
}

TEST_F(BoardImportTest, PlainStringsReadTheSameWithCrLfLines) {
    BoardSO flat = Previous();
    flat.isSudokuX = false;
    BoardImport::SetProblemStandard(flat, kPuzzleDots, kSolution);
    ExpectStandard9x9(flat);
    ExpectCells(flat, kPuzzleDots, kSolution);
    EXPECT_FALSE(flat.isSudokuX);

    BoardSO lines = Previous();
    lines.isSudokuX = false;
    BoardImport::SetProblemStandard(lines, AsLines(kPuzzleDots), "\t" + AsLines(kSolution));
    EXPECT_EQ(lines, flat);

    BoardSO x = Previous();
    x.isSudokuX = false;
    BoardImport::SetProblemSudokuX(x, AsLines(kPuzzleDots), AsLines(kSolution));
    EXPECT_TRUE(x.isSudokuX);
    x.isSudokuX = false;
    EXPECT_EQ(x, flat);
    EXPECT_FALSE(Log::Contains(kError));
}

TEST_F(BoardImportTest, FourByFourSolutionGivesSixteenOpenCells) {
    BoardSO b = Previous();
    BoardImport::SetProblemStandard4x4(b, "1234\r\n3412 \n2143\t\n4321\n");
    EXPECT_EQ(b.width, 4);
    EXPECT_EQ(b.height, 4);
    EXPECT_EQ(b.boxWidth, 2);
    EXPECT_EQ(b.boxHeight, 2);
    EXPECT_EQ(b.numberOfDiffValues, 4);
    EXPECT_EQ(b.numberOfActiveBlocks, 4);
    ASSERT_EQ(b.listOfFields.size(), 16u);
    const std::string solution = "1234341221434321";
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(b.listOfFields[i], (BoardField{0, solution[i] - '0', FieldState::NotSolved,
                                                 SquigglyState::NotUsed}));
    }
    EXPECT_TRUE(Log::Contains(solution, LogLevel::Debug));
}

// The library's first two-grid puzzle: rows 0-8 and columns 0-8 make the upper grid, rows and
// columns 6-14 the lower one.
std::string TwoGridLine() {
    const auto lines = sudoku::logic::PuzzleLibrary(SUDOKU_RESOURCE_DIR).Export("TwoDoku");
    return lines && !lines->empty() ? lines->front() : std::string();
}

TEST_F(BoardImportTest, TwoGridPuzzleHidesCellsOutsideBothGrids) {
    const std::string line = TwoGridLine();
    ASSERT_FALSE(line.empty());
    const std::string puzzle = line.substr(0, 225);
    const std::string solution = line.substr(226, 225);
    // Written as 15 lines of 15 characters; the spaces stay.
    std::string puzzleLines;
    for (int r = 0; r < 15; ++r) {
        puzzleLines += puzzle.substr(static_cast<std::size_t>(r) * 15, 15) + "\r\n";
    }
    BoardSO b = Previous();
    BoardImport::SetProblemTwoDoku(b, puzzleLines, solution);
    EXPECT_EQ(b.width, 15);
    EXPECT_EQ(b.height, 15);
    EXPECT_EQ(b.boxWidth, 3);
    EXPECT_EQ(b.numberOfDiffValues, 9);
    EXPECT_EQ(b.numberOfActiveBlocks, 17);
    ASSERT_EQ(b.listOfFields.size(), 225u);
    int hidden = 0;
    for (std::size_t i = 0; i < 225; ++i) {
        const BoardField& f = b.listOfFields[i];
        if (puzzle[i] == ' ') {
            ++hidden;
            EXPECT_EQ(f, (BoardField{0, 0, FieldState::NotUsed, SquigglyState::NotUsed}));
        } else {
            EXPECT_EQ(f.solvedValue, solution[i] - '0');
            EXPECT_EQ(f.fieldState,
                      puzzle[i] == '.' ? FieldState::NotSolved : FieldState::InitialySolved);
        }
    }
    EXPECT_EQ(hidden, 225 - 153);
    EXPECT_FALSE(Log::Contains(kError));
}

const std::string kJigsawPuzzle = "4..2.3.....2..6......1..3.....1.2..4";
const std::string kJigsawSolution = "461253653412526341245136314625132564";
const std::string kJigsawRegions = "111224311224312264336664335564555564";

std::string Sections(const std::string& puzzle, const std::string& regions) {
    return "Title: a test\r\n[Puzzle]\r\n" + puzzle + "\r\n[Regions]\r\n" + regions +
           "\r\n[Variations]\r\nnone\r\n";
}

TEST_F(BoardImportTest, SectionFormReadsRegionsAndSkipsTheTitle) {
    BoardSO b = Previous();
    BoardImport::SetProblemJigsaw(b, Sections(kJigsawPuzzle, kJigsawRegions), kJigsawSolution, 6);
    EXPECT_TRUE(b.isSquiggly);
    EXPECT_EQ(b.width, 6);
    EXPECT_EQ(b.boxWidth, 6);
    EXPECT_EQ(b.boxHeight, 6);
    EXPECT_EQ(b.numberOfDiffValues, 6);
    EXPECT_EQ(b.numberOfActiveBlocks, 6);
    ASSERT_EQ(b.listOfFields.size(), 36u);
    for (std::size_t i = 0; i < 36; ++i) {
        const BoardField& f = b.listOfFields[i];
        EXPECT_EQ(static_cast<int>(f.squigglyState), kJigsawRegions[i] - '0');
        EXPECT_EQ(f.solvedValue, kJigsawSolution[i] - '0');
        EXPECT_EQ(f.initialValue, kJigsawPuzzle[i] == '.' ? 0 : kJigsawSolution[i] - '0');
    }
    EXPECT_EQ(b.listOfFields[6].squigglyState, SquigglyState::Squiggly3);
    EXPECT_FALSE(Log::Contains(kError));
}

TEST_F(BoardImportTest, GridOfNumbersReadsEveryCellAsOpen) {
    BoardSO b = Previous();
    BoardImport::ImportSquigglySudokuFromString(b, "1 2 3\r\n2 3 1\n3 1 2");
    EXPECT_EQ(b.width, 3);
    EXPECT_EQ(b.height, 3);
    EXPECT_EQ(b.boxWidth, 3);
    EXPECT_EQ(b.boxHeight, 3);
    EXPECT_EQ(b.numberOfDiffValues, 3);
    EXPECT_EQ(b.numberOfActiveBlocks, 3);
    ASSERT_EQ(b.listOfFields.size(), 9u);
    const int values[9] = {1, 2, 3, 2, 3, 1, 3, 1, 2};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(b.listOfFields[i], (BoardField{values[i], values[i], FieldState::NotSolved,
                                                 SquigglyState::NotUsed}));
    }
    EXPECT_FALSE(Log::Contains(kError));
}

// Text the other forms would have read past its end or turned into values outside the
// board: refused at error level, the record unchanged.
struct MalformedText {
    const char* name;
    std::function<void(BoardSO&)> import;
};

TEST_F(BoardImportTest, MalformedTextIsRefusedAndLeavesTheRecord) {
    const std::string line = TwoGridLine();
    ASSERT_FALSE(line.empty());
    const std::string twoPuzzle = line.substr(0, 225);
    const std::string twoSolution = line.substr(226, 225);
    std::string spaceInGrid = twoPuzzle;
    spaceInGrid[0] = ' ';
    std::string digitOutside = twoPuzzle;
    digitOutside[10] = '.';
    std::string shortSolution = kSolution;
    shortSolution.pop_back();
    std::string letterPuzzle = kPuzzleDots;
    letterPuzzle[2] = 'a';
    std::string spacePuzzle = kPuzzleDots;
    spacePuzzle[2] = ' ';
    std::string badRegion = kJigsawRegions;
    badRegion[0] = '7';
    std::string unevenRegions = kJigsawRegions;
    unevenRegions[0] = '2';
    const std::vector<MalformedText> cases = {
        {"plain 9x9 with a short solution",
         [&](BoardSO& b) { BoardImport::SetProblemStandard(b, kPuzzleDots, shortSolution); }},
        {"plain 9x9 with a short puzzle",
         [&](BoardSO& b) { BoardImport::SetProblemStandard(b, kPuzzleDots.substr(9), kSolution); }},
        {"plain 9x9 with a long puzzle",
         [&](BoardSO& b) { BoardImport::SetProblemStandard(b, kPuzzleDots + ".", kSolution); }},
        {"plain 9x9 with a letter in the puzzle",
         [&](BoardSO& b) { BoardImport::SetProblemStandard(b, letterPuzzle, kSolution); }},
        {"plain 9x9 with a space in the puzzle",
         [&](BoardSO& b) { BoardImport::SetProblemStandard(b, spacePuzzle, kSolution); }},
        {"plain 9x9 with a 0 in the solution",
         [&](BoardSO& b) { BoardImport::SetProblemStandard(b, kPuzzleDots, Zeros(kPuzzleDots)); }},
        {"Sudoku X with empty strings",
         [&](BoardSO& b) { BoardImport::SetProblemSudokuX(b, "", ""); }},
        {"4x4 with 15 digits",
         [&](BoardSO& b) { BoardImport::SetProblemStandard4x4(b, "123434122143432"); }},
        {"4x4 with a 5",
         [&](BoardSO& b) { BoardImport::SetProblemStandard4x4(b, "1234341221434325"); }},
        {"4x4 with a letter",
         [&](BoardSO& b) { BoardImport::SetProblemStandard4x4(b, "123434122143432x"); }},
        {"two grids with a short puzzle",
         [&](BoardSO& b) { BoardImport::SetProblemTwoDoku(b, twoPuzzle.substr(1), twoSolution); }},
        {"two grids with a short solution",
         [&](BoardSO& b) { BoardImport::SetProblemTwoDoku(b, twoPuzzle, twoSolution.substr(15)); }},
        {"two grids with a space inside a grid",
         [&](BoardSO& b) { BoardImport::SetProblemTwoDoku(b, spaceInGrid, twoSolution); }},
        {"two grids with a cell outside both grids",
         [&](BoardSO& b) { BoardImport::SetProblemTwoDoku(b, digitOutside, twoSolution); }},
        {"jigsaw of size 0",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(b, Sections(kJigsawPuzzle, kJigsawRegions),
                                           kJigsawSolution, 0);
         }},
        {"jigsaw of size 10",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(b, Sections(kJigsawPuzzle, kJigsawRegions),
                                           kJigsawSolution, 10);
         }},
        {"jigsaw without markers",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(b, kJigsawPuzzle + kJigsawRegions, kJigsawSolution, 6);
         }},
        {"jigsaw with the markers swapped",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(
                 b, "[Regions]" + kJigsawRegions + "[Puzzle]" + kJigsawPuzzle, kJigsawSolution, 6);
         }},
        {"jigsaw of the wrong size",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(b, Sections(kJigsawPuzzle, kJigsawRegions),
                                           kJigsawSolution, 5);
         }},
        {"jigsaw with a short region grid",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(b, Sections(kJigsawPuzzle, kJigsawRegions.substr(1)),
                                           kJigsawSolution, 6);
         }},
        {"jigsaw with region 7 on a 6x6 board",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(b, Sections(kJigsawPuzzle, badRegion), kJigsawSolution,
                                           6);
         }},
        {"jigsaw with regions of uneven size",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(b, Sections(kJigsawPuzzle, unevenRegions),
                                           kJigsawSolution, 6);
         }},
        {"jigsaw with a short solution",
         [&](BoardSO& b) {
             BoardImport::SetProblemJigsaw(b, Sections(kJigsawPuzzle, kJigsawRegions),
                                           kJigsawSolution.substr(6), 6);
         }},
        {"grid of numbers with a trailing line feed",
         [&](BoardSO& b) { BoardImport::ImportSquigglySudokuFromString(b, "1 2\n2 1\n"); }},
        {"grid of numbers with two spaces in a row",
         [&](BoardSO& b) { BoardImport::ImportSquigglySudokuFromString(b, "1  2\n2 1"); }},
        {"grid of numbers with a short line",
         [&](BoardSO& b) { BoardImport::ImportSquigglySudokuFromString(b, "1 2\n2"); }},
        {"grid of numbers with a word",
         [&](BoardSO& b) { BoardImport::ImportSquigglySudokuFromString(b, "1 x\n2 1"); }},
        {"grid of numbers with a number past its size",
         [&](BoardSO& b) { BoardImport::ImportSquigglySudokuFromString(b, "1 3\n2 1"); }},
        {"empty grid of numbers",
         [&](BoardSO& b) { BoardImport::ImportSquigglySudokuFromString(b, ""); }},
    };
    for (const auto& c : cases) {
        Log::Clear();
        BoardSO b = Previous();
        c.import(b);
        EXPECT_EQ(b, Previous()) << c.name;
        EXPECT_TRUE(Log::Contains(kError, LogLevel::Error)) << c.name;
    }
}

// A record with the library board's flags and nothing else: the import must fill in the rest.
BoardSO FlagsOf(const BoardSO& board) {
    BoardSO b;
    b.isSudokuX = board.isSudokuX;
    b.isSquiggly = board.isSquiggly;
    b.isOverlapping = board.isOverlapping;
    b.isTwoDoku = board.isTwoDoku;
    return b;
}

// Every library set that an import form can express reads back as the board the game loads.
TEST_F(BoardImportTest, LibrarySetsReadThroughTheImportMatchTheLoadedBoards) {
    platform::Resources::SetRoot(SUDOKU_RESOURCE_DIR);
    BoardLibrary::ClearRegistered();
    const sudoku::logic::PuzzleLibrary library(SUDOKU_RESOURCE_DIR);
    int compared = 0;
    for (const auto& set : sudoku::logic::LibraryCatalog::Sets()) {
        const std::string name(set.name);
        const auto lines = library.Export(name);
        ASSERT_TRUE(lines.has_value()) << name;
        ASSERT_EQ(static_cast<int>(lines->size()), set.count) << name;
        for (int i = 0; i < set.count; ++i) {
            const std::string& line = (*lines)[static_cast<std::size_t>(i)];
            const auto loaded = BoardLibrary::Find(name + "/board_" + std::to_string(i));
            ASSERT_TRUE(loaded.has_value()) << name << " " << i;
            const auto pieces = line.find(',');
            const std::string puzzle = line.substr(0, pieces);
            const std::size_t size = puzzle.size();
            const std::string solution = line.substr(pieces + 1, size);
            BoardSO imported = FlagsOf(*loaded);
            using sudoku::logic::BoardKind;
            if (set.kind == BoardKind::Standard && size == 81) {
                BoardImport::ImportStandardSudokuFromQQWing(imported, line);
                EXPECT_EQ(imported, *loaded) << name << " " << i;
                BoardSO plain = FlagsOf(*loaded);
                BoardImport::SetProblemStandard(plain, AsLines(puzzle), solution);
                EXPECT_EQ(plain, *loaded) << name << " " << i;
            } else if (set.kind == BoardKind::Jigsaw) {
                const std::string regions = line.substr(line.rfind(',') + 1);
                BoardImport::SetProblemJigsaw(imported, Sections(puzzle, regions), solution,
                                              loaded->width);
                EXPECT_EQ(imported, *loaded) << name << " " << i;
            } else if (set.kind == BoardKind::TwoGrid) {
                BoardImport::SetProblemTwoDoku(imported, puzzle, solution);
                EXPECT_EQ(imported, *loaded) << name << " " << i;
            } else if (set.kind == BoardKind::Standard && size == 16) {
                // The 4x4 form carries the solution only.
                BoardImport::SetProblemStandard4x4(imported, solution);
                ASSERT_EQ(imported.listOfFields.size(), 16u);
                EXPECT_EQ(imported.width, loaded->width);
                EXPECT_EQ(imported.boxWidth, loaded->boxWidth);
                for (std::size_t c = 0; c < 16; ++c) {
                    EXPECT_EQ(imported.listOfFields[c].solvedValue,
                              loaded->listOfFields[c].solvedValue);
                }
            } else {
                continue;  // boxes of 3 x 2 or 4 x 2 and overlapping grids have no text form
            }
            ++compared;
        }
    }
    EXPECT_GE(compared, 4 * 999 + 99);
    EXPECT_FALSE(Log::Contains(kError));
}

}  // namespace
