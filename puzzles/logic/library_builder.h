#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/logic/generator.h"
#include "puzzles/logic/library_catalog.h"
#include "puzzles/logic/library_record.h"

namespace sudoku::logic {

// Builds the whole library from one seed. The same seed gives the same files byte for byte,
// whatever the number of threads: record candidates come from independent random streams
// and are accepted strictly in stream order. Standard 9x9 records are generated at their
// set's level by the grader of the set's first library version (so a set that a later
// version replaced comes out as it was), checked again for uniqueness and grade, and kept
// only when their fingerprint is new to the whole library; the other kinds are solved by
// singles alone (unique, and fair to a player) and differ in clue count inside their set.
class LibraryBuilder {
public:
    static constexpr std::uint64_t kDefaultSeed = 20240603;

    // Writes every set of the catalog under `dir`. `progress` hears one line per set.
    // False, with the reason in `error`, when a folder or file cannot be written.
    static bool Build(const std::string& dir, std::uint64_t seed, int threads, std::string* error,
                      const std::function<void(std::string_view)>& progress = {});

    // The records of one set (9x9 fingerprints already taken are in `taken`, and the new
    // ones are added).
    static std::vector<LibraryRecord> BuildSet(const LibrarySetSpec& set, std::uint64_t seed,
                                               int threads, std::vector<std::uint64_t>& taken);

    // A standard 9x9 record from a generated puzzle.
    static LibraryRecord StandardRecord(const Grid& puzzle, const Grid& solution, Difficulty level);

    // The set's file contents: header line and fixed-width record lines.
    static std::string SetFile(const LibrarySetSpec& set,
                               const std::vector<LibraryRecord>& records);
};

}  // namespace sudoku::logic
