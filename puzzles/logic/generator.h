#pragma once

#include <cstdint>
#include <vector>

#include "puzzles/logic/difficulty.h"
#include "puzzles/logic/grid.h"
#include "puzzles/logic/library_version.h"
#include "puzzles/logic/random.h"
#include "puzzles/logic/technique.h"

namespace sudoku::logic {

struct GeneratedPuzzle {
    Grid puzzle{};
    Grid solution{};
    Difficulty difficulty = Difficulty::Easy;
    Technique hardest = Technique::HiddenSingle;
};

// Makes puzzles of a requested level directly: a random solution grid, then clues taken
// away in pairs that mirror each other through the centre (so every clue pattern has
// 180-degree symmetry), a removal kept only while the grader still solves the puzzle with
// techniques of the target level or below (which also keeps the solution unique), until
// no pair can go; the result is kept when it grades exactly at the target.
class Generator {
public:
    // Easy puzzles stop removing at a clue floor drawn from this range, so they keep
    // plenty of givens.
    static constexpr int kEasyMinClues = 34;
    static constexpr int kEasyMaxClueFloor = 38;

    // One puzzle of `target` (Easy..Extreme) from the stream `seed`, graded with the
    // techniques of `libraryVersion` (an older version makes the puzzles its sets were made of).
    static GeneratedPuzzle Generate(Difficulty target, std::uint64_t seed,
                                    int libraryVersion = kLibraryVersion);

    // `count` puzzles: puzzle i comes from stream Random::StreamSeed(seed, i), so the list
    // is the same whatever the number of threads (0 = one per core).
    static std::vector<GeneratedPuzzle> GenerateMany(Difficulty target, int count,
                                                     std::uint64_t seed, int threads,
                                                     int libraryVersion = kLibraryVersion);

    // A random complete grid.
    static Grid RandomSolution(Random& random);

    // The cell a clue is paired with: its mirror through the centre.
    static constexpr int Mirror(int cell) { return 80 - cell; }
};

}  // namespace sudoku::logic
