#include "puzzles/logic/technique.h"

namespace sudoku::logic {
namespace {

struct TechniqueInfo {
    std::string_view name;
    Difficulty level;
    int since = kFirstLibraryVersion;
};

constexpr TechniqueInfo kInfo[kTechniqueCount] = {
    {"Hidden single", Difficulty::Easy},
    {"Naked single", Difficulty::Easy},
    {"Pointing", Difficulty::Medium},
    {"Box/line reduction", Difficulty::Medium},
    {"Naked pair", Difficulty::Medium},
    {"Hidden pair", Difficulty::Medium},
    {"Naked triple", Difficulty::Hard},
    {"Hidden triple", Difficulty::Hard},
    {"X-wing", Difficulty::Hard},
    {"XY-wing", Difficulty::Hard},
    {"XYZ-wing", Difficulty::Hard},
    {"Skyscraper", Difficulty::Hard, 2},
    {"Two-string kite", Difficulty::Hard, 2},
    {"Turbot fish", Difficulty::Hard, 2},
    {"Empty rectangle", Difficulty::Hard, 2},
    {"W-wing", Difficulty::Hard, 2},
    {"Naked quad", Difficulty::Hard},
    {"Hidden quad", Difficulty::Hard},
    {"Swordfish", Difficulty::Hard},
    {"Jellyfish", Difficulty::Hard},
    {"Simple colouring", Difficulty::Extreme},
    {"X-chain", Difficulty::Extreme},
    {"XY-chain", Difficulty::Extreme},
};

}  // namespace

std::string_view TechniqueName(Technique technique) {
    return kInfo[static_cast<int>(technique)].name;
}

Difficulty TechniqueLevel(Technique technique) {
    return kInfo[static_cast<int>(technique)].level;
}

int TechniqueSince(Technique technique) {
    return kInfo[static_cast<int>(technique)].since;
}

}  // namespace sudoku::logic
