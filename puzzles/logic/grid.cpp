#include "puzzles/logic/grid.h"

namespace sudoku::logic {

bool ParseGrid(std::string_view text, Grid& grid, std::string* reason) {
    if (text.size() < 81) {
        if (reason) {
            *reason = "line has " + std::to_string(text.size()) + " characters, need 81";
        }
        return false;
    }
    for (int i = 0; i < 81; ++i) {
        const char ch = text[i];
        if (ch >= '1' && ch <= '9') {
            grid[i] = static_cast<std::uint8_t>(ch - '0');
        } else if (ch == '.' || ch == '0') {
            grid[i] = 0;
        } else {
            if (reason) {
                *reason = "unexpected character at position " + std::to_string(i + 1);
            }
            return false;
        }
    }
    if (text.size() > 81) {
        const char next = text[81];
        if ((next >= '0' && next <= '9') || next == '.') {
            if (reason) {
                *reason = "line is too long: more than 81 cells";
            }
            return false;
        }
        if (next != ' ' && next != '\t' && next != ',' && next != ':' && next != '#') {
            if (reason) {
                *reason =
                    "unexpected character at position 82 (a space, tab, ',', ':' or '#' "
                    "must follow the 81 cells)";
            }
            return false;
        }
    }
    return true;
}

std::string FormatGrid(const Grid& grid, char empty) {
    std::string text(81, empty);
    for (int i = 0; i < 81; ++i) {
        if (grid[i] != 0) {
            text[i] = static_cast<char>('0' + grid[i]);
        }
    }
    return text;
}

int CountGivens(const Grid& grid) {
    int count = 0;
    for (auto v : grid) {
        count += v != 0 ? 1 : 0;
    }
    return count;
}

bool IsConsistent(const Grid& grid) {
    std::uint16_t rows[9]{}, cols[9]{}, boxes[9]{};
    for (int i = 0; i < 81; ++i) {
        if (grid[i] == 0) {
            continue;
        }
        const int r = i / 9, c = i % 9, b = (r / 3) * 3 + c / 3;
        const auto bit = static_cast<std::uint16_t>(1u << grid[i]);
        if ((rows[r] | cols[c] | boxes[b]) & bit) {
            return false;
        }
        rows[r] |= bit;
        cols[c] |= bit;
        boxes[b] |= bit;
    }
    return true;
}

}  // namespace sudoku::logic
