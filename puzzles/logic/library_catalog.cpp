#include "puzzles/logic/library_catalog.h"

namespace sudoku::logic {

const std::vector<LibrarySetSpec>& LibraryCatalog::Sets() {
    // The ordinary and daily sets; then the board-kind chooser's records. The chooser deals
    // board_0 of most kinds and board_1 of Overlapping8x8, and a random one of the 99
    // intermediate boards.
    //
    // A set's place in this list picks its random stream, so a set never moves and new sets
    // go at the end. A set that a later version replaced stays in its version's folder:
    // saved games made on it still name its records.
    static const std::vector<LibrarySetSpec> sets = {
        {"9x9/Easy", BoardKind::Standard, 3, 3, 999, Difficulty::Easy},
        {"9x9/Medium", BoardKind::Standard, 3, 3, 999, Difficulty::Medium},
        {"9x9-v1/Hard", BoardKind::Standard, 3, 3, 999, Difficulty::Hard, 1, 1, "9x9/Hard"},
        {"9x9-v1/Extreme", BoardKind::Standard, 3, 3, 999, Difficulty::Extreme, 1, 1,
         "9x9/Extreme"},
        {"Standard9x9/intermediate", BoardKind::Standard, 3, 3, 99, Difficulty::Medium},
        {"Standard4x4", BoardKind::Standard, 2, 2, 2, Difficulty::Easy},
        {"Standard6x6", BoardKind::Standard, 3, 2, 2, Difficulty::Easy},
        {"Standard8x8", BoardKind::Standard, 4, 2, 2, Difficulty::Easy},
        {"Squiggly6x6", BoardKind::Jigsaw, 6, 6, 2, Difficulty::Easy},
        {"Squiggly9x9", BoardKind::Jigsaw, 9, 9, 2, Difficulty::Easy},
        {"Overlapping6x6", BoardKind::Overlapping, 3, 2, 2, Difficulty::Easy},
        {"Overlapping8x8", BoardKind::Overlapping, 4, 2, 2, Difficulty::Easy},
        {"TwoDoku", BoardKind::TwoGrid, 3, 3, 2, Difficulty::Easy},
        {"9x9/Hard", BoardKind::Standard, 3, 3, 999, Difficulty::Hard, 2},
        {"9x9/Extreme", BoardKind::Standard, 3, 3, 999, Difficulty::Extreme, 2},
    };
    return sets;
}

const LibrarySetSpec* LibraryCatalog::Find(std::string_view name) {
    for (const auto& set : Sets()) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}

std::string_view LibraryCatalog::Resolve(std::string_view dealtAs, int version) {
    for (const auto& set : Sets()) {
        if (set.DealtAs() == dealtAs && set.DealtIn(version)) {
            return set.name;
        }
    }
    return dealtAs;
}

std::string LibraryCatalog::ResolvePath(std::string_view path, int version) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return std::string(path);
    }
    return std::string(Resolve(path.substr(0, slash), version)) + std::string(path.substr(slash));
}

}  // namespace sudoku::logic
