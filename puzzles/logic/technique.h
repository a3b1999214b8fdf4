#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "puzzles/logic/difficulty.h"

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
    NakedQuad,
    HiddenQuad,
    Swordfish,
    Jellyfish,
    SimpleColouring,
    XChain,
    XYChain,
};

inline constexpr int kTechniqueCount = 18;

// Every technique in the order the grader tries them.
inline constexpr std::array<Technique, kTechniqueCount> kAllTechniques = {
    Technique::HiddenSingle,     Technique::NakedSingle,  Technique::Pointing,
    Technique::BoxLineReduction, Technique::NakedPair,    Technique::HiddenPair,
    Technique::NakedTriple,      Technique::HiddenTriple, Technique::XWing,
    Technique::XYWing,           Technique::XYZWing,      Technique::NakedQuad,
    Technique::HiddenQuad,       Technique::Swordfish,    Technique::Jellyfish,
    Technique::SimpleColouring,  Technique::XChain,       Technique::XYChain,
};

// Display name, e.g. "Hidden single", "X-wing", "XY-chain".
std::string_view TechniqueName(Technique technique);

// The level a technique belongs to: singles Easy; intersections and pairs Medium; triples,
// quads, fish and wings Hard; chains and colouring Extreme.
Difficulty TechniqueLevel(Technique technique);

}  // namespace sudoku::logic
