#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "floor_check.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += "  " + line + "\n";
    return out;
}

// The game's own tree against its own table.
class FloorsOfTheTree : public ::testing::Test {
protected:
    void SetUp() override { check.Scan(SUDOKU_SOURCE_DIR); }
    FloorCheck check{ReadFile(fs::path(SUDOKU_SOURCE_DIR) / "floors.txt")};
};

TEST_F(FloorsOfTheTree, TheTableIsWellFormed) {
    EXPECT_TRUE(check.TableProblems().empty()) << Lines(check.TableProblems());
}

TEST_F(FloorsOfTheTree, EveryIncludeIsAllowedByTheTable) {
    EXPECT_TRUE(check.Breaks().empty()) << "forbidden includes:\n" << Lines(check.Breaks());
}

TEST_F(FloorsOfTheTree, ListedBackEdgesAreStillNeeded) {
    EXPECT_TRUE(check.StaleBackEdges().empty()) << "remove these lines from floors.txt:\n"
                                                << Lines(check.StaleBackEdges());
}

TEST_F(FloorsOfTheTree, NoFoldersIncludeEachOtherRoundALoop) {
    EXPECT_TRUE(check.Cycles().empty()) << Lines(check.Cycles());
}

// Small trees that break the table on purpose.
class FloorsOfASmallTree : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("sudoku-floors-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Write("low/low.h", "#pragma once\n");
        Write("mid/mid.h", "#pragma once\n#include \"low/low.h\"\n#include <vector>\n");
        Write("side/side.h", "#pragma once\n");
        Write("high/high.h", "#pragma once\n#include \"mid/mid.h\"\n");
        Write("tests/anything.cpp", "#include \"high/high.h\"\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    FloorCheck Scanned(const std::string& extraTable = "") {
        FloorCheck check("low 1\nmid 2 side\nside 2\nhigh 3\n" + extraTable);
        check.Scan(root);
        return check;
    }

    fs::path root;
};

TEST_F(FloorsOfASmallTree, IncludesDownwardAndDeclaredSideways) {
    Write("mid/mid.cpp", "#include \"mid/mid.h\"\n#include \"side/side.h\"\n");
    auto check = Scanned();
    EXPECT_TRUE(check.TableProblems().empty()) << Lines(check.TableProblems());
    EXPECT_TRUE(check.Breaks().empty()) << Lines(check.Breaks());
    EXPECT_TRUE(check.Cycles().empty());
}

TEST_F(FloorsOfASmallTree, NamesTheFileLineAndIncludeOfEachForbiddenEdge) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"low/up.cpp", "// goes up\n#include \"high/high.h\"\n",
         "low/up.cpp:2 includes \"high/high.h\": low (floor 1) may not use high (floor 3)"},
        {"side/across.cpp", "#include \"mid/mid.h\"\n",
         "side/across.cpp:1 includes \"mid/mid.h\": side (floor 2) may not use mid (floor 2); a "
         "folder on "
         "the same floor is used only when the table names it"},
        {"nowhere/stray.cpp", "#include \"low/low.h\"\n",
         "nowhere/stray.cpp: its folder has no floor in the floor table"},
        {"mid/tests.cpp", "#include \"tests/anything.cpp\"\n",
         "mid/tests.cpp:1 includes \"tests/anything.cpp\": that header is in no folder of the "
         "floor table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        auto check = Scanned();
        EXPECT_EQ(check.Breaks(), std::vector<std::string>{c.expected});
        fs::remove(root / c.file);
    }
}

TEST_F(FloorsOfASmallTree, AListedBackEdgeIsToleratedButALoopOutsideTheListIsNot) {
    Write("low/up.cpp", "#include \"mid/mid.h\"\n");
    auto listed = Scanned("back-edge low mid\n");
    EXPECT_TRUE(listed.Breaks().empty()) << Lines(listed.Breaks());
    EXPECT_TRUE(listed.Cycles().empty());
    EXPECT_TRUE(listed.StaleBackEdges().empty());

    auto unlisted = Scanned();
    EXPECT_EQ(unlisted.Breaks().size(), 1u);
    EXPECT_EQ(unlisted.Cycles(), std::vector<std::string>{"low mid"});
}

TEST_F(FloorsOfASmallTree, AListedBackEdgeNoLongerIncludedIsStale) {
    auto check = Scanned("back-edge low high\n");
    EXPECT_EQ(check.StaleBackEdges(), std::vector<std::string>{"low -> high"});
}

TEST_F(FloorsOfASmallTree, ATableThatContradictsItselfIsReported) {
    struct Case {
        const char* extra;
        const char* expected;
    };
    const Case cases[] = {
        {"side 2 mid\n", "side listed twice"},
        {"back-edge high low\n", "back-edge high -> low is allowed anyway"},
        {"back-edge low gone\n", "back-edge low -> gone names a folder with no floor"},
        {"extra 2 mid high\n", "extra names high, which is not on its floor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        FloorCheck check("low 1\nmid 2 side\nside 2\nhigh 3\n" + std::string(c.extra));
        ASSERT_FALSE(check.TableProblems().empty());
        EXPECT_NE(Lines(check.TableProblems()).find(c.expected), std::string::npos)
            << Lines(check.TableProblems());
    }
    FloorCheck loop("a 1 b\nb 1 a\n");
    EXPECT_EQ(loop.TableProblems(),
              std::vector<std::string>{"same-floor folders use each other: a b"});
}

}  // namespace
