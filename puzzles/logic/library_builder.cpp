#include "puzzles/logic/library_builder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "puzzles/logic/board_geometry.h"
#include "puzzles/logic/fast_solver.h"
#include "puzzles/logic/general_solver.h"
#include "puzzles/logic/grader.h"
#include "puzzles/logic/library_format.h"
#include "puzzles/logic/puzzle_invariant.h"

namespace sudoku::logic {
namespace {

// Runs make(i) for i in [first, first + n) on `threads` threads; results in index order.
template <typename T, typename Make>
std::vector<T> ParallelMap(int first, int n, int threads, Make make) {
    std::vector<T> out(static_cast<std::size_t>(n));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < n; i = next++) {
            out[static_cast<std::size_t>(i)] = make(first + i);
        }
    };
    threads = std::max(1, std::min(threads, n));
    if (threads == 1) {
        work();
        return out;
    }
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back(work);
    }
    for (auto& th : pool) {
        th.join();
    }
    return out;
}

// Jigsaw regions: start from the boxes of a standard board and swap the regions of
// neighbouring cells at random, keeping a swap only when both regions stay in one piece.
bool Connected(const std::vector<std::uint8_t>& regions, int size, int region) {
    int start = -1, total = 0;
    for (int cell = 0; cell < size * size; ++cell) {
        if (regions[cell] == region) {
            start = start < 0 ? cell : start;
            ++total;
        }
    }
    if (start < 0) {
        return false;
    }
    std::vector<int> stack = {start};
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(size * size), 0);
    seen[start] = 1;
    int reached = 0;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++reached;
        const int r = cell / size, c = cell % size;
        const int next[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[0] >= size || n[1] < 0 || n[1] >= size) {
                continue;
            }
            const int other = n[1] + size * n[0];
            if (!seen[other] && regions[other] == region) {
                seen[other] = 1;
                stack.push_back(other);
            }
        }
    }
    return reached == total;
}

std::vector<std::uint8_t> RandomRegions(int size, Random& random) {
    const int bw = 3, bh = size / 3;
    const int cells = size * size;
    std::vector<std::uint8_t> regions(static_cast<std::size_t>(cells));
    for (int cell = 0; cell < cells; ++cell) {
        const int r = cell / size, c = cell % size;
        regions[cell] = static_cast<std::uint8_t>(1 + (r / bh) * (size / bw) + c / bw);
    }
    auto touches = [&](int cell, std::uint8_t region) {
        const int r = cell / size, c = cell % size;
        return (r > 0 && regions[cell - size] == region) ||
               (r + 1 < size && regions[cell + size] == region) ||
               (c > 0 && regions[cell - 1] == region) ||
               (c + 1 < size && regions[cell + 1] == region);
    };
    // Each successful swap trades a border cell of one region for a border cell of a
    // neighbouring one, so every region keeps its size.
    int swaps = 0;
    for (int step = 0; step < 400 * size && swaps < 6 * size; ++step) {
        const int a = static_cast<int>(random.Below(static_cast<std::uint32_t>(cells)));
        const int b = static_cast<int>(random.Below(static_cast<std::uint32_t>(cells)));
        const std::uint8_t ra = regions[a], rb = regions[b];
        if (ra == rb || !touches(a, rb) || !touches(b, ra)) {
            continue;
        }
        regions[a] = rb;
        regions[b] = ra;
        if (Connected(regions, size, ra) && Connected(regions, size, rb)) {
            ++swaps;
        } else {
            regions[a] = ra;
            regions[b] = rb;
        }
    }
    return regions;
}

BoardGeometry GeometryFor(const LibrarySetSpec& set, Random& random) {
    switch (set.kind) {
        case BoardKind::Standard:
            return BoardGeometry::Standard(set.boxWidth, set.boxHeight);
        case BoardKind::SudokuX:
            return BoardGeometry::SudokuX();
        case BoardKind::Jigsaw:
            return BoardGeometry::Jigsaw(set.boxWidth, RandomRegions(set.boxWidth, random));
        case BoardKind::TwoGrid:
            return BoardGeometry::TwoGrid();
        case BoardKind::Overlapping:
            break;
    }
    return BoardGeometry::Overlapping(set.boxWidth, set.boxHeight);
}

// A board of another kind: a random solution, then mirrored clue pairs removed in random
// order while naked and hidden singles still fill the board.
std::optional<LibraryRecord> OtherKindRecord(const LibrarySetSpec& set, std::uint64_t seed) {
    Random random(seed);
    const BoardGeometry g = GeometryFor(set, random);
    const Cells solution = GeneralSolver::RandomSolution(g, random);
    if (solution.empty()) {
        return std::nullopt;  // a region layout without any solution: next stream
    }
    Cells puzzle = solution;
    std::vector<int> order;
    for (int cell = 0; cell < g.CellCount(); ++cell) {
        if (g.Used(cell) && cell <= g.Mirror(cell)) {
            order.push_back(cell);
        }
    }
    random.Shuffle(order.begin(), order.end());
    for (int cell : order) {
        const int mirror = g.Mirror(cell);
        puzzle[cell] = 0;
        puzzle[mirror] = 0;
        if (!GeneralSolver::SolvesWithSingles(g, puzzle)) {
            puzzle[cell] = solution[cell];
            puzzle[mirror] = solution[mirror];
        }
    }
    LibraryRecord r;
    r.kind = g.Kind();
    r.width = r.height = g.Size();
    r.boxWidth = g.BoxWidth();
    r.boxHeight = g.BoxHeight();
    r.values = g.Values();
    r.blocks = g.Blocks();
    r.sudokuX = g.Kind() == BoardKind::SudokuX;
    r.jigsaw = g.Kind() == BoardKind::Jigsaw;
    r.overlapping = g.Kind() == BoardKind::Overlapping;
    r.twoGrid = g.Kind() == BoardKind::TwoGrid;
    r.rating = std::string(DifficultyName(set.level));
    r.cells.resize(static_cast<std::size_t>(g.CellCount()));
    for (int cell = 0; cell < g.CellCount(); ++cell) {
        auto& c = r.cells[cell];
        c.used = g.Used(cell);
        c.given = puzzle[cell];
        c.solution = solution[cell];
        c.region = static_cast<std::uint8_t>(g.Region(cell));
    }
    return r;
}

int Givens(const LibraryRecord& r) {
    int n = 0;
    for (const auto& c : r.cells) {
        n += c.given != 0 ? 1 : 0;
    }
    return n;
}

}  // namespace

LibraryRecord LibraryBuilder::StandardRecord(const Grid& puzzle, const Grid& solution,
                                             Difficulty level) {
    LibraryRecord r;
    r.kind = BoardKind::Standard;
    r.width = r.height = 9;
    r.boxWidth = r.boxHeight = 3;
    r.values = r.blocks = 9;
    r.rating = std::string(DifficultyName(level));
    r.cells.resize(81);
    for (int i = 0; i < 81; ++i) {
        r.cells[i].given = puzzle[i];
        r.cells[i].solution = solution[i];
    }
    return r;
}

std::vector<LibraryRecord> LibraryBuilder::BuildSet(const LibrarySetSpec& set, std::uint64_t seed,
                                                    int threads,
                                                    std::vector<std::uint64_t>& taken) {
    std::vector<LibraryRecord> records;
    int next = 0;
    const bool standard9 =
        set.kind == BoardKind::Standard && set.boxWidth == 3 && set.boxHeight == 3;
    while (static_cast<int>(records.size()) < set.count) {
        const int need = set.count - static_cast<int>(records.size());
        const int batch = standard9 ? need + need / 50 + 4 : need + 4;
        if (standard9) {
            auto puzzles = ParallelMap<GeneratedPuzzle>(next, batch, threads, [&](int i) {
                return Generator::Generate(set.level,
                                           Random::StreamSeed(seed, static_cast<std::uint64_t>(i)),
                                           set.firstVersion);
            });
            for (const auto& p : puzzles) {
                if (static_cast<int>(records.size()) == set.count) {
                    break;
                }
                // The generator's promise, checked again independently of the grader.
                if (FastSolver::CountSolutions(p.puzzle, 2) != 1 ||
                    Grader::Grade(p.puzzle, Difficulty::Extreme, set.firstVersion).difficulty !=
                        set.level) {
                    continue;
                }
                const std::uint64_t fingerprint = PuzzleInvariant::Compute(p.puzzle, p.solution);
                if (std::find(taken.begin(), taken.end(), fingerprint) != taken.end()) {
                    continue;
                }
                taken.push_back(fingerprint);
                records.push_back(StandardRecord(p.puzzle, p.solution, set.level));
            }
        } else {
            auto made = ParallelMap<std::optional<LibraryRecord>>(next, batch, threads, [&](int i) {
                return OtherKindRecord(set,
                                       Random::StreamSeed(seed, static_cast<std::uint64_t>(i)));
            });
            for (auto& r : made) {
                if (!r || static_cast<int>(records.size()) == set.count) {
                    continue;
                }
                const int givens = Givens(*r);
                const bool clash = std::any_of(records.begin(), records.end(),
                                               [&](const auto& o) { return Givens(o) == givens; });
                if (!clash) {
                    records.push_back(std::move(*r));
                }
            }
        }
        next += batch;
    }
    return records;
}

std::string LibraryBuilder::SetFile(const LibrarySetSpec& set,
                                    const std::vector<LibraryRecord>& records) {
    std::vector<std::string> lines;
    std::size_t width = 0;
    for (const auto& r : records) {
        lines.push_back(LibraryFormat::FormatRecord(r));
        width = std::max(width, lines.back().size());
    }
    // Every line padded to one width, so a record's offset is a product. A shorter rating
    // gets trailing spaces, which the reader drops with the rating's padding.
    LibrarySetHeader h;
    if (!records.empty()) {
        h.kind = records[0].kind;
        h.size = records[0].width;
        h.boxWidth = records[0].boxWidth;
        h.boxHeight = records[0].boxHeight;
        h.values = records[0].values;
        h.blocks = records[0].blocks;
    } else {
        h.kind = set.kind;
    }
    h.count = static_cast<int>(records.size());
    h.lineLength = static_cast<int>(width + 1);
    std::string text = LibraryFormat::FormatHeader(h) + "\n";
    for (auto& line : lines) {
        line.resize(width, ' ');
        text += line + "\n";
    }
    return text;
}

bool LibraryBuilder::Build(const std::string& dir, std::uint64_t seed, int threads,
                           std::string* error,
                           const std::function<void(std::string_view)>& progress) {
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    std::vector<std::uint64_t> taken;
    const auto& sets = LibraryCatalog::Sets();
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const auto& set = sets[s];
        const auto records = BuildSet(set, Random::StreamSeed(seed, 1000 + s), threads, taken);
        const std::filesystem::path folder = std::filesystem::path(dir) / std::string(set.name);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const auto file = folder / std::string(LibraryFormat::kFileName);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const std::string text = SetFile(set, records);
        out << text;
        out.close();
        if (!out) {
            if (error) {
                *error = "cannot write " + file.string();
            }
            return false;
        }
        if (progress) {
            progress(std::string(set.name) + ": " + std::to_string(records.size()) + " records");
        }
    }
    return true;
}

}  // namespace sudoku::logic
