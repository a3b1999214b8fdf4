#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "puzzles/logic/difficulty.h"
#include "puzzles/logic/library_version.h"

namespace sudoku::logic {

// The grader's techniques, cheapest first: the grader always retries from the top after a
// step, so a technique is only credited when every cheaper one is stuck.
enum class Technique : std::uint8_t {
    HiddenSingle,
    NakedSingle,
    Pointing,
    BoxLineReduction,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    XWing,
    XYWing,
    XYZWing,
    Skyscraper,
    TwoStringKite,
    TurbotFish,
    EmptyRectangle,
    WWing,
    NakedQuad,
    HiddenQuad,
    Swordfish,
    Jellyfish,
    SimpleColouring,
    XChain,
    XYChain,
};

inline constexpr int kTechniqueCount = 23;

// Every technique in the order the grader tries them.
inline constexpr std::array<Technique, kTechniqueCount> kAllTechniques = {
    Technique::HiddenSingle,    Technique::NakedSingle,
    Technique::Pointing,        Technique::BoxLineReduction,
    Technique::NakedPair,       Technique::HiddenPair,
    Technique::NakedTriple,     Technique::HiddenTriple,
    Technique::XWing,           Technique::XYWing,
    Technique::XYZWing,         Technique::Skyscraper,
    Technique::TwoStringKite,   Technique::TurbotFish,
    Technique::EmptyRectangle,  Technique::WWing,
    Technique::NakedQuad,       Technique::HiddenQuad,
    Technique::Swordfish,       Technique::Jellyfish,
    Technique::SimpleColouring, Technique::XChain,
    Technique::XYChain,
};

// Display name, e.g. "Hidden single", "X-wing", "XY-chain".
std::string_view TechniqueName(Technique technique);

// The level a technique belongs to: singles Easy; intersections and pairs Medium; triples,
// quads, fish, wings and the short single-digit chains with names of their own (skyscraper,
// two-string kite, turbot fish, empty rectangle) Hard; longer chains and colouring Extreme.
// Human-style raters put the named patterns beside the X-wing's cousins, well below chains.
Difficulty TechniqueLevel(Technique technique);

// The library version (library_version.h) whose grader first knew the technique; a grade for
// an older version leaves it out.
int TechniqueSince(Technique technique);

}  // namespace sudoku::logic
