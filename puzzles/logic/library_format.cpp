#include "puzzles/logic/library_format.h"

#include <charconv>
#include <vector>

namespace sudoku::logic {
namespace {

constexpr std::string_view kMagic = "#sudoku-library";

bool ParseInt(std::string_view text, int& out) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

std::string LibraryFormat::FormatHeader(const LibrarySetHeader& h) {
    return std::string(kMagic) + " kind=" + std::string(BoardKindName(h.kind)) +
           " size=" + std::to_string(h.size) + " box=" + std::to_string(h.boxWidth) + "x" +
           std::to_string(h.boxHeight) + " values=" + std::to_string(h.values) +
           " blocks=" + std::to_string(h.blocks) + " count=" + std::to_string(h.count) +
           " line=" + std::to_string(h.lineLength);
}

std::optional<LibrarySetHeader> LibraryFormat::ParseHeader(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const auto pieces = Split(line, ' ');
    if (pieces.size() != 8 || pieces[0] != kMagic) {
        return std::nullopt;
    }
    LibrarySetHeader h;
    bool ok = true;
    for (std::size_t i = 1; i < pieces.size() && ok; ++i) {
        const auto eq = pieces[i].find('=');
        if (eq == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = pieces[i].substr(0, eq), value = pieces[i].substr(eq + 1);
        if (key == "kind") {
            const auto kind = ParseBoardKind(value);
            ok = kind.has_value();
            h.kind = kind.value_or(BoardKind::Standard);
        } else if (key == "size") {
            ok = ParseInt(value, h.size);
        } else if (key == "box") {
            const auto x = value.find('x');
            ok = x != std::string_view::npos && ParseInt(value.substr(0, x), h.boxWidth) &&
                 ParseInt(value.substr(x + 1), h.boxHeight);
        } else if (key == "values") {
            ok = ParseInt(value, h.values);
        } else if (key == "blocks") {
            ok = ParseInt(value, h.blocks);
        } else if (key == "count") {
            ok = ParseInt(value, h.count);
        } else if (key == "line") {
            ok = ParseInt(value, h.lineLength);
        } else {
            ok = false;
        }
    }
    const bool sane = h.size >= 1 && h.size <= 32 && h.values >= 1 && h.values <= 9 &&
                      h.boxWidth >= 1 && h.boxHeight >= 1 && h.lineLength > 2 * h.size * h.size;
    if (!ok || !sane) {
        return std::nullopt;
    }
    return h;
}

std::string LibraryFormat::FormatRecord(const LibraryRecord& record) {
    std::string puzzle, solution, regions;
    for (const auto& cell : record.cells) {
        if (!cell.used) {
            puzzle += ' ';
            solution += '0';
        } else {
            puzzle += cell.given ? static_cast<char>('0' + cell.given) : '.';
            solution += static_cast<char>('0' + cell.solution);
        }
        regions += static_cast<char>('0' + cell.region);
    }
    std::string line = puzzle + "," + solution + "," + record.rating;
    if (record.kind == BoardKind::Jigsaw) {
        line += "," + regions;
    }
    return line;
}

std::optional<LibraryRecord> LibraryFormat::ParseRecord(const LibrarySetHeader& h,
                                                        std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) {
        line.remove_suffix(1);
    }
    const auto pieces = Split(line, ',');
    const bool jigsaw = h.kind == BoardKind::Jigsaw;
    const auto cells = static_cast<std::size_t>(h.size * h.size);
    if (pieces.size() != (jigsaw ? 4u : 3u) || pieces[0].size() != cells ||
        pieces[1].size() != cells || pieces[2].empty() || (jigsaw && pieces[3].size() != cells)) {
        return std::nullopt;
    }
    LibraryRecord r;
    r.kind = h.kind;
    r.width = r.height = h.size;
    r.boxWidth = h.boxWidth;
    r.boxHeight = h.boxHeight;
    r.values = h.values;
    r.blocks = h.blocks;
    r.sudokuX = h.kind == BoardKind::SudokuX;
    r.jigsaw = jigsaw;
    r.overlapping = h.kind == BoardKind::Overlapping;
    r.twoGrid = h.kind == BoardKind::TwoGrid;
    r.rating = std::string(pieces[2]);
    r.cells.resize(cells);
    for (std::size_t i = 0; i < cells; ++i) {
        const char p = pieces[0][i], s = pieces[1][i];
        LibraryCell& cell = r.cells[i];
        if (p == ' ') {
            if (s != '0') {
                return std::nullopt;
            }
            cell.used = false;
        } else {
            if (s < '1' || s > '0' + h.values) {
                return std::nullopt;
            }
            cell.solution = static_cast<std::uint8_t>(s - '0');
            if (p != '.') {
                if (p != s) {
                    return std::nullopt;
                }
                cell.given = cell.solution;
            }
        }
        if (jigsaw) {
            const char g = pieces[3][i];
            if (g < '1' || g > '0' + h.size) {
                return std::nullopt;
            }
            cell.region = static_cast<std::uint8_t>(g - '0');
        }
    }
    return r;
}

}  // namespace sudoku::logic
