#include <string>

#include "platform/log.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "records/sudoku_user_settings_so.h"
#include "support/fresh_state.h"

using platform::Log;
using platform::LogLevel;
using platform::Services;

namespace {

constexpr const char* kDefaultsJson =
    R"({"musicOn":true,"soundOn":true,"notificationsOn":true,"userTheme":0,"timerOn":false,)"
    R"("mistakesLimitOn":true,"autoRemoveNotesOn":true,"mistakeCounterOn":true,)"
    R"("numberFirstOn":false,"autoCheckForMistakesOn":true,"countAndHideUsedOn":true,)"
    R"("highlightAreasOn":true,"underlineOn":false,"difficultySelected":0,)"
    R"("levelTypeSelected":0,"timeLimitOn":false,"isDailySudoku":false,)"
    R"("isLevelContinue":false,"timeCountsBackward":false,"levelDuration":180,)"
    R"("numberOfMistakes":3})";

// Every field away from its default.
SudokuUserSettingsSO Changed() {
    SudokuUserSettingsSO s;
    s.musicOn = false;
    s.soundOn = false;
    s.notificationsOn = false;
    s.userTheme = UserTheme::Dark;
    s.timerOn = true;
    s.mistakesLimitOn = false;
    s.autoRemoveNotesOn = false;
    s.mistakeCounterOn = false;
    s.numberFirstOn = true;
    s.autoCheckForMistakesOn = false;
    s.countAndHideUsedOn = false;
    s.highlightAreasOn = false;
    s.underlineOn = true;
    s.difficultySelected = DifficultySelected::Extreme;
    s.levelTypeSelected = LevelTypeSelected::Squiggly9X9;
    s.timeLimitOn = true;
    s.isDailySudoku = true;
    s.isLevelContinue = true;
    s.timeCountsBackward = true;
    s.levelDuration = 240;
    s.numberOfMistakes = 5;
    return s;
}

using SudokuUserSettingsSOTest = FreshState;

}  // namespace

TEST_F(SudokuUserSettingsSOTest, DefaultsGiveTheCompactJsonInFieldOrder) {
    EXPECT_EQ(SudokuUserSettingsSO{}.GetJson(), kDefaultsJson);
}

TEST_F(SudokuUserSettingsSOTest, FirstLaunchStoresTheDefaults) {
    SudokuUserSettingsSO s;
    s.OnEnable();
    EXPECT_EQ(Services::settings().GetString("LocalUserSettings"), kDefaultsJson);
    EXPECT_TRUE(PlayerPrefs::ProveriKljuc("LocalUserSettings"));
    EXPECT_EQ(s, SudokuUserSettingsSO{});
}

TEST_F(SudokuUserSettingsSOTest, LaterLaunchReadsTheStoredRecord) {
    Changed().SaveUserSettings();
    SudokuUserSettingsSO s;
    s.LoadFromPlayerPrefs();
    EXPECT_EQ(s, Changed());
}

TEST_F(SudokuUserSettingsSOTest, JsonRoundTripKeepsEveryField) {
    SudokuUserSettingsSO s;
    s.LoadFromJson(Changed().GetJson());
    EXPECT_EQ(s, Changed());
    EXPECT_EQ(s.GetJson(), Changed().GetJson());
}

TEST_F(SudokuUserSettingsSOTest, MissingMemberLeavesTheFieldAsItIs) {
    // Written before timeCountsBackward, levelDuration and numberOfMistakes existed.
    SudokuUserSettingsSO s = Changed();
    s.LoadFromJson(R"({"musicOn":true,"difficultySelected":2})");
    SudokuUserSettingsSO expected = Changed();
    expected.musicOn = true;
    expected.difficultySelected = DifficultySelected::Hard;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(SudokuUserSettingsSOTest, TextThatDoesNotParseChangesNothingAndLogs) {
    for (const char* json : {"", "{", "not json", "[true]", "42", R"({"musicOn":false,})"}) {
        SCOPED_TRACE(json);
        Log::Clear();
        SudokuUserSettingsSO s;
        s.LoadFromJson(json);
        EXPECT_EQ(s, SudokuUserSettingsSO{});
        EXPECT_TRUE(Log::Contains("LocalUserSettings", LogLevel::Error));
    }
}

TEST_F(SudokuUserSettingsSOTest, MemberOfTheWrongKindKeepsItsFieldAndTheOthersApply) {
    SudokuUserSettingsSO s;
    s.LoadFromJson(R"({"musicOn":"no","soundOn":false,"userTheme":3,"difficultySelected":-1,)"
                   R"("levelTypeSelected":6,"levelDuration":2147483648,"numberOfMistakes":4,)"
                   R"("timerOn":1})");
    SudokuUserSettingsSO expected;
    expected.soundOn = false;
    expected.numberOfMistakes = 4;
    EXPECT_EQ(s, expected);
    for (const char* member : {"musicOn", "userTheme", "difficultySelected", "levelTypeSelected",
                               "levelDuration", "timerOn"}) {
        EXPECT_TRUE(Log::Contains(std::string("member ") + member, LogLevel::Error)) << member;
    }
}

TEST_F(SudokuUserSettingsSOTest, BadStoredTextKeepsTheRecordAndTheStoredText) {
    Services::settings().SetString("LocalUserSettings", "{\"musicOn\":fal");
    SudokuUserSettingsSO s = Changed();
    s.LoadFromPlayerPrefs();
    EXPECT_EQ(s, Changed());
    EXPECT_EQ(Services::settings().GetString("LocalUserSettings"), "{\"musicOn\":fal");
    EXPECT_TRUE(Log::Contains("LocalUserSettings", LogLevel::Error));
}

TEST_F(SudokuUserSettingsSOTest, UnloadingStoresTheChangesOfTheLaunch) {
    SudokuUserSettingsSO s;
    s.OnEnable();
    s.isDailySudoku = true;
    s.difficultySelected = DifficultySelected::Medium;
    EXPECT_EQ(Services::settings().GetString("LocalUserSettings"), kDefaultsJson);
    s.OnDisable();
    SudokuUserSettingsSO next;
    next.OnEnable();
    EXPECT_TRUE(next.isDailySudoku);
    EXPECT_EQ(next.difficultySelected, DifficultySelected::Medium);
}
