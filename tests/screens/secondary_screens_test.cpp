#include "host/external_applications.h"
#include "host/host_links.h"
#include "menus_scene.h"
#include "platform/host_activity.h"
#include "screens/pause_screen.h"
#include "screens/select_theme_screen.h"
#include "screens/social_networks_screen.h"
#include "screens/vanity_screen.h"
#include "themes/default_themes.h"

namespace {

const std::string kStats = "FullScreen_11_Statistics_Content";

using StatisticsScreenTest = MenusScene_;

TEST_F(StatisticsScreenTest, ShowingSelectsTheFirstPageAndPagesSwapTheirFigures) {
    PlayerPrefs::SetInt("GamesStarted_Medium", 4);
    PlayerPrefs::SetInt("GamesWon_Medium", 3);
    Build();
    PastSplash();
    flow().ActivateScreen(ScreenNumber::Statistics);
    driver->Seconds(1.0f);
    VanityScreen& v = *menus.statistics;
    EXPECT_TRUE(v.pause);
    EXPECT_TRUE(Visible(kStats + "_Page0_GamesWon"));
    EXPECT_FALSE(Visible(kStats + "_Page1_GamesWon"));
    EXPECT_TRUE(Visible(kStats + "_Page0_TabActive"));
    EXPECT_FALSE(Visible(kStats + "_Page0_TabPassive"));
    ASSERT_NE(driver->Tap(kStats + "_Page1_Tab"), nullptr);
    EXPECT_FALSE(Visible(kStats + "_Page0_GamesWon"));
    EXPECT_TRUE(Visible(kStats + "_Page1_GamesWon"));
    EXPECT_TRUE(Visible(kStats + "_Page1_TabActive"));
    EXPECT_TRUE(Visible(kStats + "_Page0_TabPassive"));
    EXPECT_EQ(TextOf(kStats + "_Page1_GamesStarted_Value"), "4");
    EXPECT_EQ(TextOf(kStats + "_Page1_GamesWon_Value"), "3");
    // A bad page number changes nothing.
    v.ToggleVanityPage(7);
    EXPECT_TRUE(Visible(kStats + "_Page1_GamesWon"));
}

TEST_F(StatisticsScreenTest, AppPauseShowsTheAskedServiceTabAndResumeReturnsToStatistics) {
    Build();
    PastSplash();
    flow().ActivateScreen(ScreenNumber::Statistics);
    driver->Seconds(1.0f);
    VanityScreen& v = *menus.statistics;
    v.ToggleLeaderboards();
    scene->SetApplicationPause(true);
    EXPECT_TRUE(Visible(kStats + "_LeaderboardsTab"));
    EXPECT_FALSE(Visible(kStats + "_StatisticsTab"));
    scene->SetApplicationPause(false);
    EXPECT_EQ(v.activeService, -1);
    EXPECT_TRUE(Visible(kStats + "_StatisticsTab"));
    // Nothing asked: the pause keeps the statistics.
    scene->SetApplicationPause(true);
    EXPECT_TRUE(Visible(kStats + "_StatisticsTab"));
    scene->SetApplicationPause(false);
    ASSERT_NE(driver->Tap(kStats + "_AchievementsButton"), nullptr);
    EXPECT_EQ(v.activeService, 0);
    EXPECT_TRUE(Visible(kStats + "_AchievementsTab"));
    ASSERT_NE(driver->Tap(kStats + "_AchievementsTab_Back"), nullptr);
    EXPECT_TRUE(Visible(kStats + "_StatisticsTab"));
}

using ThemeChoiceTest = MenusScene_;

TEST_F(ThemeChoiceTest, TicksTheStoredThemeAndATapSwitchesIt) {
    PlayerPrefs::SetInt(ThemeController::kActiveThemeKey, 3);
    Build();
    PastSplash();
    flow().ActivateDialog(DialogNumber::ThemeChoice);
    driver->Seconds(1.0f);
    const auto& marks = menus.theme->checkmarks;
    ASSERT_EQ(marks.size(), 5u);
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i]->activeSelf(), i == 3) << i;
    }
    ASSERT_NE(driver->Tap("Dialog_4_Theme_Content_Theme1"), nullptr);
    EXPECT_TRUE(Constants::themeChanged);
    EXPECT_EQ(themes->GetActiveThemeIndex(), 1);
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i]->activeSelf(), i == 1) << i;
    }
    menus.theme->ToggleThemeOnButtonClick(9);
    EXPECT_EQ(themes->GetActiveThemeIndex(), 1);
    EXPECT_TRUE(marks[1]->activeSelf());
}

class SocialFollowTest : public MenusScene_ {
protected:
    void SetUp() override {
        MenusScene_::SetUp();
        auto host = std::make_unique<platform::NullHostActivity>();
        this->host = host.get();
        platform::Services::SetHost(std::move(host));
    }
    void Open() {
        PastSplash();
        flow().ActivateDialog(DialogNumber::SocialFollow);
        driver->Seconds(1.0f);
        ASSERT_TRUE(Visible("Dialog_8_SocialFollow"));
    }
    platform::NullHostActivity* host = nullptr;
};

TEST_F(SocialFollowTest, InstalledAppsComeFirstInListOrder) {
    Build();
    driver->Frames(2);
    for (ExternalApp& app : screens.externalApplications->externalApps) {
        app.installed = app.extApp == AppList::Telegram || app.extApp == AppList::Instagram;
    }
    Open();
    platform::GameObject* list = Find("Dialog_8_SocialFollow_Content_List");
    ASSERT_EQ(list->childCount(), 8);
    EXPECT_EQ(list->GetChild(0)->name, "Dialog_8_SocialFollow_Content_Instagram");
    EXPECT_EQ(list->GetChild(1)->name, "Dialog_8_SocialFollow_Content_Telegram");
    EXPECT_EQ(list->GetChild(2)->name, "Dialog_8_SocialFollow_Content_Facebook");
    EXPECT_TRUE(platform::Log::Contains("Installed apps - Instagram"));
    EXPECT_TRUE(platform::Log::Contains("Installed apps - Telegram"));
}

TEST_F(SocialFollowTest, OnlineFollowOpensThePageThroughTheHost) {
    ASSERT_TRUE(HostLinks::Configure("ViberFollow", "https://sudoku.example.com/viber"));
    Build();
    Open();
    const int before = host->calls;
    ASSERT_NE(driver->Tap("Dialog_8_SocialFollow_Content_Viber"), nullptr);
    EXPECT_EQ(host->calls, before + 1);
    EXPECT_EQ(host->lastMethod, "MiscellaneousFunctions");
}

TEST_F(SocialFollowTest, OfflineFollowClosesTheDialogAndOpensNoConnection) {
    ASSERT_TRUE(HostLinks::Configure("FacebookFollow", "https://sudoku.example.com/facebook"));
    Build();
    Open();
    network->Set(false);
    const int before = host->calls;
    ASSERT_NE(driver->Tap("Dialog_8_SocialFollow_Content_Facebook"), nullptr);
    driver->Seconds(2.0f);
    EXPECT_EQ(host->calls, before);
    EXPECT_FALSE(Visible("Dialog_8_SocialFollow"));
    EXPECT_TRUE(Visible("Dialog_2_NoInternet"));
}

using ThemeSwatchTest = MenusScene_;

TEST_F(ThemeSwatchTest, EachSwatchShowsItsThemesOwnColours) {
    Build();
    for (int i = 0; i < DefaultThemes::kCount; ++i) {
        const std::string row = "Dialog_4_Theme_Content_Theme" + std::to_string(i);
        platform::GameObject* swatch =
            screens.dialogs[DialogNumber::ThemeChoice]->FindDeep(row + "_Swatch");
        ASSERT_NE(swatch, nullptr) << row;
        platform::GameObject* accent = swatch->FindChild(row + "_Accent");
        ASSERT_NE(accent, nullptr) << row;
        const ThemesSO& theme = *DefaultThemes::All()[static_cast<size_t>(i)];
        EXPECT_EQ(swatch->image->color, theme.mainBackgroundColor) << row;
        EXPECT_EQ(accent->image->color, theme.primaryButtonColor) << row;
    }
}

using RateDialogTest = MenusScene_;

TEST_F(RateDialogTest, EachQuestionStandsClearOfItsButtons) {
    Build();
    PastSplash();
    const char* dialogs[] = {"Dialog_0_Rate1", "Dialog_1_Rate2", "Dialog_3_Rate3"};
    const int numbers[] = {DialogNumber::Rate1, DialogNumber::Rate2, DialogNumber::Rate3};
    for (int i = 0; i < 3; ++i) {
        flow().ActivateDialog(numbers[i]);
        driver->Seconds(1.0f);
        const std::string n = std::string(dialogs[i]) + "_Content";
        platform::GameObject* text = Find(n + "_Text");
        platform::GameObject* yes = Find(n + "_PrimaryButton");
        platform::GameObject* card = Find(std::string(dialogs[i]) + "_Card");
        ASSERT_NE(text, nullptr) << n;
        ASSERT_NE(yes, nullptr) << n;
        const platform::RectF t = text->WorldBounds();
        const platform::RectF b = yes->WorldBounds();
        const platform::RectF c = card->WorldBounds();
        EXPECT_GE(t.y, b.y + b.height) << n << ": the question runs under the button";
        EXPECT_LE(t.y + t.height, c.y + c.height) << n;
        EXPECT_TRUE(text->text->bestFit) << n << ": a longer question shrinks to its room";
        flow().DeactivateDialog();
        driver->Seconds(1.0f);
    }
}

using SettingsRowsTest = MenusScene_;

// Over a paused game a request for another full screen goes back to the board, so the
// settings opened from the game offer only what can open there.
TEST_F(SettingsRowsTest, ScreenRowsAreOfferedOnlyFromTheMenus) {
    Build();
    PastSplash();
    platform::GameObject* panel = screens.screens[ScreenNumber::Settings];
    const std::string n = "FullScreen_16_Settings_Content";
    const char* screenRows[] = {"_About", "_SaveProgress", "_HowToPlay", "_Leaderboards"};
    panel->SetActive(true);
    for (const char* row : screenRows) {
        EXPECT_TRUE(Visible(n + row)) << row;
    }
    panel->SetActive(false);
    Constants::gameStarted = true;
    Constants::gamePaused = true;
    panel->SetActive(true);
    for (const char* row : screenRows) {
        EXPECT_FALSE(Visible(n + row)) << row << " offered over a paused game";
    }
    for (const char* row : {"_Theme", "_Language", "_RateUs", "_Privacy"}) {
        EXPECT_TRUE(Visible(n + row)) << row;
    }
}

using PauseScreenTest = MenusScene_;

TEST_F(PauseScreenTest, ShowsTheTimeOfTheGameBeingPlayed) {
    Build();
    PastSplash();
    Constants::currentTime = 125;
    Constants::currentTime_Daily = 3600;
    platform::GameObject* panel = screens.screens[ScreenNumber::Pause];
    panel->SetActive(true);
    EXPECT_EQ(TextOf("FullScreen_3_Pause_Content_Timer"), "02:05");
    settings.isDailySudoku = true;
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(TextOf("FullScreen_3_Pause_Content_Timer"), "01:00:00");
}

}  // namespace

namespace {

using MenusThemeTest = MenusScene_;

TEST_F(MenusThemeTest, ThemeSwitchRepaintsTheMenusButNotTheMascot) {
    Build();
    PastSplash();
    platform::GameObject* row = Find("FullScreen_16_Settings_Content_Timer");
    platform::GameObject* eye = Find("FullScreen_0_MainMenu_Content_Avatar_EyeL");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(eye, nullptr);
    const platform::Color lightRow = row->image->color;
    themes->SwitchTheme(3);  // dark
    driver->Seconds(0.5f);
    flow().ActivateScreen(ScreenNumber::Settings);
    driver->Seconds(1.0f);
    EXPECT_NE(row->image->color, lightRow);
    EXPECT_EQ(eye->image->color, platform::Color::White());
}

}  // namespace

namespace {

using ThemeSwatchTest = MenusScene_;

TEST_F(ThemeSwatchTest, SwatchesShowTheirThemeWhicheverThemeIsActive) {
    Build();
    driver->Frames(1);
    platform::GameObject* white = Find("Dialog_4_Theme_Content_Theme0_Swatch");
    ASSERT_NE(white, nullptr);
    const platform::Color before = white->image->color;
    themes->SwitchTheme(4);
    driver->Seconds(0.5f);
    flow().ActivateDialog(DialogNumber::ThemeChoice);
    driver->Seconds(1.0f);
    EXPECT_EQ(white->image->color, before);
}

}  // namespace
