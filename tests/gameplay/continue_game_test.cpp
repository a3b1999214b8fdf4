#include "gameplay_fixture.h"
#include "persistence/save_list_class.h"
#include "persistence/simple_save_class.h"
#include "platform/manual_clock.h"

namespace gameplay_test {
namespace {

// What the player sees of a game, to compare before and after a restart.
struct Seen {
    std::vector<std::string> digits;
    std::vector<std::vector<int>> notes;
    std::vector<platform::Color> digitColours;  // a player's digit, a wrong one, a hint...
    int score = 0;
    int time = 0;
    int hearts = 0;
    bool operator==(const Seen&) const = default;
};

class ContinueTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        BoardLibrary::Register("9x9/Easy/board_4", Puzzle());
    }

    Seen Look() {
        Seen seen;
        for (FieldController* cell : board().fields) {
            seen.digits.push_back(cell->GetShownText());
            seen.notes.push_back(cell->GetEnabledNotes());
            // An empty cell's ink is not seen.
            seen.digitColours.push_back(
                cell->GetShownText().empty() ? platform::Color{} : cell->fieldText->text->color);
        }
        seen.score = Constants::currentScore;
        seen.time = Constants::currentTime;
        for (platform::GameObject* heart : hud().hearts) {
            seen.hearts += heart->activeSelf() ? 1 : 0;
        }
        return seen;
    }

    // Plays some moves of a relabelled game: right and wrong values, notes, a hint.
    Seen PlayAndLook(bool deselect = true) {
        // Board number 4, then a shuffled relabelling.
        ScriptRandom({4, 8, 0, 3, 0, 4, 1, 0, 1, 0});
        BuildScene();
        screen_.loader->NewGame(0);
        screen_.loader->LoadNewBoard();
        driver().Seconds(3.0f);
        auto shown = [this](int r, int c) { return Cell(r, c)->solvedValue; };
        Select(0, 0);
        board().NumberEntered(shown(0, 0) - 1);
        driver().Seconds(4.0f);
        Select(0, 2);
        board().NumberEntered(shown(0, 2) % 9);  // wrong
        board().notesEnabled = true;
        Select(0, 3);
        board().NumberEntered(0);
        board().NumberEntered(4);
        board().notesEnabled = false;
        Select(0, 6);
        boosters().Hint();
        driver().Seconds(0.6f);
        if (deselect) {
            // A restart selects nothing; the colours compared are those of an unselected board.
            board().selectedFieldPosition = -1;
            board().ResetColors();
        }
        return Look();
    }

    void Restart() {
        scene_.reset();
        Constants::ResetToDefaults();
        PlayerPrefs::ResetRegistrationList();
        platform::Log::Clear();
        BuildScene();  // the save layer brings the figures back at its start
        screen_.loader->ContinueGame();
    }
};

TEST_F(ContinueTest, AContinuedGameShowsTheSameDigitsNotesScoreTimeAndHearts) {
    const Seen before = PlayAndLook();
    ASSERT_EQ(before.hearts, 2);
    ASSERT_GT(before.score, 45);
    ASSERT_GE(before.time, 4);
    Restart();
    const Seen after = Look();
    EXPECT_EQ(after.digits, before.digits);
    EXPECT_EQ(after.notes, before.notes);
    EXPECT_EQ(after.score, before.score);
    EXPECT_EQ(after.time, before.time);
    EXPECT_EQ(after.hearts, before.hearts);
    driver().Seconds(3.0f);
    const Seen later = Look();
    EXPECT_EQ(later.digits, before.digits);
    EXPECT_EQ(later.notes, before.notes) << "a continued game keeps its notes";
    EXPECT_EQ(later.time, before.time + 3);
    // Once the board is shown, every digit has the colour it had: the player's own, a wrong
    // one, a hint and the givens.
    for (std::size_t i = 0; i < later.digitColours.size(); ++i) {
        const platform::Color a = before.digitColours[i];
        const platform::Color b = later.digitColours[i];
        EXPECT_EQ(a, b) << "cell " << i << " \"" << later.digits[i] << "\": " << a.r << "," << a.g
                        << "," << a.b << " before, " << b.r << "," << b.g << "," << b.b << " after";
    }
    EXPECT_EQ(later.time, before.time + 3);
}

TEST_F(ContinueTest, AMissingRelabellingIsRecoveredFromTheSavedGivens) {
    const Seen before = PlayAndLook();
    PlayerPrefs::DeleteKey(BoardManager::kPairingKey);
    Restart();
    EXPECT_EQ(Look().digits, before.digits);
    EXPECT_TRUE(settings_.isLevelContinue);
    EXPECT_EQ(PlayerPrefs::GetIntArray(BoardManager::kPairingKey), board().pairingConversion);
}

TEST_F(ContinueTest, ABrokenRelabellingNeverShowsDigitsAgainstTheSolution) {
    PlayAndLook();
    const std::vector<int> broken{1, 1, 2, 3, 4, 5, 6, 7, 8};
    PlayerPrefs::SetIntArray(BoardManager::kPairingKey, broken);
    Restart();
    for (FieldController* cell : board().fields) {
        if (cell->fieldFinished && cell->IsFieldGood()) {
            EXPECT_EQ(cell->GetShownText(), std::to_string(cell->solvedValue));
        }
    }
    std::vector<int> sorted = board().pairingConversion;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ContinueTest, ARelabellingThatCannotBeRecoveredStartsThePuzzleAfresh) {
    PlayAndLook();
    PlayerPrefs::DeleteKey(BoardManager::kPairingKey);
    PlayerPrefs::SetString("allSavedStates", "{not a record");
    Restart();
    EXPECT_FALSE(settings_.isLevelContinue);
    EXPECT_TRUE(platform::Log::Contains("starts afresh", platform::LogLevel::Error));
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (!GivenAt(r, c)) {
                EXPECT_EQ(Cell(r, c)->GetShownText(), "");
            }
        }
    }
    EXPECT_EQ(Constants::currentScore, 0);
    EXPECT_EQ(Constants::mistakesAvailable, 3);
}

// The stored record, read as the next start reads it.
std::optional<SaveListClass> StoredRecord(std::string_view key = SimpleSaveClass::kSaveKey) {
    return SaveListClass::FromJson(PlayerPrefs::GetString(std::string(key)), {81, 9});
}

// Between the last heart and the lost screen the board takes nothing more, the figure never
// goes below zero, and the saved game reads back (it did not: "mistakesMade":-1).
TEST_F(ContinueTest, ALostBoardTakesNoMoreEntriesAndItsSaveStillLoads) {
    for (bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily" : "ordinary");
        settings_.isDailySudoku = daily;
        LoadBoardManager::dailyIndex = daily ? 45 : 0;
        BuildScene();
        StartGame();
        int& left = daily ? Constants::mistakesAvailable_Daily : Constants::mistakesAvailable;
        const std::vector<std::pair<int, int>> empty = EmptyCells();
        for (int i = 0; i < 3; ++i) {
            const auto [r, c] = empty[static_cast<size_t>(i)];
            Enter(r, c, SolutionAt(r, c) % 9 + 1);
        }
        ASSERT_EQ(left, 0);
        const auto [r, c] = empty[3];
        Enter(r, c, SolutionAt(r, c) % 9 + 1);
        board().notesEnabled = true;
        Enter(r, c, 1);
        board().notesEnabled = false;
        boosters().Erase();
        boosters().Undo();
        boosters().Hint();
        EXPECT_EQ(left, 0);
        EXPECT_EQ(Cell(r, c)->GetShownText(), "");
        EXPECT_TRUE(Cell(r, c)->GetEnabledNotes().empty());
        driver().Seconds(0.1f);

        const std::string key =
            daily ? SimpleSaveClass::DailySaveKey(45) : std::string(SimpleSaveClass::kSaveKey);
        std::optional<SaveListClass> record = StoredRecord(key);
        ASSERT_TRUE(record.has_value()) << PlayerPrefs::GetString(key);
        EXPECT_EQ(daily ? record->allStatsSave.stats.mistakesMade_daily
                        : record->allStatsSave.stats.mistakesMade,
                  0);
        scene_.reset();
        PlayerPrefs::DeleteAll();
        Constants::ResetToDefaults();
    }
}

struct HeartsCase {
    bool daily;
    int wrong;  // wrong digits entered before the game is left
};

void PrintTo(const HeartsCase& c, std::ostream* os) {
    *os << (c.daily ? "daily" : "ordinary") << ", " << c.wrong << " wrong";
}

class HeartsOnContinueTest : public ContinueTest, public ::testing::WithParamInterface<HeartsCase> {
protected:
    void SetUp() override {
        ContinueTest::SetUp();
        platform::Services::SetClock(std::make_unique<platform::ManualClock>(
            platform::DateTime::FromCalendar(2026, 2, 14, 10)));  // day 45, a Saturday
        BoardLibrary::Register("9x9/Hard/board_45", Puzzle());
    }
};

// A game comes back with the hearts it was left with, its own and not a copy kept elsewhere;
// one left on its lost screen comes back to it rather than to a board that takes nothing.
TEST_P(HeartsOnContinueTest, AGameComesBackWithItsHeartsAndALostOneToItsLostScreen) {
    const HeartsCase& c = GetParam();
    ScriptRandom({4, 8, 0, 3, 0, 4, 1, 0, 1, 0});
    BuildScene();
    if (c.daily) {
        screen_.loader->DailySudoku();
    } else {
        screen_.loader->NewGame(0);
        screen_.loader->LoadNewBoard();
    }
    driver().Seconds(3.0f);
    int wrong = 0;
    for (FieldController* cell : board().fields) {
        if (wrong < c.wrong && !cell->fieldFinished) {
            Select(cell->xCoord, cell->yCoord);
            board().NumberEntered(cell->solvedValue % 9);
            ++wrong;
        }
    }
    int& left = c.daily ? Constants::mistakesAvailable_Daily : Constants::mistakesAvailable;
    ASSERT_EQ(left, 3 - c.wrong);

    // A fresh launch: no daily board is known until the daily is opened again.
    scene_.reset();
    Constants::ResetToDefaults();
    LoadBoardManager::dailyIndex = 0;
    PlayerPrefs::ResetRegistrationList();
    platform::Log::Clear();
    BuildScene();
    if (c.daily) {
        screen_.loader->DailySudoku();
    } else {
        screen_.loader->ContinueGame();
    }
    ASSERT_TRUE(c.daily ? PlayerPrefs::HasKey(SimpleSaveClass::DailySaveKey(45))
                        : settings_.isLevelContinue);
    EXPECT_EQ(left, 3 - c.wrong);
    EXPECT_EQ(Look().hearts, 3 - c.wrong);
    EXPECT_EQ(hud().IsInvoking("DelayGameOver"), c.wrong == 3);
}

INSTANTIATE_TEST_SUITE_P(OrdinaryAndDaily, HeartsOnContinueTest,
                         ::testing::Values(HeartsCase{false, 1}, HeartsCase{false, 3},
                                           HeartsCase{true, 1}, HeartsCase{true, 3}),
                         [](const auto& info) {
                             return std::string(info.param.daily ? "Daily" : "Ordinary") +
                                    std::to_string(info.param.wrong) + "Wrong";
                         });

// Every kind of action leaves a stored record that the next start reads.
TEST_F(ContinueTest, EveryActionLeavesARecordTheNextStartReads) {
    StartGame();
    const std::vector<std::pair<int, int>> empty = EmptyCells();
    int step = 0;
    auto check = [&](const char* what) {
        driver().Seconds(0.6f);
        std::string error;
        EXPECT_TRUE(
            SaveListClass::FromJson(PlayerPrefs::GetString("allSavedStates"), {81, 9}, &error)
                .has_value())
            << what << ": " << error;
        ++step;
    };
    auto at = [&](int i) { return empty[static_cast<size_t>(i)]; };
    EnterRight(at(0).first, at(0).second);
    check("right digit");
    Enter(at(1).first, at(1).second, SolutionAt(at(1).first, at(1).second) % 9 + 1);
    check("wrong digit");
    board().notesEnabled = true;
    Enter(at(2).first, at(2).second, 4);
    Enter(at(2).first, at(2).second, 2);
    check("notes");
    Enter(at(2).first, at(2).second, 4);
    check("note taken off");
    board().notesEnabled = false;
    Select(at(1).first, at(1).second);
    boosters().Erase();
    check("erase");
    boosters().Undo();
    check("undo");
    Select(at(3).first, at(3).second);
    boosters().Hint();
    check("hint");
    Enter(at(4).first, at(4).second, SolutionAt(at(4).first, at(4).second) % 9 + 1);
    Enter(at(5).first, at(5).second, SolutionAt(at(5).first, at(5).second) % 9 + 1);
    check("last heart");
    Enter(at(6).first, at(6).second, SolutionAt(at(6).first, at(6).second) % 9 + 1);
    check("entry after the last heart");
    settings_.mistakesLimitOn = false;
    Enter(at(6).first, at(6).second, SolutionAt(at(6).first, at(6).second) % 9 + 1);
    check("wrong digit without a limit");
    boosters().UsedSolution();
    check("solution");
}

TEST_F(ContinueTest, AResumedDailyGameKeepsItsNotes) {
    settings_.isDailySudoku = true;
    LoadBoardManager::dailyIndex = 45;
    StartGame();
    board().notesEnabled = true;
    Enter(0, 0, 3);
    board().notesEnabled = false;
    EnterRight(0, 2);
    scene_.reset();
    Constants::ResetToDefaults();
    StartGame();
    driver().Seconds(0.5f);
    EXPECT_EQ(Cell(0, 0)->GetEnabledNotes(), std::vector<int>{2});
    EXPECT_EQ(Cell(0, 2)->GetShownText(), std::to_string(SolutionAt(0, 2)));
}

}  // namespace
}  // namespace gameplay_test
