#pragma once

namespace sudoku::logic {

// The library is versioned as a whole: a version is the grader's set of techniques and the
// Hard and Extreme sets it made. A saved game remembers the version its puzzle came from, so a
// rebuilt set never changes the puzzle under a game in progress.
//
//   1  the first library
//   2  the grader learned the single-digit patterns between fish and chains (skyscraper,
//      two-string kite, turbot fish, empty rectangle) and the W-wing, all Hard; the Hard and
//      Extreme sets were made anew (Easy and Medium need none of these and stayed as they were)
inline constexpr int kFirstLibraryVersion = 1;
inline constexpr int kLibraryVersion = 2;

}  // namespace sudoku::logic
