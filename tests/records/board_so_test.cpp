#include <string>

#include "platform/log.h"
#include "records/board_so.h"
#include "support/fresh_state.h"

using platform::Log;
using platform::LogLevel;

namespace {

// A 2 x 2 record: enough to see every field in the JSON.
BoardSO SmallBoard() {
    BoardSO b;
    b.isSudokuX = true;
    b.isSquiggly = false;
    b.isOverlapping = true;
    b.isTwoDoku = false;
    b.numberOfDiffValues = 2;
    b.numberOfActiveBlocks = 1;
    b.width = 2;
    b.height = 2;
    b.boxWidth = 2;
    b.boxHeight = 2;
    b.listOfFields = {
        {1, 1, FieldState::InitialySolved, SquigglyState::Squiggly1},
        {0, 2, FieldState::NotSolved, SquigglyState::Squiggly2},
        {0, 2, FieldState::NotSolved, SquigglyState::NotUsed},
        {0, 0, FieldState::NotUsed, SquigglyState::Squiggly9},
    };
    return b;
}

constexpr const char* kSmallBoardJson =
    R"({"isSudokuX":true,"isSquiggly":false,"isOverlapping":true,"isTwoDoku":false,)"
    R"("numberOfDiffValues":2,"numberOfActiveBlocks":1,"width":2,"height":2,"boxWidth":2,)"
    R"("boxHeight":2,"listOfFields":[)"
    R"({"initialValue":1,"solvedValue":1,"fieldState":1,"squigglyState":1},)"
    R"({"initialValue":0,"solvedValue":2,"fieldState":0,"squigglyState":2},)"
    R"({"initialValue":0,"solvedValue":2,"fieldState":0,"squigglyState":0},)"
    R"({"initialValue":0,"solvedValue":0,"fieldState":4,"squigglyState":9}]})";

using BoardSOTest = FreshState;

}  // namespace

TEST_F(BoardSOTest, CopyIsEqualAndIndependentOfTheSource) {
    const BoardSO source = SmallBoard();
    BoardSO copy;
    copy.listOfFields = {{7, 7, FieldState::SolvedButWrong, SquigglyState::Squiggly3}};
    copy.CopyValues(source);
    EXPECT_EQ(copy, source);

    copy.listOfFields[1].initialValue = 2;
    copy.listOfFields[1].fieldState = FieldState::SolvedCorrectly;
    copy.listOfFields.pop_back();
    copy.isSudokuX = false;
    copy.width = 9;
    EXPECT_EQ(source, SmallBoard());
}

TEST_F(BoardSOTest, CopyOfItselfKeepsTheRecord) {
    BoardSO b = SmallBoard();
    b.CopyValues(b);
    EXPECT_EQ(b, SmallBoard());
}

TEST_F(BoardSOTest, JsonIsCompactWithMembersInFieldOrder) {
    EXPECT_EQ(SmallBoard().GetJson(), kSmallBoardJson);
}

TEST_F(BoardSOTest, PrintJSonWritesTheJsonToTheDebugLog) {
    SmallBoard().PrintJSon();
    EXPECT_TRUE(Log::Contains(kSmallBoardJson, LogLevel::Debug));
}

TEST_F(BoardSOTest, JsonRoundTripGivesTheSameRecordAndText) {
    BoardSO read;
    ASSERT_TRUE(read.LoadFromJson(kSmallBoardJson));
    EXPECT_EQ(read, SmallBoard());
    EXPECT_EQ(read.GetJson(), kSmallBoardJson);
}

TEST_F(BoardSOTest, MissingMembersKeepTheirValues) {
    BoardSO b = SmallBoard();
    ASSERT_TRUE(b.LoadFromJson(R"({"isSudokuX":false,"numberOfActiveBlocks":4})"));
    BoardSO expected = SmallBoard();
    expected.isSudokuX = false;
    expected.numberOfActiveBlocks = 4;
    EXPECT_EQ(b, expected);
}

TEST_F(BoardSOTest, BadJsonLeavesTheRecordWholeAndLogsAnError) {
    const char* cases[] = {
        "",
        "{\"width\":",
        "[1,2]",
        R"({"isSudokuX":1})",
        R"({"width":"2"})",
        R"({"width":3})",  // 3 x 2 board with 4 cells
        R"({"width":4294967296,"height":0,"listOfFields":[]})",
        R"({"listOfFields":{}})",
        R"({"listOfFields":[1,2,3,4]})",
        R"({"width":1,"height":1,"listOfFields":[{"fieldState":5}]})",
        R"({"width":1,"height":1,"listOfFields":[{"squigglyState":-1}]})",
        R"({"width":1,"height":1,"listOfFields":[{"initialValue":1.5}]})",
        R"({"width":-1,"height":-1,"listOfFields":[{}]})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        Log::Clear();
        BoardSO b = SmallBoard();
        EXPECT_FALSE(b.LoadFromJson(json));
        EXPECT_EQ(b, SmallBoard());
        EXPECT_TRUE(Log::Contains("board record", LogLevel::Error));
    }
}

TEST_F(BoardSOTest, CellMembersMissingFromTheTextStartAtTheirDefaults) {
    BoardSO b;
    ASSERT_TRUE(b.LoadFromJson(R"({"width":1,"height":1,"listOfFields":[{"solvedValue":5}]})"));
    ASSERT_EQ(b.listOfFields.size(), 1u);
    EXPECT_EQ(b.listOfFields[0], (BoardField{0, 5, FieldState::NotSolved, SquigglyState::NotUsed}));
}
