#include "puzzles/logic/puzzle_library.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "puzzles/logic/library_catalog.h"

namespace sudoku::logic {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Set names are folder paths of plain names: no "..", no leading '/', nothing that could
// leave the resources folder.
bool IsSafeSetName(std::string_view set) {
    if (set.empty() || set.front() == '/' || set.back() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= set.size()) {
        std::size_t end = set.find('/', start);
        if (end == std::string_view::npos) {
            end = set.size();
        }
        const std::string_view part = set.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (char ch : part) {
            const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                            (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.';
            if (!ok) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

// "board_17" -> 17.
std::optional<int> ParseBoardName(std::string_view name) {
    constexpr std::string_view prefix = "board_";
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix ||
        name.size() > prefix.size() + 7) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc{} || end != digits.data() + digits.size() || n < 0) {
        return std::nullopt;
    }
    return n;
}

// Reads the first line (at most 255 characters) and leaves the file just after it.
std::optional<std::string> ReadHeaderLine(std::FILE* f) {
    char buffer[256];
    if (!std::fgets(buffer, sizeof buffer, f)) {
        return std::nullopt;
    }
    std::string line(buffer);
    if (line.empty() || line.back() != '\n') {
        return std::nullopt;
    }
    line.pop_back();
    return line;
}

}  // namespace

PuzzleLibrary::PuzzleLibrary(std::string resourcesDir) : dir_(std::move(resourcesDir)) {}

std::optional<std::string> PuzzleLibrary::ReadLine(std::string_view set, int index,
                                                   LibrarySetHeader* headerOut) const {
    if (!IsSafeSetName(set)) {
        return std::nullopt;
    }
    const std::string file =
        dir_ + "/" + std::string(set) + "/" + std::string(LibraryFormat::kFileName);
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) {
        return std::nullopt;
    }
    const auto headerLine = ReadHeaderLine(f.get());
    if (!headerLine) {
        return std::nullopt;
    }
    const auto header = LibraryFormat::ParseHeader(*headerLine);
    if (!header || index < 0 || index >= header->count) {
        return std::nullopt;
    }
    const long offset =
        static_cast<long>(headerLine->size() + 1) + static_cast<long>(index) * header->lineLength;
    if (std::fseek(f.get(), offset, SEEK_SET) != 0) {
        return std::nullopt;
    }
    std::string line(static_cast<std::size_t>(header->lineLength), '\0');
    if (std::fread(line.data(), 1, line.size(), f.get()) != line.size() || line.back() != '\n') {
        return std::nullopt;
    }
    line.pop_back();
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    if (headerOut) {
        *headerOut = *header;
    }
    return line;
}

std::optional<LibraryRecord> PuzzleLibrary::Load(std::string_view path) const {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto index = ParseBoardName(path.substr(slash + 1));
    if (!index) {
        return std::nullopt;
    }
    LibrarySetHeader header;
    const auto line = ReadLine(path.substr(0, slash), *index, &header);
    if (!line) {
        return std::nullopt;
    }
    return LibraryFormat::ParseRecord(header, *line);
}

std::optional<LibrarySetHeader> PuzzleLibrary::Header(std::string_view set) const {
    if (!IsSafeSetName(set)) {
        return std::nullopt;
    }
    const std::string file =
        dir_ + "/" + std::string(set) + "/" + std::string(LibraryFormat::kFileName);
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) {
        return std::nullopt;
    }
    const auto line = ReadHeaderLine(f.get());
    return line ? LibraryFormat::ParseHeader(*line) : std::nullopt;
}

std::vector<std::string> PuzzleLibrary::Paths(std::string_view set) const {
    std::vector<std::string> paths;
    if (const auto header = Header(set)) {
        for (int i = 0; i < header->count; ++i) {
            paths.push_back(std::string(set) + "/board_" + std::to_string(i));
        }
    }
    return paths;
}

std::optional<std::vector<std::string>> PuzzleLibrary::Export(std::string_view prefix) const {
    while (!prefix.empty() && prefix.back() == '/') {
        prefix.remove_suffix(1);
    }
    std::vector<std::string> lines;
    // One record.
    const auto slash = prefix.rfind('/');
    if (slash != std::string_view::npos && ParseBoardName(prefix.substr(slash + 1))) {
        const auto index = ParseBoardName(prefix.substr(slash + 1));
        const auto line = ReadLine(prefix.substr(0, slash), *index, nullptr);
        if (!line) {
            return std::nullopt;
        }
        lines.push_back(*line);
        return lines;
    }
    bool matched = false;
    for (const auto& set : LibraryCatalog::Sets()) {
        const bool under = set.name == prefix || (set.name.size() > prefix.size() &&
                                                  set.name.substr(0, prefix.size()) == prefix &&
                                                  set.name[prefix.size()] == '/');
        if (!under) {
            continue;
        }
        const auto header = Header(set.name);
        if (!header) {
            return std::nullopt;
        }
        matched = true;
        for (int i = 0; i < header->count; ++i) {
            const auto line = ReadLine(set.name, i, nullptr);
            if (!line) {
                return std::nullopt;
            }
            lines.push_back(*line);
        }
    }
    if (!matched) {
        return std::nullopt;
    }
    return lines;
}

}  // namespace sudoku::logic
