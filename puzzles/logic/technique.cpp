#include "puzzles/logic/technique.h"

namespace sudoku::logic {
namespace {

struct TechniqueInfo {
    std::string_view name;
    Difficulty level;
};

constexpr TechniqueInfo kInfo[kTechniqueCount] = {
    {"Hidden single", Difficulty::Easy}, {"Naked single", Difficulty::Easy},
    {"Pointing", Difficulty::Medium},    {"Box/line reduction", Difficulty::Medium},
    {"Naked pair", Difficulty::Medium},  {"Hidden pair", Difficulty::Medium},
    {"Naked triple", Difficulty::Hard},  {"Hidden triple", Difficulty::Hard},
    {"X-wing", Difficulty::Hard},        {"XY-wing", Difficulty::Hard},
    {"XYZ-wing", Difficulty::Hard},      {"Naked quad", Difficulty::Hard},
    {"Hidden quad", Difficulty::Hard},   {"Swordfish", Difficulty::Hard},
    {"Jellyfish", Difficulty::Hard},     {"Simple colouring", Difficulty::Extreme},
    {"X-chain", Difficulty::Extreme},    {"XY-chain", Difficulty::Extreme},
};

}  // namespace

std::string_view TechniqueName(Technique technique) {
    return kInfo[static_cast<int>(technique)].name;
}

Difficulty TechniqueLevel(Technique technique) {
    return kInfo[static_cast<int>(technique)].level;
}

}  // namespace sudoku::logic
