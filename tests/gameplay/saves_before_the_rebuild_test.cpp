#include "gameplay_fixture.h"

#include <fstream>

#include "gameplay/saved_game_check.h"
#include "persistence/save_list_class.h"
#include "persistence/simple_save_class.h"
#include "platform/manual_clock.h"
#include "puzzles/logic/library_version.h"
#include "puzzles/logic/puzzle_library.h"

namespace gameplay_test {
namespace {

using platform::DateTime;
using sudoku::logic::kFirstLibraryVersion;
using sudoku::logic::kLibraryVersion;

// Stored keys of a game made before the Hard and Extreme sets were rebuilt, as the game on
// the first library left them: one "type<TAB>key<TAB>value" line per key.
void LoadStoredKeys(const std::string& file) {
    std::ifstream in(std::string(SUDOKU_TEST_DATA_DIR) + "/saves/" + file);
    ASSERT_TRUE(in) << file;
    std::string line;
    int keys = 0;
    while (std::getline(in, line)) {
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        ASSERT_NE(tab2, std::string::npos) << line.substr(0, 40);
        const std::string type = line.substr(0, tab1);
        const std::string key = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string value = line.substr(tab2 + 1);
        if (type == "int") {
            PlayerPrefs::SetInt(key, std::stoi(value));
        } else {
            ASSERT_EQ(type, "string") << key;
            PlayerPrefs::SetString(key, value);
        }
        ++keys;
    }
    ASSERT_GT(keys, 0);
}

// The givens of a record of the library as stored ("9x9-v1/Hard/board_17").
std::vector<int> StoredGivens(const std::string& path) {
    const sudoku::logic::PuzzleLibrary library(SUDOKU_RESOURCE_DIR);
    const auto record = library.Load(path);
    std::vector<int> givens;
    if (record) {
        for (const auto& cell : record->cells) {
            givens.push_back(cell.given);
        }
    }
    return givens;
}

class SavesBeforeTheRebuildTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // A Thursday, day 47: the daily puzzle comes from the Hard set.
        platform::Services::SetClock(
            std::make_unique<platform::ManualClock>(DateTime::FromCalendar(2023, 2, 16, 10)));
    }

    std::vector<int> GivensOnTheBoard() {
        std::vector<int> givens;
        for (const BoardField& field : board().testBoard.listOfFields) {
            givens.push_back(field.initialValue);
        }
        return givens;
    }

    // The board shows the last snapshot of the record under `key`: every entered digit, and
    // no cell the snapshot leaves empty holds one.
    void ExpectTheSavedCellsShown(std::string_view key, const SaveListClass& saved) {
        SCOPED_TRACE(std::string(key));
        const auto& cells = saved.allSavedStates.back().savedFields;
        ASSERT_EQ(cells.size(), board().fields.size());
        int entered = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string expected =
                cells[i].enteredNumber == 0 ? "" : std::to_string(cells[i].enteredNumber);
            EXPECT_EQ(board().fields[i]->GetShownText(), expected) << "cell " << i;
            if (cells[i].finished && board().testBoard.listOfFields[i].initialValue == 0) {
                ++entered;
            }
        }
        EXPECT_GT(entered, 0) << "the save holds the player's own digits";
        EXPECT_FALSE(platform::Log::Contains("does not match", platform::LogLevel::Error));
        EXPECT_FALSE(platform::Log::Contains("starts afresh", platform::LogLevel::Error));
    }

    // Enters the right digit in the first empty cell, which saves.
    void PlayOneMove() {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (Cell(r, c)->GetShownText().empty()) {
                    Select(r, c);
                    board().NumberEntered(Cell(r, c)->solvedValue - 1);
                    return;
                }
            }
        }
    }
};

struct OrdinarySave {
    const char* file;
    const char* difficulty;
    int number;
};

void PrintTo(const OrdinarySave& save, std::ostream* os) {
    *os << save.file;
}

class OrdinarySaveTest : public SavesBeforeTheRebuildTest,
                         public ::testing::WithParamInterface<OrdinarySave> {};

TEST_P(OrdinarySaveTest, ContinuesOnThePuzzleItWasMadeOnUntilANewGame) {
    const OrdinarySave& save = GetParam();
    LoadStoredKeys(save.file);
    const std::string dealt = LoadBoardManager::BoardPath(save.difficulty, save.number);
    const std::string firstSet =
        "9x9-v1/" + std::string(save.difficulty) + "/board_" + std::to_string(save.number);
    const std::vector<int> madeOn = StoredGivens(firstSet);
    ASSERT_EQ(madeOn.size(), 81u);
    ASSERT_NE(StoredGivens(dealt), madeOn) << "the rebuilt set has another puzzle there";
    const std::optional<SaveListClass> saved =
        SaveListClass::FromJson(PlayerPrefs::GetString(SimpleSaveClass::kSaveKey), {81, 9});
    ASSERT_TRUE(saved.has_value());

    BuildScene();  // a launch: the figures come back from the save
    EXPECT_EQ(Constants::selectedDifficulty, save.difficulty);
    EXPECT_TRUE(SavedGameCheck::CanContinue()) << SavedGameCheck::WhyNotContinuable().value_or("");
    screen_.loader->ContinueGame();
    EXPECT_TRUE(platform::Log::Contains(dealt, platform::LogLevel::Debug));
    EXPECT_EQ(LoadBoardManager::libraryVersion, kFirstLibraryVersion);
    EXPECT_EQ(GivensOnTheBoard(), madeOn);
    EXPECT_TRUE(settings_.isLevelContinue);
    ExpectTheSavedCellsShown(SimpleSaveClass::kSaveKey, *saved);
    EXPECT_EQ(Constants::currentScore, saved->allStatsSave.stats.currentScore);

    // Played on, the save now names its version, and the next launch continues it again.
    PlayOneMove();
    EXPECT_EQ(PlayerPrefs::GetInt(SimpleSaveClass::LibraryVersionKey(SimpleSaveClass::kSaveKey)),
              kFirstLibraryVersion);
    const std::vector<std::string> before = [&] {
        std::vector<std::string> shown;
        for (FieldController* cell : board().fields) {
            shown.push_back(cell->GetShownText());
        }
        return shown;
    }();
    scene_.reset();
    Constants::ResetToDefaults();
    LoadBoardManager::libraryVersion = kLibraryVersion;
    BuildScene();
    screen_.loader->ContinueGame();
    EXPECT_EQ(GivensOnTheBoard(), madeOn);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(board().fields[i]->GetShownText(), before[i]) << "cell " << i;
    }

    // A new game of the same difficulty and number is dealt from the rebuilt set.
    ScriptRandom({save.number, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    screen_.loader->NewGame(std::string_view(save.difficulty) == "Hard" ? 2 : 3);
    EXPECT_FALSE(
        PlayerPrefs::HasKey(SimpleSaveClass::LibraryVersionKey(SimpleSaveClass::kSaveKey)));
    screen_.loader->LoadNewBoard();
    EXPECT_EQ(LoadBoardManager::libraryVersion, kLibraryVersion);
    EXPECT_EQ(GivensOnTheBoard(), StoredGivens(dealt));
    PlayOneMove();
    EXPECT_EQ(PlayerPrefs::GetInt(SimpleSaveClass::LibraryVersionKey(SimpleSaveClass::kSaveKey)),
              kLibraryVersion);
}

INSTANTIATE_TEST_SUITE_P(
    MadeOnTheFirstLibrary, OrdinarySaveTest,
    ::testing::Values(OrdinarySave{"ordinary_hard_daily_hard.txt", "Hard", 17},
                      OrdinarySave{"ordinary_extreme_bonus_hard.txt", "Extreme", 905},
                      OrdinarySave{"ordinary_hard_843_daily_hard_replayed.txt", "Hard", 843}),
    [](const auto& info) {
        return std::string(info.param.difficulty) + std::to_string(info.param.number);
    });

struct DailySave {
    const char* file;
    int index;  // 47 the day's puzzle; 413 its bonus, the day's puzzle being solved
};

void PrintTo(const DailySave& save, std::ostream* os) {
    *os << save.file << " " << save.index;
}

class DailySaveTest : public SavesBeforeTheRebuildTest,
                      public ::testing::WithParamInterface<DailySave> {};

TEST_P(DailySaveTest, ContinuesOnThePuzzleItWasMadeOn) {
    const DailySave& save = GetParam();
    LoadStoredKeys(save.file);
    const std::string key = SimpleSaveClass::DailySaveKey(save.index);
    const std::optional<SaveListClass> saved =
        SaveListClass::FromJson(PlayerPrefs::GetString(key), {81, 9});
    ASSERT_TRUE(saved.has_value());
    const std::string dealt = LoadBoardManager::BoardPath("Hard", save.index);
    const std::vector<int> madeOn = StoredGivens("9x9-v1/Hard/board_" + std::to_string(save.index));
    ASSERT_NE(StoredGivens(dealt), madeOn);

    BuildScene();
    screen_.loader->DailySudoku();
    EXPECT_EQ(LoadBoardManager::dailyIndex, save.index);
    EXPECT_TRUE(platform::Log::Contains(dealt, platform::LogLevel::Debug));
    EXPECT_EQ(LoadBoardManager::libraryVersion, kFirstLibraryVersion);
    EXPECT_EQ(GivensOnTheBoard(), madeOn);
    ExpectTheSavedCellsShown(key, *saved);
    PlayOneMove();
    EXPECT_EQ(PlayerPrefs::GetInt(SimpleSaveClass::LibraryVersionKey(key)), kFirstLibraryVersion);
    // The ordinary game's save is left as it was.
    EXPECT_FALSE(
        PlayerPrefs::HasKey(SimpleSaveClass::LibraryVersionKey(SimpleSaveClass::kSaveKey)));

    // Restarted, the daily game begins anew on the rebuilt set.
    saves_->ResetDailySudoku();
    EXPECT_FALSE(PlayerPrefs::HasKey(SimpleSaveClass::LibraryVersionKey(key)));
    screen_.loader->DailySudoku();
    EXPECT_EQ(LoadBoardManager::libraryVersion, kLibraryVersion);
    EXPECT_EQ(GivensOnTheBoard(), StoredGivens(dealt));
}

INSTANTIATE_TEST_SUITE_P(MadeOnTheFirstLibrary, DailySaveTest,
                         ::testing::Values(DailySave{"ordinary_hard_daily_hard.txt", 47},
                                           DailySave{"ordinary_extreme_bonus_hard.txt", 413},
                                           DailySave{"ordinary_hard_843_daily_hard_replayed.txt",
                                                     47}),
                         [](const auto& info) {
                             return "Board" + std::to_string(info.param.index) + "_Save" +
                                    std::to_string(info.index);
                         });

// What a stored game says about its library version, bad stored numbers included.
TEST_F(SavesBeforeTheRebuildTest, TheSavedVersionComesWithTheRecord) {
    const std::string key = SimpleSaveClass::LibraryVersionKey(SimpleSaveClass::kSaveKey);
    EXPECT_EQ(SimpleSaveClass::SavedLibraryVersion(SimpleSaveClass::kSaveKey), kLibraryVersion)
        << "no saved game: a new one is dealt from the current sets";
    PlayerPrefs::SetInt(key, kFirstLibraryVersion);
    EXPECT_EQ(SimpleSaveClass::SavedLibraryVersion(SimpleSaveClass::kSaveKey), kLibraryVersion)
        << "a version left without its record names nothing";
    PlayerPrefs::DeleteKey(key);
    PlayerPrefs::SetString(SimpleSaveClass::kSaveKey, "{}");
    EXPECT_EQ(SimpleSaveClass::SavedLibraryVersion(SimpleSaveClass::kSaveKey),
              kFirstLibraryVersion);
    for (int version : {kFirstLibraryVersion, kLibraryVersion}) {
        PlayerPrefs::SetInt(key, version);
        EXPECT_EQ(SimpleSaveClass::SavedLibraryVersion(SimpleSaveClass::kSaveKey), version);
    }
    for (int bad : {0, -3, kLibraryVersion + 1}) {
        platform::Log::Clear();
        PlayerPrefs::SetInt(key, bad);
        EXPECT_EQ(SimpleSaveClass::SavedLibraryVersion(SimpleSaveClass::kSaveKey),
                  kFirstLibraryVersion);
        EXPECT_TRUE(platform::Log::Contains("does not know", platform::LogLevel::Error)) << bad;
    }
}

}  // namespace
}  // namespace gameplay_test
