#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_scene.h"
#include "persistence/save_list_class.h"
#include "persistence/simple_save_class.h"
#include "platform/log.h"
#include "platform/services.h"

namespace {

using platform::Log;
using platform::LogLevel;

SaveListClass StoredRecord(std::string_view key = SimpleSaveClass::kSaveKey) {
    std::string error;
    auto record = SaveListClass::FromJson(PlayerPrefs::GetString(key), {81, 9}, &error);
    EXPECT_TRUE(record) << error;
    return record ? *record : SaveListClass{};
}

struct Shown {
    std::vector<std::string> digits;
    std::vector<std::vector<int>> notes;
    bool operator==(const Shown&) const = default;
};

Shown WhatTheBoardShows(const BoardScene& game) {
    Shown shown;
    for (FieldController* field : game.manager->fields) {
        shown.digits.push_back(field->GetShownText());
        shown.notes.push_back(field->GetEnabledNotes());
    }
    return shown;
}

class BoardSave : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Services::ResetToDefaults();
        Log::Clear();
    }
    // A cell the player fills, and its value as shown in this game.
    static constexpr int kOpenRow = 0, kOpenColumn = 1;
    int ShownSolution(BoardScene& game, int row, int column) {
        return game.Cell(row, column)->solvedValue;
    }
};

TEST_F(BoardSave, OneEntryStoresTwoSnapshotsAndUndoEmptiesTheCell) {
    BoardScene game;
    game.Play(FixtureBoard());
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey));  // nothing before a move
    const int value = ShownSolution(game, kOpenRow, kOpenColumn);
    game.Enter(kOpenRow, kOpenColumn, value);
    ASSERT_EQ(game.Cell(kOpenRow, kOpenColumn)->enteredValue, value);
    SaveListClass stored = StoredRecord();
    ASSERT_EQ(stored.allSavedStates.size(), 2u);
    EXPECT_EQ(stored.allSavedStates[1].savedFields[kOpenColumn].enteredNumber, value);
    EXPECT_EQ(stored.allSavedStates[0].savedFields[kOpenColumn].enteredNumber, 0);

    game.Undo();
    EXPECT_EQ(game.Cell(kOpenRow, kOpenColumn)->enteredValue, 0);
    EXPECT_EQ(game.Cell(kOpenRow, kOpenColumn)->GetShownText(), "");
    EXPECT_EQ(StoredRecord().allSavedStates.size(), 1u);
    // The cell keeps its earned score: entering it again earns nothing more.
    EXPECT_TRUE(game.Cell(kOpenRow, kOpenColumn)->scoreAdded);
}

TEST_F(BoardSave, UndoStepsBackToTheLastValueChangeThenStopsAtTheStart) {
    BoardScene game;
    game.Play(FixtureBoard());
    game.Note(kOpenRow, kOpenColumn, 1);
    game.Note(kOpenRow, kOpenColumn, 2);
    game.Note(kOpenRow, kOpenColumn, 3);
    const int value = ShownSolution(game, kOpenRow, kOpenColumn);
    game.Enter(kOpenRow, kOpenColumn, value);
    FieldController* cell = game.Cell(kOpenRow, kOpenColumn);
    ASSERT_EQ(StoredRecord().allSavedStates.size(), 5u);
    ASSERT_TRUE(cell->GetEnabledNotes().empty());

    game.Undo();  // the number goes, the notes come back
    EXPECT_EQ(cell->enteredValue, 0);
    EXPECT_EQ(cell->GetEnabledNotes(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(StoredRecord().allSavedStates.size(), 4u);

    game.Undo();  // the three notes at once: back to the first snapshot
    EXPECT_TRUE(cell->GetEnabledNotes().empty());
    EXPECT_EQ(StoredRecord().allSavedStates.size(), 1u);
    const std::string atStart = PlayerPrefs::GetString(SimpleSaveClass::kSaveKey);

    game.Undo();  // nothing left to undo
    EXPECT_EQ(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey), atStart);
    EXPECT_EQ(game.saves->saveClass.saveListClass.Count(), 1);
}

TEST_F(BoardSave, AContinuedGameShowsWhatWasSaved) {
    Shown before;
    std::vector<int> pairing;
    {
        BoardScene game;
        game.settings.difficultySelected = DifficultySelected::Hard;
        game.Play(FixtureBoard());
        Constants::selectedDifficulty = "Hard";
        pairing = game.manager->pairingConversion;
        game.Enter(0, 1, ShownSolution(game, 0, 1));
        game.Enter(4, 4, ShownSolution(game, 4, 4) % 9 + 1);  // a wrong entry
        game.Note(8, 6, 2);
        game.Note(8, 6, 6);
        ASSERT_EQ(game.Cell(8, 6)->GetEnabledNotes(), (std::vector<int>{1, 5}));
        Constants::currentTime = 77;
        Constants::currentScore = 1234;
        Constants::mistakesAvailable = 2;
        game.saves->SaveFieldStates();  // leaving for the menu
        before = WhatTheBoardShows(game);
    }
    BoardScene restarted;  // a new launch: figures come back at scene start
    EXPECT_EQ(Constants::currentTime, 77);
    EXPECT_EQ(Constants::currentScore, 1234);
    EXPECT_EQ(Constants::mistakesAvailable, 2);
    EXPECT_EQ(Constants::selectedDifficulty, "Hard");
    restarted.Play(FixtureBoard(), false, true);
    EXPECT_EQ(restarted.manager->pairingConversion, pairing);
    EXPECT_EQ(WhatTheBoardShows(restarted), before);
    EXPECT_EQ(Constants::currentScore, 1234);
    EXPECT_EQ(Constants::mistakesAvailable, 2);
    EXPECT_FALSE(Log::Contains("Saved game", LogLevel::Error));
    EXPECT_FALSE(Log::Contains("Continued game", LogLevel::Error));
}

TEST_F(BoardSave, DailyAndOrdinaryGamesKeepSeparateRecords) {
    BoardScene game;
    game.Play(FixtureBoard());
    game.Enter(0, 1, ShownSolution(game, 0, 1));
    const std::string ordinary = PlayerPrefs::GetString(SimpleSaveClass::kSaveKey);

    LoadBoardManager::dailyIndex = 45 + 366;  // the bonus puzzle of day 45
    game.Play(FixtureBoard(), true);
    game.Enter(0, 2, ShownSolution(game, 0, 2));
    EXPECT_EQ(StoredRecord("allSavedStatesDaily411").allSavedStates.size(), 2u);
    EXPECT_EQ(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey), ordinary);
    game.saves->ResetDailySudoku();
    EXPECT_FALSE(PlayerPrefs::HasKey("allSavedStatesDaily411"));
    EXPECT_EQ(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey), ordinary);
}

// Stored values a continued game must not use: each starts a new record with an error in the
// log, and the first move replaces the bad value.
TEST_F(BoardSave, BadStoredRecordsStartANewRecord) {
    std::string eighty = "{\"allSavedStates\":[{\"savedFields\":[";
    for (int i = 0; i < 80; ++i) {
        eighty += std::string(i > 0 ? "," : "") + "{}";
    }
    eighty += "]}]," +
              SaveListClass{}.GetJson().substr(SaveListClass{}.GetJson().find("\"allStatsSave\""));
    struct Case {
        const char* name;
        std::string value;
    };
    const Case cases[] = {
        {"not JSON", "{\"allSavedStates\":[{\"savedFields\":["},
        {"80 cells for an 81-cell board", eighty},
        {"no snapshot", "{\"allSavedStates\":[]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        PlayerPrefs::SetString(SimpleSaveClass::kSaveKey, c.value);
        {
            BoardScene game;
            Constants::currentScore = 999;
            Constants::mistakesAvailable = 1;
            game.Play(FixtureBoard(), false, true);
            EXPECT_TRUE(Log::Contains("allSavedStates", LogLevel::Error));
            EXPECT_EQ(Constants::currentScore, 0);  // a new record resets the figures
            EXPECT_EQ(Constants::mistakesAvailable, 3);
            for (FieldController* field : game.manager->fields) {
                EXPECT_EQ(field->fieldFinished, field->initialySolved);
            }
            game.Enter(0, 1, ShownSolution(game, 0, 1));
            EXPECT_EQ(StoredRecord().allSavedStates.size(), 2u);
        }
        PlayerPrefs::DeleteKey(SimpleSaveClass::kSaveKey);
    }
}

TEST_F(BoardSave, ARecordOfAnotherPuzzleIsNotShown) {
    {
        BoardScene game;
        game.Play(FixtureBoard());
        game.Enter(0, 1, ShownSolution(game, 0, 1));
    }
    // Another puzzle with the same pattern of givens (the grid mirrored on its diagonal):
    // the saved givens contradict it.
    const BoardSO original = FixtureBoard();
    BoardSO other = original;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            other.listOfFields[c + r * 9] = original.listOfFields[r + c * 9];
        }
    }
    BoardScene restarted;
    restarted.Play(other, false, true);
    EXPECT_TRUE(Log::Contains("starts afresh", LogLevel::Error));
    for (FieldController* field : restarted.manager->fields) {
        EXPECT_EQ(field->fieldFinished, field->initialySolved);
    }
}

// A continued game whose stored relabelling is lost or damaged: the saved givens say how the
// digits were shown, so the game goes on showing digits that agree with its solution.
TEST_F(BoardSave, ALostRelabellingIsRebuiltFromTheSavedGivens) {
    const std::string damaged[] = {"", "AQEAAAA=", "not base64"};
    for (const std::string& value : damaged) {
        SCOPED_TRACE(value);
        Shown before;
        std::vector<int> pairing;
        {
            BoardScene game;
            game.Play(FixtureBoard());
            game.Enter(0, 1, ShownSolution(game, 0, 1));
            pairing = game.manager->pairingConversion;
            before = WhatTheBoardShows(game);
        }
        if (value.empty()) {
            PlayerPrefs::DeleteKey(SimpleSaveClass::kPairingKey);
        } else {
            PlayerPrefs::SetString(SimpleSaveClass::kPairingKey, value);
        }
        Log::Clear();
        BoardScene restarted;
        restarted.Play(FixtureBoard(), false, true);
        EXPECT_EQ(restarted.manager->pairingConversion, pairing);
        EXPECT_EQ(WhatTheBoardShows(restarted), before);
        EXPECT_TRUE(Log::Contains("rebuilt from the saved given cells", LogLevel::Error));
        for (FieldController* field : restarted.manager->fields) {
            if (field->fieldFinished && !field->initialySolved) {
                EXPECT_EQ(field->enteredValue, field->solvedValue);
            }
        }
    }
}

TEST_F(BoardSave, AWrongRelabellingIsReplacedByTheOneTheGivensShow) {
    std::vector<int> pairing;
    {
        BoardScene game;
        game.Play(FixtureBoard());
        game.Enter(0, 1, ShownSolution(game, 0, 1));
        pairing = game.manager->pairingConversion;
    }
    std::vector<int> swapped = pairing;
    std::swap(swapped[0], swapped[1]);  // still a permutation, but not the game's
    PlayerPrefs::SetIntArray(SimpleSaveClass::kPairingKey, swapped);
    BoardScene restarted;
    restarted.Play(FixtureBoard(), false, true);
    EXPECT_EQ(restarted.manager->pairingConversion, pairing);
    EXPECT_EQ(PlayerPrefs::GetIntArray(SimpleSaveClass::kPairingKey), pairing);
}

TEST_F(BoardSave, WithoutEnoughGivenDigitsALostRelabellingStartsThePuzzleAfresh) {
    const BoardSO board = FixtureBoard(false);  // digits 8 and 9 are never given
    {
        BoardScene game;
        game.Play(board);
        game.Enter(0, 1, ShownSolution(game, 0, 1));
    }
    PlayerPrefs::DeleteKey(SimpleSaveClass::kPairingKey);
    Log::Clear();
    BoardScene restarted;
    restarted.Play(board, false, true);
    EXPECT_TRUE(Log::Contains("do not pin it down", LogLevel::Error));
    EXPECT_FALSE(restarted.settings.isLevelContinue);
    for (FieldController* field : restarted.manager->fields) {
        EXPECT_EQ(field->fieldFinished, field->initialySolved);
    }
    // The fresh game's first move replaces the record that could not be shown.
    restarted.Enter(0, 1, ShownSolution(restarted, 0, 1));
    EXPECT_EQ(StoredRecord().allSavedStates.size(), 2u);
}

}  // namespace
