// sudoku-puzzles: solve, grade, generate and export puzzles, and rebuild the library.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resource_locator.h"
#include "puzzles/logic/band_solver.h"
#include "puzzles/logic/generator.h"
#include "puzzles/logic/grader.h"
#include "puzzles/logic/grid.h"
#include "puzzles/logic/library_builder.h"
#include "puzzles/logic/library_version.h"
#include "puzzles/logic/puzzle_library.h"

namespace {

using namespace sudoku::logic;

constexpr std::string_view kUsage =
    "usage: sudoku-puzzles [--resources DIR] COMMAND [OPTIONS]\n"
    "  solve [--count] [FILE]   solution, none or multiple per puzzle line\n"
    "                           (--count: number of solutions, capped at 2)\n"
    "  grade [--library-version V] [FILE]\n"
    "                           level and hardest technique per puzzle line (V: grade with\n"
    "                           the techniques of library version V, 1 to the current one)\n"
    "  generate --difficulty easy|medium|hard|extreme --count N [--seed S] [--threads T]\n"
    "                           new puzzles as puzzle,solution,rating lines\n"
    "  export PATH              library records under PATH (e.g. 9x9/Hard)\n"
    "  build-library [--seed S] [--threads T]\n"
    "                           rebuild the whole library in the resources folder\n"
    "Puzzle lines: 81 characters, 1-9 givens, . or 0 empty; after a space, tab, comma, colon\n"
    "or # the rest of a line is ignored; empty lines and lines starting with # are skipped.\n"
    "FILE defaults to standard input.\n";

int Usage(std::string_view problem) {
    std::cerr << "sudoku-puzzles: " << problem << "\n" << kUsage;
    return 2;
}

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

struct Arguments {
    std::string command;
    std::vector<std::string> positional;
    bool count = false;
    std::optional<std::string> difficulty;
    std::optional<std::string> number;
    std::optional<std::string> seed;
    std::optional<std::string> threads;
    std::optional<std::string> libraryVersion;
    // The installed library beside the program, else the source tree's (rebuilds write there).
    std::string resources = platform::ResourceLocator::LocateForThisProgram()
                                .root.value_or(SUDOKU_RESOURCE_DIR)
                                .string();
};

// Calls handle(line) for every puzzle line of the input; lines are numbered from 1.
template <typename Handle>
bool ForEachPuzzleLine(const std::vector<std::string>& files, Handle handle) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (!files.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(files[0], ec)) {
            std::cerr << "sudoku-puzzles: " << files[0] << " is a directory, not a file\n";
            return false;
        }
        file.open(files[0], std::ios::binary);
        if (!file) {
            std::cerr << "sudoku-puzzles: cannot read " << files[0] << "\n";
            return false;
        }
        in = &file;
    }
    std::string line;
    long number = 0;
    while (std::getline(*in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        handle(line, number);
    }
    return true;
}

int Solve(const Arguments& args) {
    bool invalid = false;
    const bool read = ForEachPuzzleLine(args.positional, [&](const std::string& line, long number) {
        Grid puzzle;
        std::string reason;
        if (!ParseGrid(line, puzzle, &reason)) {
            std::cout << "invalid\n";
            std::cerr << "line " << number << ": " << reason << "\n";
            invalid = true;
            return;
        }
        Grid solution;
        const int count = BandSolver::CountSolutions(puzzle, 2, &solution);
        if (args.count) {
            std::cout << count << "\n";
        } else if (count == 0) {
            std::cout << "none\n";
        } else if (count == 1) {
            std::cout << FormatGrid(solution) << "\n";
        } else {
            std::cout << "multiple\n";
        }
    });
    return !read || invalid ? 1 : 0;
}

int GradeCommand(const Arguments& args) {
    int version = kLibraryVersion;
    if (args.libraryVersion && (!ParseNumber(*args.libraryVersion, version) ||
                                version < kFirstLibraryVersion || version > kLibraryVersion)) {
        return Usage("--library-version needs a number from " +
                     std::to_string(kFirstLibraryVersion) + " to " +
                     std::to_string(kLibraryVersion));
    }
    bool invalid = false;
    const bool read = ForEachPuzzleLine(args.positional, [&](const std::string& line, long number) {
        Grid puzzle;
        std::string reason;
        if (!ParseGrid(line, puzzle, &reason)) {
            std::cout << "invalid\n";
            std::cerr << "line " << number << ": " << reason << "\n";
            invalid = true;
            return;
        }
        const int count = BandSolver::CountSolutions(puzzle, 2);
        if (count != 1) {
            std::cout << (count == 0 ? "none" : "multiple") << "\n";
            return;
        }
        const GradeResult grade = Grader::Grade(puzzle, Difficulty::Extreme, version);
        if (!grade.solved) {
            std::cout << "Beyond\n";
        } else {
            std::cout << DifficultyName(grade.difficulty) << " " << TechniqueName(grade.hardest)
                      << "\n";
        }
    });
    return !read || invalid ? 1 : 0;
}

std::string DottedLine(const GeneratedPuzzle& p) {
    return FormatGrid(p.puzzle) + "," + FormatGrid(p.solution) + "," +
           std::string(DifficultyName(p.difficulty));
}

int Generate(const Arguments& args) {
    if (!args.difficulty || !args.number) {
        return Usage("generate needs --difficulty and --count");
    }
    const auto level = ParseDifficulty(*args.difficulty);
    int count = 0, threads = 1;
    std::uint64_t seed = 1;
    if (!level) {
        return Usage("unknown difficulty '" + *args.difficulty + "'");
    }
    if (!ParseNumber(*args.number, count) || count < 0) {
        return Usage("--count needs a whole number");
    }
    if (args.seed && !ParseNumber(*args.seed, seed)) {
        return Usage("--seed needs a whole number");
    }
    if (args.threads && (!ParseNumber(*args.threads, threads) || threads < 0)) {
        return Usage("--threads needs a whole number");
    }
    for (const auto& p : Generator::GenerateMany(*level, count, seed, threads)) {
        std::cout << DottedLine(p) << "\n";
    }
    return 0;
}

int Export(const Arguments& args) {
    const PuzzleLibrary library(args.resources);
    const auto lines = library.Export(args.positional[0]);
    if (!lines) {
        std::cerr << "sudoku-puzzles: no library records under '" << args.positional[0] << "' in "
                  << args.resources << "\n";
        return 1;
    }
    for (const auto& line : *lines) {
        std::cout << line << "\n";
    }
    return 0;
}

int BuildLibrary(const Arguments& args) {
    std::uint64_t seed = LibraryBuilder::kDefaultSeed;
    int threads = 0;
    if (args.seed && !ParseNumber(*args.seed, seed)) {
        return Usage("--seed needs a whole number");
    }
    if (args.threads && (!ParseNumber(*args.threads, threads) || threads < 0)) {
        return Usage("--threads needs a whole number");
    }
    std::string error;
    const bool ok = LibraryBuilder::Build(args.resources, seed, threads, &error,
                                          [](std::string_view line) { std::cerr << line << "\n"; });
    if (!ok) {
        std::cerr << "sudoku-puzzles: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    std::vector<std::string_view> raw(argv + 1, argv + argc);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::string_view a = raw[i];
        auto value = [&](std::optional<std::string>& slot) {
            if (i + 1 >= raw.size()) {
                return false;
            }
            slot = std::string(raw[++i]);
            return true;
        };
        if (a == "--resources") {
            std::optional<std::string> dir;
            if (!value(dir)) {
                return Usage("--resources needs a folder");
            }
            args.resources = *dir;
        } else if (a == "--count" && args.command == "solve") {
            args.count = true;
        } else if (a == "--count" && args.command == "generate") {
            if (!value(args.number)) {
                return Usage("--count needs a number");
            }
        } else if (a == "--difficulty" && args.command == "generate") {
            if (!value(args.difficulty)) {
                return Usage("--difficulty needs a level");
            }
        } else if (a == "--seed" &&
                   (args.command == "generate" || args.command == "build-library")) {
            if (!value(args.seed)) {
                return Usage("--seed needs a number");
            }
        } else if (a == "--threads" &&
                   (args.command == "generate" || args.command == "build-library")) {
            if (!value(args.threads)) {
                return Usage("--threads needs a number");
            }
        } else if (a == "--library-version" && args.command == "grade") {
            if (!value(args.libraryVersion)) {
                return Usage("--library-version needs a number");
            }
        } else if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage("unknown option '" + std::string(a) + "'");
        } else if (args.command.empty()) {
            args.command = std::string(a);
        } else {
            args.positional.emplace_back(a);
        }
    }
    const auto positional = args.positional.size();
    if (args.command == "solve" && positional <= 1) {
        return Solve(args);
    }
    if (args.command == "grade" && positional <= 1) {
        return GradeCommand(args);
    }
    if (args.command == "generate" && positional == 0) {
        return Generate(args);
    }
    if (args.command == "export" && positional == 1) {
        return Export(args);
    }
    if (args.command == "build-library" && positional == 0) {
        return BuildLibrary(args);
    }
    if (args.command.empty()) {
        return Usage("no command given");
    }
    return Usage("bad arguments for '" + args.command + "'");
}
