#include <gtest/gtest.h>

#include <random>
#include <string>

#include "persistence/save_history.h"
#include "persistence/save_list_class.h"
#include "platform/log.h"

namespace {

SudokuFieldSaveState CellOf(int entered, std::vector<int> notes = {},
                            FieldColorState color = FieldColorState::Normal,
                            FieldTextColorState text = FieldTextColorState::Normal,
                            bool score = false) {
    SudokuFieldSaveState cell;
    cell.enteredNumber = entered;
    cell.finished = entered != 0;
    cell.scoreAddedForThatField = score;
    cell.enabledNotes = std::move(notes);
    cell.fieldColorState = color;
    cell.fieldTextColorState = text;
    return cell;
}

SudokuSaveState SnapshotOf(std::vector<SudokuFieldSaveState> cells) {
    SudokuSaveState s;
    s.savedFields = std::move(cells);
    return s;
}

// A varied record: every field of every record differs from its default somewhere.
SaveListClass VariedRecord() {
    SaveListClass record;
    record.allSavedStates.push_back(SnapshotOf(
        {CellOf(0), CellOf(4, {}, FieldColorState::Normal, FieldTextColorState::InitiallySolved)}));
    record.allSavedStates.push_back(
        SnapshotOf({CellOf(0, {0, 3, 8}, FieldColorState::Selected),
                    CellOf(4, {}, FieldColorState::SameNumber, FieldTextColorState::Error, true)}));
    record.allSavedStates.push_back(SnapshotOf(
        {CellOf(9, {}, FieldColorState::PartlySelected, FieldTextColorState::Selected, true),
         CellOf(4, {}, FieldColorState::CellCheckIncorrect, FieldTextColorState::BoosterSolved)}));
    StatsFieldSaveState& s = record.allStatsSave.stats;
    s.gameTime = 125;
    s.gameTime_daily = 7;
    s.currentScore = 3410;
    s.currentScore_daily = 55;
    s.mistakesMade = 2;
    s.mistakesMade_daily = 1;
    s.hintsLeft = 0;
    s.solutionsLeft = 0;
    s.difficulty = "Hard";
    s.usedUndo = true;
    s.usedEraser = true;
    return record;
}

// The figures member as the game writes it.
const std::string kFigures =
    ",\"allStatsSave\":{\"stats\":{\"gameTime\":0,\"gameTime_daily\":0,\"currentScore\":0,"
    "\"currentScore_daily\":0,\"mistakesMade\":0,\"mistakesMade_daily\":0,\"hintsLeft\":0,"
    "\"solutionsLeft\":0,\"difficulty\":\"\",\"usedUndo\":false,\"usedEraser\":false}}";

// `json` with the game's figures added before its last closing brace.
std::string WithFigures(std::string json) {
    return json.insert(json.rfind('}'), kFigures);
}

}  // namespace

TEST(SaveRecords, StoredFormIsCompactWithMembersInFieldOrder) {
    SaveListClass record;
    record.allSavedStates.push_back(
        SnapshotOf({CellOf(0, {1, 4}), CellOf(7, {}, FieldColorState::Selected,
                                              FieldTextColorState::Selected, true)}));
    record.allStatsSave.stats.difficulty = "Easy";
    record.allStatsSave.stats.mistakesMade = 3;
    EXPECT_EQ(record.GetJson(),
              "{\"allSavedStates\":[{\"savedFields\":["
              "{\"enteredNumber\":0,\"finished\":false,\"scoreAddedForThatField\":false,"
              "\"enabledNotes\":[1,4],\"fieldColorState\":0,\"fieldTextColorState\":0},"
              "{\"enteredNumber\":7,\"finished\":true,\"scoreAddedForThatField\":true,"
              "\"enabledNotes\":[],\"fieldColorState\":1,\"fieldTextColorState\":3}]}],"
              "\"allStatsSave\":{\"stats\":{\"gameTime\":0,\"gameTime_daily\":0,"
              "\"currentScore\":0,\"currentScore_daily\":0,\"mistakesMade\":3,"
              "\"mistakesMade_daily\":0,\"hintsLeft\":0,\"solutionsLeft\":0,"
              "\"difficulty\":\"Easy\",\"usedUndo\":false,\"usedEraser\":false}}}");
}

TEST(SaveRecords, SaveLoadSaveGivesTheSameText) {
    const SaveListClass record = VariedRecord();
    const std::string text = record.GetJson();
    std::string error;
    std::optional<SaveListClass> back = SaveListClass::FromJson(text, {2, 9}, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, record);
    EXPECT_EQ(back->GetJson(), text);

    std::optional<SaveHistory> history = SaveHistory::Read(text, {2, 9}, &error);
    ASSERT_TRUE(history) << error;
    EXPECT_EQ(history->text(), text);
    EXPECT_EQ(history->Count(), 3);
    EXPECT_EQ(history->Snapshot(1), record.allSavedStates[1]);
    EXPECT_EQ(history->Stats(), record.allStatsSave);
    EXPECT_EQ(SaveHistory::FromRecord(record).text(), text);
}

// The history's text is changed only at its end; whatever the order of saves, undos and
// figure changes, it must stay exactly the text a full write of the record gives.
TEST(SaveRecords, EndOnlyUpdatesMatchAFullWrite) {
    std::mt19937 random(12345);
    SaveHistory history;
    std::string written = history.text();
    history.MarkWritten();
    for (int step = 0; step < 400; ++step) {
        const int action = static_cast<int>(random() % 10);
        if (action < 6) {
            std::vector<SudokuFieldSaveState> cells;
            for (int c = 0; c < 9; ++c) {
                const int entered = static_cast<int>(random() % 10);
                std::vector<int> notes;
                if (entered == 0) {
                    for (int n = 0; n < 9; ++n) {
                        if (random() % 3 == 0) {
                            notes.push_back(n);
                        }
                    }
                }
                cells.push_back(CellOf(entered, notes, static_cast<FieldColorState>(random() % 6),
                                       static_cast<FieldTextColorState>(random() % 5),
                                       random() % 2 == 0));
            }
            ASSERT_TRUE(history.Append(SnapshotOf(cells)));
        } else if (action < 9) {
            history.RemoveLast();
        } else {
            StatisticSaveState stats;
            stats.stats.currentScore = static_cast<int>(random() % 5000);
            stats.stats.difficulty = "Medium";
            history.SetStats(stats);
        }
        ASSERT_EQ(history.text(), history.ToRecord().GetJson()) << "after step " << step;
        // What it reports as unchanged since the last write is unchanged.
        const std::size_t kept = history.UnchangedPrefix();
        ASSERT_LE(kept, written.size());
        ASSERT_EQ(history.text().compare(0, kept, written, 0, kept), 0) << "after step " << step;
        if (random() % 2 == 0) {
            history.MarkWritten();
            written = history.text();
        }
    }
    if (history.Count() > 0) {
        std::optional<SaveHistory> reread = SaveHistory::Read(history.text(), {9, 9});
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->ToRecord(), history.ToRecord());
    }
}

TEST(SaveRecords, AppendRefusesWhatTheStoredFormCannotHold) {
    SaveHistory history;
    ASSERT_TRUE(history.Append(SnapshotOf({CellOf(1), CellOf(0)})));
    const std::string before = history.text();
    platform::Log::Clear();
    EXPECT_FALSE(history.Append(SnapshotOf({CellOf(1)})));                     // another cell count
    EXPECT_FALSE(history.Append(SnapshotOf({CellOf(0, {3, 1}), CellOf(0)})));  // not ascending
    EXPECT_FALSE(history.Append(SnapshotOf({CellOf(0, {32}), CellOf(0)})));    // note too big
    EXPECT_FALSE(history.Append(SnapshotOf({CellOf(300), CellOf(0)})));
    EXPECT_EQ(history.text(), before);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_TRUE(platform::Log::Contains("not saved", platform::LogLevel::Error));
}

TEST(SaveRecords, ReadsOtherValidLayoutsOfTheSameForm) {
    platform::Log::Clear();
    struct Case {
        const char* name;
        const char* json;
        SaveListClass expected;
    };
    SaveListClass one;
    one.allSavedStates.push_back(SnapshotOf({CellOf(5, {}, FieldColorState::Selected)}));
    SaveListClass notes;
    notes.allSavedStates.push_back(SnapshotOf({CellOf(0, {1, 2, 6})}));
    SaveListClass withStats = one;
    withStats.allStatsSave.stats.gameTime = 42;
    withStats.allStatsSave.stats.difficulty = "Extreme";
    const Case cases[] = {
        {"whitespace and another member order",
         " {\n \"allStatsSave\" : {\"stats\":{\"difficulty\":\"Extreme\", \"gameTime\":42,"
         "\"usedEraser\":false,\"usedUndo\":false,\"mistakesMade_daily\":0,\"mistakesMade\":0,"
         "\"currentScore_daily\":0,\"currentScore\":0,\"gameTime_daily\":0}},\n"
         " \"allSavedStates\" : [ { \"savedFields\" : [ {\"fieldColorState\":1, "
         "\"finished\":true,\"enteredNumber\":5} ] } ] }",
         withStats},
        {"unknown members of every kind are skipped",
         "{\"version\":[1,{\"a\":null}],\"allSavedStates\":[{\"extra\":{\"x\":[1]},"
         "\"savedFields\":[{\"enteredNumber\":5,\"finished\":true,\"fieldColorState\":1,"
         "\"glow\":{\"r\":0.5}}]}]}",
         one},
        {"notes out of order and repeated are read as a set",
         "{\"allSavedStates\":[{\"savedFields\":[{\"enabledNotes\":[6,1,2,6]}]}]}", notes},
        {"a negative mistakes figure, as earlier builds wrote, reads as none left",
         " {\"allStatsSave\" : {\"stats\":{\"difficulty\":\"Extreme\", \"gameTime\":42,"
         "\"usedEraser\":false,\"usedUndo\":false,\"mistakesMade_daily\":-1,"
         "\"mistakesMade\":-1,\"currentScore_daily\":0,\"currentScore\":0,"
         "\"gameTime_daily\":0}},\"allSavedStates\" : [ { \"savedFields\" : [ "
         "{\"fieldColorState\":1,\"finished\":true,\"enteredNumber\":5} ] } ] }",
         withStats},
        {"members missing in a cell read as defaults",
         "{\"allSavedStates\":[{\"savedFields\":[{\"enteredNumber\":5,\"finished\":true,"
         "\"fieldColorState\":1}]}]}",
         one},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string given = c.json;
        const std::string json =
            given.find("allStatsSave") != std::string::npos ? given : WithFigures(given);
        std::optional<SaveListClass> read = SaveListClass::FromJson(json, {1, 9}, &error);
        ASSERT_TRUE(read) << c.name << ": " << error;
        EXPECT_EQ(*read, c.expected) << c.name;
    }
    EXPECT_TRUE(platform::Log::Contains("\"mistakesMade\" of -1 read as 0"));
}

TEST(SaveRecords, BadStoredRecordsAreRefusedWithAReason) {
    const std::string cell =
        "{\"enteredNumber\":0,\"finished\":false,\"scoreAddedForThatField\":false,"
        "\"enabledNotes\":[],\"fieldColorState\":0,\"fieldTextColorState\":0}";
    auto snapshot = [&](int cells) {
        std::string s = "{\"savedFields\":[";
        for (int i = 0; i < cells; ++i) {
            s += (i > 0 ? "," : "") + cell;
        }
        return s + "]}";
    };
    auto record = [](const std::string& states) {
        return "{\"allSavedStates\":[" + states + "]" + kFigures + "}";
    };
    auto oneCell = [&](const std::string& c) {
        return "{\"allSavedStates\":[{\"savedFields\":[" + c + "," + cell + "]}]" + kFigures + "}";
    };
    auto withStats = [&](const std::string& stats) {
        return "{\"allSavedStates\":[" + snapshot(2) + "],\"allStatsSave\":" + stats + "}";
    };
    struct Case {
        std::string name;
        std::string json;
    };
    const Case cases[] = {
        {"empty text", ""},
        {"not JSON", "hello"},
        {"cut off", record(snapshot(2)).substr(0, 60)},
        {"trailing text", record(snapshot(2)) + "x"},
        {"an array, not a record", "[" + snapshot(2) + "]"},
        {"a plain value", "42"},
        {"no allSavedStates", "{\"allStatsSave\":{\"stats\":{}}}"},
        {"allSavedStates empty", record("")},
        {"allSavedStates not an array", "{\"allSavedStates\":{}}"},
        {"a snapshot that is not an object", record("[]")},
        {"a snapshot without savedFields", record("{}")},
        {"savedFields not an array", record("{\"savedFields\":3}")},
        {"one cell short", record(snapshot(1))},
        {"one cell too many", record(snapshot(3))},
        {"a later snapshot one cell short", record(snapshot(2) + "," + snapshot(1))},
        {"entered number above the values", oneCell("{\"enteredNumber\":10,\"finished\":true}")},
        {"negative entered number", oneCell("{\"enteredNumber\":-1,\"finished\":true}")},
        {"entered number as text", oneCell("{\"enteredNumber\":\"5\",\"finished\":true}")},
        {"entered number with a fraction", oneCell("{\"enteredNumber\":5.5,\"finished\":true}")},
        {"finished without a number", oneCell("{\"enteredNumber\":0,\"finished\":true}")},
        {"a number not marked finished", oneCell("{\"enteredNumber\":3,\"finished\":false}")},
        {"finished as a number", oneCell("{\"enteredNumber\":3,\"finished\":1}")},
        {"note above the values", oneCell("{\"enabledNotes\":[9]}")},
        {"note as text", oneCell("{\"enabledNotes\":[\"1\"]}")},
        {"notes not an array", oneCell("{\"enabledNotes\":5}")},
        {"colour state out of range", oneCell("{\"fieldColorState\":6}")},
        {"text colour state out of range", oneCell("{\"fieldTextColorState\":5}")},
        {"a cell that is an array", record("{\"savedFields\":[[]," + cell + "]}")},
        {"mistakes out of range", withStats("{\"stats\":{\"mistakesMade\":7}}")},
        {"negative time", withStats("{\"stats\":{\"gameTime\":-5}}")},
        {"unknown difficulty", withStats("{\"stats\":{\"difficulty\":\"Brutal\"}}")},
        {"stats not an object", withStats("{\"stats\":[]}")},
        {"figures not an object", withStats("7")},
        {"figures missing", "{\"allSavedStates\":[" + snapshot(2) + "]}"},
        {"figures without hearts",
         withStats("{\"stats\":{\"gameTime\":0,\"gameTime_daily\":0,\"currentScore\":0,"
                   "\"currentScore_daily\":0,\"mistakesMade_daily\":0,\"difficulty\":\"\","
                   "\"usedUndo\":false,\"usedEraser\":false}}")},
    };
    ASSERT_TRUE(SaveListClass::FromJson(record(snapshot(2)), {2, 9}));  // the cases' base
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveListClass::FromJson(c.json, {2, 9}, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}
