/*
 * Checks that the settings controller keeps three things in step: the settings record, the on and
 * off objects that draw each switch, and the parts that act on a setting, such as the music
 * controller and the board. Stored preferences are written before Build and applied within the
 * first frame. Changes are then made through a row's click or by calling a toggle method directly,
 * and the record and the looks are compared afterwards. The looks can be checked without opening
 * the settings screen.
 */
#include "gameplay/type_of_solving.h"
#include "menus_scene.h"
#include "screens/sudoku_settings_controller.h"

namespace {

const std::string kSettings = "FullScreen_16_Settings_Content";

class SettingsTest : public MenusScene_ {
protected:
    SudokuSettingsController& c() { return *menus.settingsController; }
    // Call after Build. Only tests that need the screen itself use it; the others run a single
    // frame and stay on the splash.
    void OpenSettings() {
        PastSplash();
        flow().ActivateScreen(ScreenNumber::Settings);
        driver->Seconds(1.0f);
        ASSERT_EQ(Shown(), ScreenNumber::Settings);
    }
    // Which look of a switch shows: 1 on, 0 off, -1 both or neither.
    static int Look(const platform::GameObject* on, const platform::GameObject* off) {
        // Reads each object's own active flag, so the answer holds while the screen around it is
        // hidden. Two equal flags give -1, which fails a comparison with either 1 or 0, so a
        // half-switched pair cannot pass.
        if (on->activeSelf() == off->activeSelf()) {
            return -1;
        }
        return on->activeSelf() ? 1 : 0;
    }
};

// With no music key stored, one frame must leave the record, both sets of switches and the music
// controller all on.
TEST_F(SettingsTest, MusicStartsOnWhenNothingIsStored) {
    Build();
    driver->Frames(1);
    EXPECT_TRUE(settings.musicOn);
    EXPECT_EQ(Look(c().musicToggleActive, c().musicTogglePasive), 1);
    EXPECT_EQ(Look(c().musicOnText, c().musicOffText), 1);
    EXPECT_EQ(Look(c().pause_musicToggleActive, c().pause_musicTogglePasive), 1);
    EXPECT_TRUE(MusicController::_instance->IsMusicOn());
}

TEST_F(SettingsTest, StoredMusicOffIsAppliedAndShownAtSceneStart) {
    // Stored before Build because the controllers pick these values up at the start of the scene;
    // the test makes no toggle call afterwards.
    PlayerPrefs::SetBool(MusicController::kMusicKey, false);
    PlayerPrefs::SetBool(SoundController::kSoundKey, false);
    Build();
    driver->Frames(1);
    EXPECT_FALSE(settings.musicOn);
    EXPECT_FALSE(settings.soundOn);
    EXPECT_EQ(Look(c().musicToggleActive, c().musicTogglePasive), 0);
    EXPECT_EQ(Look(c().musicOnText, c().musicOffText), 0);
    EXPECT_EQ(Look(c().soundToggleActive, c().soundTogglePasive), 0);
    EXPECT_EQ(Look(c().pause_soundToggleActive, c().pause_soundTogglePasive), 0);
    EXPECT_FALSE(MusicController::_instance->IsMusicOn());
}

TEST_F(SettingsTest, EverySwitchRowFlipsItsSettingAndItsLook) {
    Build();
    OpenSettings();
    // Ties a row's name ending to its setting and its two looks through pointers to members, so
    // one loop can check them all. A new switch needs only another entry.
    struct Row {
        const char* name;
        bool SudokuUserSettingsSO::*field;
        platform::GameObject* SudokuSettingsController::*on;
        platform::GameObject* SudokuSettingsController::*off;
    };
    const Row rows[] = {
        {"_Music", &SudokuUserSettingsSO::musicOn, &SudokuSettingsController::musicToggleActive,
         &SudokuSettingsController::musicTogglePasive},
        {"_Sound", &SudokuUserSettingsSO::soundOn, &SudokuSettingsController::soundToggleActive,
         &SudokuSettingsController::soundTogglePasive},
        {"_Notifications", &SudokuUserSettingsSO::notificationsOn,
         &SudokuSettingsController::notifToggleActive,
         &SudokuSettingsController::notifTogglePasive},
        {"_Timer", &SudokuUserSettingsSO::timerOn, &SudokuSettingsController::timerToggleActive,
         &SudokuSettingsController::timerTogglePasive},
        {"_MistakesCounter", &SudokuUserSettingsSO::mistakeCounterOn,
         &SudokuSettingsController::mistakesCounterToggleActive,
         &SudokuSettingsController::mistakesCounterTogglePasive},
        {"_Autocheck", &SudokuUserSettingsSO::autoCheckForMistakesOn,
         &SudokuSettingsController::autocheckToggleActive,
         &SudokuSettingsController::autocheckTogglePasive},
        {"_AutoRemoveNotes", &SudokuUserSettingsSO::autoRemoveNotesOn,
         &SudokuSettingsController::autoRemoveNotesToggleActive,
         &SudokuSettingsController::autoRemoveNotesTogglePasive},
        {"_NumberFirst", &SudokuUserSettingsSO::numberFirstOn,
         &SudokuSettingsController::numberFirstToggleActive,
         &SudokuSettingsController::numberFirstTogglePasive},
        {"_CountAndHide", &SudokuUserSettingsSO::countAndHideUsedOn,
         &SudokuSettingsController::countAndHideToggleActive,
         &SudokuSettingsController::countAndHideTogglePasive},
        {"_HighlightAreas", &SudokuUserSettingsSO::highlightAreasOn,
         &SudokuSettingsController::highlightAreasToggleActive,
         &SudokuSettingsController::highlightAreasTogglePasive},
        {"_Underline", &SudokuUserSettingsSO::underlineOn,
         &SudokuSettingsController::underlineToggleActive,
         &SudokuSettingsController::underlineTogglePasive},
        {"_MistakesLimit", &SudokuUserSettingsSO::mistakesLimitOn,
         &SudokuSettingsController::limitMistakesToggleActive,
         &SudokuSettingsController::limitMistakesTogglePasive},
    };
    // The mistakes limit stands last in the table on purpose for this loop: switching it off makes
    // the automatic check ignore taps, and that row has been flipped by then.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows do not share a starting value, so each is compared with its own. Music starts on
        // and goes from look 1 to 0; number first starts off and goes from 0 to 1.
        const bool before = settings.*row.field;
        EXPECT_EQ(Look(c().*row.on, c().*row.off), before ? 1 : 0);
        platform::GameObject* target = Find(kSettings + row.name);
        ASSERT_NE(target, nullptr);
        // The row's own click, wherever the list is scrolled.
        target->pointer->onClick.Invoke({});
        EXPECT_EQ(settings.*row.field, !before);
        EXPECT_EQ(Look(c().*row.on, c().*row.off), before ? 0 : 1);
    }
}

// The automatic check depends on the mistakes limit. With the limit off its row is faded and not
// interactable, and its setting keeps its value; with the limit on again it answers taps as
// before.
TEST_F(SettingsTest, MistakesLimitOffGreysTheAutomaticCheckAndItIgnoresTaps) {
    Build();
    OpenSettings();
    platform::GameObject* autocheck = c().cg_autocheckToggle;
    ASSERT_TRUE(settings.mistakesLimitOn);
    EXPECT_FLOAT_EQ(autocheck->canvasGroup->alpha, 1.0f);
    c().ToggleMistakesLimit();
    EXPECT_FALSE(settings.mistakesLimitOn);
    EXPECT_FLOAT_EQ(autocheck->canvasGroup->alpha, SudokuSettingsController::kDisabledAlpha);
    EXPECT_FALSE(autocheck->canvasGroup->interactable);
    const bool check = settings.autoCheckForMistakesOn;
    // The tap's result is left unchecked because the row is disabled here; what counts is that the
    // setting stays as it was.
    driver->Tap(kSettings + "_Autocheck");
    EXPECT_EQ(settings.autoCheckForMistakesOn, check);
    c().ToggleMistakesLimit();
    EXPECT_FLOAT_EQ(autocheck->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(autocheck->canvasGroup->interactable);
    driver->Tap(kSettings + "_Autocheck");
    EXPECT_EQ(settings.autoCheckForMistakesOn, !check);
}

// The pause menu's toggles change the shared setting and both sets of looks, so the settings
// screen is right when it is next opened. The music controller must follow as well.
TEST_F(SettingsTest, PauseScreenMusicSwitchAlsoMovesTheSettingsLook) {
    Build();
    driver->Frames(1);
    c().ToggleMusic_PauseMenu();
    EXPECT_FALSE(settings.musicOn);
    EXPECT_EQ(Look(c().pause_musicToggleActive, c().pause_musicTogglePasive), 0);
    EXPECT_EQ(Look(c().musicToggleActive, c().musicTogglePasive), 0);
    EXPECT_EQ(Look(c().musicOnText, c().musicOffText), 0);
    EXPECT_FALSE(MusicController::_instance->IsMusicOn());
    c().ToggleSound_PauseMenu();
    EXPECT_FALSE(settings.soundOn);
    EXPECT_EQ(Look(c().soundToggleActive, c().soundTogglePasive), 0);
    // And the other way: the settings switch moves only the settings look.
    c().ToggleMusic();
    EXPECT_TRUE(settings.musicOn);
    EXPECT_EQ(Look(c().musicToggleActive, c().musicTogglePasive), 1);
}

// Without a board instance a toggle must still work, changing only the record and the look. Once a
// board exists, any of the toggles used here also brings it up to date with the record.
TEST_F(SettingsTest, ToggleRefreshesTheBoardWhenThereIsOne) {
    Build();
    driver->Frames(1);
    c().ToggleNumberFirst();  // no board: the record and the look only
    EXPECT_TRUE(settings.numberFirstOn);
    EXPECT_EQ(Look(c().numberFirstToggleActive, c().numberFirstTogglePasive), 1);
    BoardManager* board = BareBoard();
    // The new board still says field first although the record already says number first. That
    // mismatch is what makes the next refresh visible.
    ASSERT_EQ(board->typeOfSolving, TypeOfSolving::FieldFirst);
    // Set to true so that the refresh can be seen clearing it.
    Constants::enableMultipleEntries = true;
    // The timer switch has nothing to do with the solving type, yet the board turns to number
    // first, which shows that the refresh carries over the whole record and not just the switch
    // that moved.
    c().ToggleTimer();
    EXPECT_EQ(board->typeOfSolving, TypeOfSolving::NumberFirst);
    EXPECT_FALSE(Constants::enableMultipleEntries);
    c().ToggleNumberFirst();
    EXPECT_EQ(board->typeOfSolving, TypeOfSolving::FieldFirst);
}

}  // namespace
