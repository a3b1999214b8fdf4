#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "puzzles/logic/library_version.h"

namespace {

namespace fs = std::filesystem;

const std::string kTool = SUDOKU_TEST_BINARY_DIR "/tools/sudoku-puzzles";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the tool with `args` (shell words) and `input` on standard input.
ToolRun Tool(const std::string& args, const std::string& input = "") {
    const fs::path dir = fs::temp_directory_path() / ("sudoku_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string command = kTool + " " + args + " < " + (dir / "in").string() + " > " +
                                (dir / "out").string() + " 2> " + (dir / "err").string();
    const int raw = std::system(command.c_str());
    ToolRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir / "out"), Slurp(dir / "err")};
    fs::remove_all(dir);
    return run;
}

const std::string kUnique =
    ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
const std::string kUniqueSolution =
    "652483917978162435314975628825736149791824563436519872269348751547291386183657294";
const std::string kNone =
    "11...............................................................................";
const std::string kMultiple(81, '.');

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kTool)) << "sudoku-puzzles not built at " << kTool;
    }
};

TEST_F(ToolTest, SolveKeepsLinesAlignedAndFlagsMalformedOnes) {
    const std::string input = "# a comment\r\n" + kUnique + " trailing text\r\n\n" + kNone + "\n" +
                              kMultiple + "\n" + "12345\n" + kUnique.substr(0, 80) + "x\n";
    const ToolRun run = Tool("solve", input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kUniqueSolution + "\nnone\nmultiple\ninvalid\ninvalid\n");
    EXPECT_NE(run.err.find("line 6"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 7"), std::string::npos) << run.err;

    const ToolRun counted = Tool("solve --count", kUnique + "\n" + kNone + "\n" + kMultiple + "\n");
    EXPECT_EQ(counted.status, 0);
    EXPECT_EQ(counted.out, "1\n0\n2\n");
}

TEST_F(ToolTest, SolveReadsAFile) {
    const fs::path file =
        fs::temp_directory_path() / ("sudoku_cli_puzzles_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << kUnique << "\n";
    const ToolRun run = Tool("solve " + file.string());
    fs::remove(file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kUniqueSolution + "\n");
    EXPECT_EQ(Tool("solve /nonexistent/file").status, 1);
}

// Only a separator may end the 81 cells early; an 82nd cell makes the line too long.
TEST_F(ToolTest, ALineWithMoreThan81CellsIsRefusedWithItsNumber) {
    const std::string input = kUnique + ".\n" + kUnique + "0\n" + kUnique + "7\n" + kUnique +
                              "x\n" + kUnique + "\tcomment\n" + kUnique + ",sol\n" + kUnique +
                              ":7\n" + kUnique + "#note\n";
    const ToolRun run = Tool("solve", input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "invalid\ninvalid\ninvalid\ninvalid\n" + kUniqueSolution + "\n" +
                           kUniqueSolution + "\n" + kUniqueSolution + "\n" + kUniqueSolution +
                           "\n");
    for (const char* line : {"line 1: line is too long", "line 2: line is too long",
                             "line 3: line is too long", "line 4: unexpected character"}) {
        EXPECT_NE(run.err.find(line), std::string::npos) << line << " in " << run.err;
    }
}

TEST_F(ToolTest, ADirectoryIsNotReadAsAnEmptyFile) {
    const ToolRun run = Tool("solve " + fs::temp_directory_path().string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is a directory"), std::string::npos) << run.err;
    EXPECT_EQ(Tool("grade " + fs::temp_directory_path().string()).status, 1);
}

TEST_F(ToolTest, GradeNamesLevelAndTechnique) {
    const ToolRun run = Tool("grade", kUnique + "\n" + kMultiple + "\n" + kNone + "\nbad\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Easy Hidden single\nmultiple\nnone\ninvalid\n");
}

// A puzzle that needs a skyscraper once: Hard now, Extreme for the first library's grader.
TEST_F(ToolTest, GradeByAnEarlierLibraryVersion) {
    const std::string skyscraper =
        "..12.8.5.....9..6..49.5......8.146..1.......7..657.8......6.98..5..3.....8.7.95..\n";
    EXPECT_EQ(Tool("grade", skyscraper).out, "Hard Skyscraper\n");
    EXPECT_EQ(Tool("grade --library-version 2", skyscraper).out, "Hard Skyscraper\n");
    const ToolRun first = Tool("grade --library-version 1", skyscraper);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out.substr(0, 8), "Extreme ");
    for (const std::string& bad :
         {std::string("0"), std::to_string(sudoku::logic::kLibraryVersion + 1), std::string("x")}) {
        const ToolRun run = Tool("grade --library-version " + bad, skyscraper);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find("--library-version"), std::string::npos) << run.err;
    }
}

TEST_F(ToolTest, GenerateIsReproducibleAndInDottedForm) {
    const ToolRun a = Tool("generate --difficulty medium --count 3 --seed 7 --threads 2");
    const ToolRun b = Tool("generate --count 3 --seed 7 --difficulty Medium");
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    std::istringstream lines(a.out);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        ASSERT_EQ(line.size(), 81u + 1 + 81 + 1 + 6) << line;
        EXPECT_EQ(line.substr(164), "Medium");
        const ToolRun check = Tool("solve", line.substr(0, 81) + "\n");
        EXPECT_EQ(check.out, line.substr(82, 81) + "\n");
    }
    EXPECT_EQ(n, 3);
}

TEST_F(ToolTest, ExportPrintsLibraryRecords) {
    const ToolRun run = Tool("export 9x9/Extreme/board_0");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.size(), 81u + 1 + 81 + 1 + 7 + 1);
    EXPECT_EQ(Tool("export 9x9/Nothing").status, 1);
    EXPECT_EQ(Tool("--resources /nonexistent export 9x9/Easy").status, 1);
}

TEST_F(ToolTest, BadArgumentsGiveUsageAndStatusTwo) {
    for (const char* args :
         {"", "frobnicate", "solve --frob", "solve a b", "generate --count 3",
          "generate --difficulty easy", "generate --difficulty insane --count 3",
          "generate --difficulty easy --count many",
          "generate --difficulty easy --count 3 --seed -1", "export", "export a b",
          "build-library extra", "build-library --seed x", "grade --count", "--resources",
          "grade --library-version", "solve --library-version 1"}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << args;
    }
}

}  // namespace
