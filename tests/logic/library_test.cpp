#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "puzzles/logic/board_geometry.h"
#include "puzzles/logic/fast_solver.h"
#include "puzzles/logic/general_solver.h"
#include "puzzles/logic/generator.h"
#include "puzzles/logic/grader.h"
#include "puzzles/logic/library_builder.h"
#include "puzzles/logic/library_catalog.h"
#include "puzzles/logic/library_version.h"
#include "puzzles/logic/puzzle_invariant.h"
#include "puzzles/logic/puzzle_library.h"

namespace sudoku::logic {
namespace {

namespace fs = std::filesystem;

const char* const kResources = SUDOKU_LOGIC_RESOURCES;

Grid Givens(const LibraryRecord& r) {
    Grid g{};
    for (int i = 0; i < 81; ++i) {
        g[i] = r.cells[i].given;
    }
    return g;
}
Grid Solution(const LibraryRecord& r) {
    Grid g{};
    for (int i = 0; i < 81; ++i) {
        g[i] = r.cells[i].solution;
    }
    return g;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A random move of the puzzle's symmetry group: relabel, swap rows in bands, columns in
// stacks, bands, stacks, and maybe transpose.
std::pair<Grid, Grid> Transform(const Grid& p, const Grid& s, Random& random) {
    int digits[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    random.Shuffle(digits + 1, digits + 10);
    int bands[3] = {0, 1, 2}, stacks[3] = {0, 1, 2};
    random.Shuffle(bands, bands + 3);
    random.Shuffle(stacks, stacks + 3);
    int rows[9], cols[9];
    for (int b = 0; b < 3; ++b) {
        int inner[3] = {0, 1, 2}, innerCols[3] = {0, 1, 2};
        random.Shuffle(inner, inner + 3);
        random.Shuffle(innerCols, innerCols + 3);
        for (int k = 0; k < 3; ++k) {
            rows[3 * b + k] = 3 * bands[b] + inner[k];
            cols[3 * b + k] = 3 * stacks[b] + innerCols[k];
        }
    }
    const bool transpose = random.Below(2) == 1;
    Grid tp{}, ts{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int from = cols[c] + 9 * rows[r];
            const int to = transpose ? r + 9 * c : c + 9 * r;
            tp[to] = static_cast<std::uint8_t>(digits[p[from]]);
            ts[to] = static_cast<std::uint8_t>(digits[s[from]]);
        }
    }
    return {tp, ts};
}

TEST(PuzzleInvariant, SurvivesEverySymmetryAndSeparatesPuzzles) {
    Random random(11);
    const auto puzzles = Generator::GenerateMany(Difficulty::Medium, 20, 5, 1);
    std::set<std::uint64_t> seen;
    for (const auto& p : puzzles) {
        const std::uint64_t f = PuzzleInvariant::Compute(p.puzzle, p.solution);
        seen.insert(f);
        for (int k = 0; k < 20; ++k) {
            const auto [tp, ts] = Transform(p.puzzle, p.solution, random);
            ASSERT_EQ(PuzzleInvariant::Compute(tp, ts), f);
        }
        // Same solution, one clue pair less: a different puzzle.
        Grid fewer = p.puzzle;
        for (int i = 0; i < 81; ++i) {
            if (fewer[i]) {
                fewer[i] = 0;
                break;
            }
        }
        EXPECT_NE(PuzzleInvariant::Compute(fewer, p.solution), f);
    }
    EXPECT_EQ(seen.size(), puzzles.size());
}

TEST(Library, StandardSetsAreUniqueGradedSymmetricAndDistinct) {
    const PuzzleLibrary library(kResources);
    std::set<std::uint64_t> fingerprints;
    int total = 0;
    for (const auto& set : LibraryCatalog::Sets()) {
        if (set.kind != BoardKind::Standard || set.boxWidth != 3 || set.boxHeight != 3) {
            continue;
        }
        SCOPED_TRACE(std::string(set.name));
        const auto header = library.Header(set.name);
        ASSERT_TRUE(header.has_value());
        ASSERT_EQ(header->count, set.count);
        for (int i = 0; i < set.count; ++i) {
            const auto record = library.Load(std::string(set.name) + "/board_" + std::to_string(i));
            ASSERT_TRUE(record.has_value()) << i;
            ASSERT_EQ(record->cells.size(), 81u);
            const Grid puzzle = Givens(*record), solution = Solution(*record);
            Grid solved;
            ASSERT_EQ(FastSolver::CountSolutions(puzzle, 2, &solved), 1) << i;
            ASSERT_EQ(solved, solution) << i;
            const GradeResult grade = Grader::Grade(puzzle, Difficulty::Extreme, set.firstVersion);
            ASSERT_TRUE(grade.solved) << i;
            ASSERT_EQ(grade.difficulty, set.level) << i;
            // Extreme is harder than Hard in the set's own terms: Hard's techniques get stuck.
            if (set.level == Difficulty::Extreme) {
                ASSERT_FALSE(Grader::Grade(puzzle, Difficulty::Hard, set.firstVersion).solved) << i;
            }
            EXPECT_EQ(record->rating, DifficultyName(set.level));
            for (int cell = 0; cell < 81; ++cell) {
                ASSERT_EQ(puzzle[cell] != 0, puzzle[Generator::Mirror(cell)] != 0) << i;
            }
            if (set.level == Difficulty::Easy) {
                EXPECT_GE(CountGivens(puzzle), Generator::kEasyMinClues) << i;
            }
            fingerprints.insert(PuzzleInvariant::Compute(puzzle, solution));
            ++total;
        }
    }
    EXPECT_EQ(total, 6 * 999 + 99);  // the four levels, the first Hard and Extreme, the chooser's
    EXPECT_EQ(fingerprints.size(), static_cast<std::size_t>(total));
}

// Every library version deals each level from a full set, found under the path the game
// names; only the Hard and Extreme sets of the first version moved to a folder of their own.
TEST(Library, EveryVersionDealsEveryLevel) {
    const PuzzleLibrary library(kResources);
    for (int version = kFirstLibraryVersion; version <= kLibraryVersion; ++version) {
        for (int level = 0; level < kLevelCount; ++level) {
            const std::string dealt =
                "9x9/" + std::string(DifficultyName(static_cast<Difficulty>(level)));
            const std::string_view set = LibraryCatalog::Resolve(dealt, version);
            SCOPED_TRACE(dealt + " in version " + std::to_string(version));
            const LibrarySetSpec* entry = LibraryCatalog::Find(set);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(static_cast<int>(entry->level), level);
            EXPECT_TRUE(entry->DealtIn(version));
            const auto header = library.Header(set);
            ASSERT_TRUE(header.has_value());
            EXPECT_EQ(header->count, 999);
        }
    }
    EXPECT_EQ(LibraryCatalog::Resolve("9x9/Hard", 1), "9x9-v1/Hard");
    EXPECT_EQ(LibraryCatalog::Resolve("9x9/Extreme", 1), "9x9-v1/Extreme");
    EXPECT_EQ(LibraryCatalog::Resolve("9x9/Hard", kLibraryVersion), "9x9/Hard");
    EXPECT_EQ(LibraryCatalog::Resolve("9x9/Medium", 1), "9x9/Medium");
    EXPECT_EQ(LibraryCatalog::Resolve("Standard4x4", 1), "Standard4x4");
    EXPECT_EQ(LibraryCatalog::ResolvePath("9x9/Hard/board_17", 1), "9x9-v1/Hard/board_17");
    EXPECT_EQ(LibraryCatalog::ResolvePath("9x9/Easy/board_17", 1), "9x9/Easy/board_17");
    EXPECT_EQ(LibraryCatalog::ResolvePath("board_17", 1), "board_17");
    // The rebuilt sets are new puzzles: no record of the first Hard set came back.
    const auto before = library.Export("9x9-v1/Hard");
    const auto now = library.Export("9x9/Hard");
    ASSERT_TRUE(before && now);
    const std::set<std::string> first(before->begin(), before->end());
    for (const auto& line : *now) {
        EXPECT_EQ(first.count(line), 0u) << line;
    }
}

BoardGeometry GeometryOf(const LibraryRecord& r) {
    switch (r.kind) {
        case BoardKind::Jigsaw: {
            std::vector<std::uint8_t> regions;
            for (const auto& c : r.cells) {
                regions.push_back(c.region);
            }
            return BoardGeometry::Jigsaw(r.width, regions);
        }
        case BoardKind::TwoGrid:
            return BoardGeometry::TwoGrid();
        case BoardKind::Overlapping:
            return BoardGeometry::Overlapping(r.boxWidth, r.boxHeight);
        case BoardKind::SudokuX:
            return BoardGeometry::SudokuX();
        case BoardKind::Standard:
            break;
    }
    return BoardGeometry::Standard(r.boxWidth, r.boxHeight);
}

TEST(Library, ChooserRecordsHaveOneSolutionAndTheirKindsShape) {
    const PuzzleLibrary library(kResources);
    struct Expect {
        const char* path;
        BoardKind kind;
        int size, box, values, blocks;
    };
    const Expect expected[] = {
        {"Standard4x4/board_0", BoardKind::Standard, 4, 2, 4, 4},
        {"Standard6x6/board_0", BoardKind::Standard, 6, 3, 6, 6},
        {"Standard8x8/board_0", BoardKind::Standard, 8, 4, 8, 8},
        {"Squiggly6x6/board_0", BoardKind::Jigsaw, 6, 6, 6, 6},
        {"Squiggly9x9/board_0", BoardKind::Jigsaw, 9, 9, 9, 9},
        {"Overlapping6x6/board_0", BoardKind::Overlapping, 10, 3, 6, 11},
        {"Overlapping8x8/board_1", BoardKind::Overlapping, 14, 4, 8, 15},
        {"TwoDoku/board_0", BoardKind::TwoGrid, 15, 3, 9, 17},
        {"Standard9x9/intermediate/board_98", BoardKind::Standard, 9, 3, 9, 9},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        const auto r = library.Load(e.path);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->kind, e.kind);
        EXPECT_EQ(r->width, e.size);
        EXPECT_EQ(r->height, e.size);
        EXPECT_EQ(r->boxWidth, e.box);
        EXPECT_EQ(r->values, e.values);
        EXPECT_EQ(r->blocks, e.blocks);
        EXPECT_EQ(r->jigsaw, e.kind == BoardKind::Jigsaw);
        EXPECT_EQ(r->twoGrid, e.kind == BoardKind::TwoGrid);
        EXPECT_EQ(r->overlapping, e.kind == BoardKind::Overlapping);
        const BoardGeometry g = GeometryOf(*r);
        Cells givens, solution, solved;
        for (int cell = 0; cell < g.CellCount(); ++cell) {
            const auto& c = r->cells[cell];
            ASSERT_EQ(c.used, g.Used(cell));
            givens.push_back(c.given);
            solution.push_back(c.solution);
            if (!c.used) {
                EXPECT_EQ(c.solution, 0);
                EXPECT_EQ(c.given, 0);
            } else {
                EXPECT_EQ(c.given != 0, r->cells[g.Mirror(cell)].given != 0);
            }
        }
        ASSERT_EQ(GeneralSolver::CountSolutions(g, givens, 2, &solved), 1);
        EXPECT_EQ(solved, solution);
    }
}

TEST(Library, BadPathsAndDamagedFilesGiveNothing) {
    const PuzzleLibrary library(kResources);
    for (const char* path : {"9x9/Hard/board_999", "9x9/Hard/board_-1", "9x9/Hard/board_x",
                             "9x9/Hard/board_", "9x9/Hard/17", "9x9/Nope/board_0", "board_0",
                             "../resources/9x9/Hard/board_0", "9x9/Hard/board_1 ", ""}) {
        EXPECT_FALSE(library.Load(path).has_value()) << path;
    }
    EXPECT_FALSE(PuzzleLibrary("/nonexistent").Load("9x9/Easy/board_0").has_value());

    const fs::path dir =
        fs::temp_directory_path() / ("sudoku_logic_damaged_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "A");
    fs::create_directories(dir / "B");
    fs::create_directories(dir / "C");
    const std::string good = ReadFile(fs::path(kResources) / "Standard4x4" / "boards.txt");
    {
        std::ofstream(dir / "A" / "boards.txt", std::ios::binary)
            << good.substr(0, good.size() - 5);
        std::string flipped = good;
        flipped[flipped.find('\n') + 1 + 16 + 1] = '7';  // a solution digit out of range
        std::ofstream(dir / "B" / "boards.txt", std::ios::binary) << flipped;
        std::ofstream(dir / "C" / "boards.txt", std::ios::binary) << "garbage\n" << good;
    }
    const PuzzleLibrary damaged(dir.string());
    EXPECT_TRUE(damaged.Load("A/board_0").has_value());
    EXPECT_FALSE(damaged.Load("A/board_1").has_value());  // cut short
    EXPECT_FALSE(damaged.Load("B/board_0").has_value());
    EXPECT_FALSE(damaged.Load("C/board_0").has_value());
    fs::remove_all(dir);
}

TEST(Library, ExportGivesDottedLinesInIndexOrder) {
    const PuzzleLibrary library(kResources);
    const auto hard = library.Export("9x9/Hard");
    ASSERT_TRUE(hard.has_value());
    ASSERT_EQ(hard->size(), 999u);
    const auto third = library.Export("9x9/Hard/board_3");
    ASSERT_TRUE(third.has_value());
    ASSERT_EQ(third->size(), 1u);
    EXPECT_EQ((*hard)[3], (*third)[0]);
    EXPECT_EQ((*third)[0].size(), 81u + 1 + 81 + 1 + 4);
    const auto all9x9 = library.Export("9x9");
    ASSERT_TRUE(all9x9.has_value());
    EXPECT_EQ(all9x9->size(), 4u * 999);
    EXPECT_FALSE(library.Export("9x9/Har").has_value());
}

TEST(Library, RebuildReproducesTheCommittedFiles) {
    const fs::path dir =
        fs::temp_directory_path() / ("sudoku_logic_rebuild_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string error;
    ASSERT_TRUE(LibraryBuilder::Build(dir.string(), LibraryBuilder::kDefaultSeed, 0, &error))
        << error;
    for (const auto& set : LibraryCatalog::Sets()) {
        const auto file = fs::path(std::string(set.name)) / "boards.txt";
        EXPECT_EQ(ReadFile(dir / file), ReadFile(fs::path(kResources) / file)) << set.name;
    }
    fs::remove_all(dir);
}

TEST(Generator, SameSeedSameListWhateverTheThreads) {
    for (Difficulty level : {Difficulty::Easy, Difficulty::Hard}) {
        const auto one = Generator::GenerateMany(level, 12, 99, 1);
        const auto four = Generator::GenerateMany(level, 12, 99, 4);
        ASSERT_EQ(one.size(), 12u);
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(one[i].puzzle, four[i].puzzle);
            EXPECT_EQ(one[i].solution, four[i].solution);
        }
        EXPECT_NE(one[0].puzzle, Generator::GenerateMany(level, 1, 100, 1)[0].puzzle);
    }
}

TEST(Generator, MakesUniqueSymmetricPuzzlesAtEachLevel) {
    for (int level = 0; level < kLevelCount; ++level) {
        const auto target = static_cast<Difficulty>(level);
        for (const auto& p : Generator::GenerateMany(target, 8, 1234, 2)) {
            EXPECT_EQ(FastSolver::CountSolutions(p.puzzle, 2), 1);
            const GradeResult grade = Grader::Grade(p.puzzle);
            EXPECT_EQ(grade.difficulty, target);
            EXPECT_EQ(grade.hardest, p.hardest);
            EXPECT_EQ(grade.solution, p.solution);
            for (int cell = 0; cell < 81; ++cell) {
                EXPECT_EQ(p.puzzle[cell] != 0, p.puzzle[Generator::Mirror(cell)] != 0);
            }
        }
    }
}

}  // namespace
}  // namespace sudoku::logic
