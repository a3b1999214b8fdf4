#include <string>

#include "flow_scene.h"
#include "localization/interface_texts.h"
#include "navigation/notice_toast.h"
#include "widgets/mascot_builder.h"
#include "widgets/skeleton_graphic.h"
#include "widgets/spine_animation_controller.h"

namespace {

class FlowRules : public FlowScene {
protected:
    void SetUp() override {
        FlowScene::SetUp();
        Build();
        PastSplash();
    }
    void Go(int screen) {
        flow().ActivateScreen(screen);
        Settle();
    }
    void Back() {
        driver->Key(platform::KeyCode::Escape);
        Settle();
    }
};

TEST_F(FlowRules, BackKeyOnEveryKindOfScreen) {
    // A screen without a game goes home.
    for (int screen : {ScreenNumber::DailyPuzzle, ScreenNumber::LuckySpin, ScreenNumber::Shop,
                       ScreenNumber::Leaderboards, ScreenNumber::Statistics,
                       ScreenNumber::ProgressSync, ScreenNumber::HowToPlay, ScreenNumber::About,
                       ScreenNumber::Settings, ScreenNumber::LevelWon}) {
        Go(screen);
        ASSERT_EQ(Shown(), screen);
        Back();
        EXPECT_EQ(Shown(), ScreenNumber::MainMenu) << "back from " << screen;
    }
    // The daily won screen goes to the daily solved screen.
    Go(ScreenNumber::DailyWon);
    Back();
    EXPECT_EQ(Shown(), ScreenNumber::DailySolved);

    // With a dialog open only the dialog closes.
    Go(ScreenNumber::About);
    flow().ActivateDialog(DialogNumber::PrivacyNotice);
    Settle();
    Back();
    EXPECT_FALSE(flow().dialogActive);
    EXPECT_FALSE(dialogs().IsOpen(DialogNumber::PrivacyNotice));
    EXPECT_FALSE(Visible("Dialog_13_PrivacyNotice"));
    EXPECT_EQ(Shown(), ScreenNumber::About);

    // During play it pauses; on the pause screen it leaves the game.
    Go(ScreenNumber::MainMenu);
    StartNewGame();
    Back();
    EXPECT_EQ(Shown(), ScreenNumber::Pause);
    Back();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_FALSE(Constants::gameStarted);

    // On the main menu it quits.
    EXPECT_FALSE(platform::Application::quitRequested());
    Back();
    EXPECT_TRUE(platform::Application::quitRequested());
}

// The header's back button on a page the settings list opened returns to the list; opened
// from anywhere else the same page goes home.
TEST_F(FlowRules, BackButtonOnASettingsPageReturnsToTheSettings) {
    auto backButton = [&] {
        ASSERT_NE(driver->Tap("HeaderBackButton"), nullptr);
        Settle();
    };
    for (int page : {ScreenNumber::HowToPlay, ScreenNumber::About, ScreenNumber::ProgressSync,
                     ScreenNumber::Leaderboards}) {
        Go(ScreenNumber::Settings);
        Go(page);
        ASSERT_EQ(Shown(), page);
        backButton();
        EXPECT_EQ(Shown(), ScreenNumber::Settings) << "back from " << page;
        backButton();
        EXPECT_EQ(Shown(), ScreenNumber::MainMenu) << "then back from the settings";

        Go(ScreenNumber::MainMenu);
        Go(page);
        backButton();
        EXPECT_EQ(Shown(), ScreenNumber::MainMenu) << "back from " << page << " opened at home";
    }
    // Settings, a page, then another screen through the footer: its back button goes home.
    Go(ScreenNumber::Settings);
    Go(ScreenNumber::Leaderboards);
    Go(ScreenNumber::Shop);
    backButton();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
}

TEST_F(FlowRules, BackKeyDoesNothingDuringASlide) {
    flow().ActivateScreen(ScreenNumber::HowToPlay);
    driver->Frames(2);
    EXPECT_FALSE(Constants::systemBackEnabled);
    driver->Key(platform::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::HowToPlay);
    EXPECT_TRUE(Constants::systemBackEnabled);
}

TEST_F(FlowRules, ASecondRequestDuringASlideIsDropped) {
    flow().ActivateScreen(ScreenNumber::HowToPlay);
    driver->Frames(3);
    flow().ActivateScreen(ScreenNumber::About);
    // The flow takes the new number at once; the panels stay with the first request.
    EXPECT_EQ(flow().currentScreen, ScreenNumber::About);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::HowToPlay);
    EXPECT_TRUE(Visible("FullScreen_14_HowToPlay"));
    EXPECT_FALSE(Visible("FullScreen_15_About"));
    // Exactly one screen stays shown and centred; the rest wait on the right.
    int shown = 0;
    for (int n = 0; n < ScreenNumber::Count; ++n) {
        platform::GameObject* panel = screens.screens[static_cast<size_t>(n)];
        if (panel->activeSelf()) {
            ++shown;
            EXPECT_EQ(panel->rect.anchoredPosition, platform::Vec2(0.0f, 0.0f));
        } else {
            EXPECT_EQ(panel->rect.anchoredPosition, platform::Vec2(1080.0f, 0.0f)) << n;
        }
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(FlowRules, ASlideToTheShownScreenMovesNothingAndPlaysNoSound) {
    audio->playedClipNames();
    const size_t before = audio->playedClipNames().size();
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Frames(1);
    EXPECT_TRUE(Constants::systemBackEnabled);
    EXPECT_TRUE(fullScreens().allowSwitch);
    Settle();
    EXPECT_EQ(audio->playedClipNames().size(), before);
    Go(ScreenNumber::About);
    EXPECT_TRUE(SoundPlayed(40));
}

TEST_F(FlowRules, NumbersOutsideTheListsAreLoggedAndChangeNothing) {
    Go(ScreenNumber::About);
    const bool paused = Constants::gamePaused;
    for (int bad : {-1, ScreenNumber::Count, 1000, -2147483647 - 1}) {
        platform::Log::Clear();
        flow().ActivateScreen(bad);
        EXPECT_TRUE(platform::Log::Contains("no full screen", platform::LogLevel::Error)) << bad;
        EXPECT_EQ(flow().currentScreen, ScreenNumber::About);
        fullScreens().SetFullScreenActive(bad);
        EXPECT_TRUE(fullScreens().allowSwitch);
    }
    for (int bad : {-1, DialogNumber::Count, 99}) {
        platform::Log::Clear();
        flow().ActivateDialog(bad);
        flow().ActivateDialogAfterDialog(bad);
        dialogs().SetDialogActive(bad);
        dialogs().DeactivateDialogAndActivateAnother(bad);
        EXPECT_TRUE(platform::Log::Contains("no dialog", platform::LogLevel::Error)) << bad;
        EXPECT_FALSE(flow().dialogActive);
    }
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::About);
    EXPECT_EQ(Constants::gamePaused, paused);
    EXPECT_EQ(dialogs().currentActiveDialog, -1);
    // Closing with nothing open is harmless.
    flow().DeactivateDialog();
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::About);
}

TEST_F(FlowRules, RequestsAreIgnoredWhileTheUiIsBlocked) {
    Constants::blockUI = true;
    flow().ActivateScreen(ScreenNumber::Shop);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::MainMenu);
    flow().ActivateDialog(DialogNumber::ThemeChoice);  // dialogs still open
    Settle();
    EXPECT_TRUE(dialogs().IsOpen(DialogNumber::ThemeChoice));
}

TEST_F(FlowRules, LeavingTheLuckySpinAfterACollectHandsOffOnce) {
    Go(ScreenNumber::LuckySpin);
    Constants::rewardCollected_spinner = true;
    Go(ScreenNumber::Shop);
    EXPECT_FALSE(Constants::rewardCollected_spinner);
    EXPECT_EQ(Shown(), ScreenNumber::Shop);
}

TEST_F(FlowRules, FooterHighlightsTheTabOfTheScreen) {
    auto active = [&](int tab) {
        return flow().footerButtons[static_cast<size_t>(tab)].activeState->activeSelf();
    };
    struct Case {
        int screen;
        int tab;  // -1: none highlighted
    };
    const Case cases[] = {{ScreenNumber::LuckySpin, 1},
                          {ScreenNumber::Statistics, 2},
                          {ScreenNumber::Shop, 3},
                          {ScreenNumber::MainMenu, 0},
                          {ScreenNumber::DailyPuzzle, -1}};
    for (const Case& c : cases) {
        Go(c.screen);
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(active(tab), tab == c.tab) << "screen " << c.screen << " tab " << tab;
            EXPECT_NE(flow().footerButtons[static_cast<size_t>(tab)].pasiveState->activeSelf(),
                      tab == c.tab);
        }
    }
    // The tabs themselves lead to their screens.
    ASSERT_NE(driver->Tap("FooterTab_3_Shop"), nullptr);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::Shop);
    ASSERT_NE(driver->Tap("FooterTab_2_Statistics"), nullptr);
    Settle();
    EXPECT_EQ(Shown(), ScreenNumber::Statistics);
    // Screens without a footer hide it.
    Go(ScreenNumber::Settings);
    EXPECT_FALSE(Visible("StaticFooter"));
    EXPECT_TRUE(Visible("HeaderTitle_Settings"));
}

TEST_F(FlowRules, AFooterShownDuringPlayLosesItsTabsForTheRestOfTheScene) {
    StartNewGame();
    for (int i = 0; i < 3; ++i) {
        MakeMistake();
    }
    Settle(2.0f);
    Constants::ballance = 0;
    ASSERT_NE(driver->Tap("FullScreen_7_LevelLost_ContinueButton"), nullptr);  // too few
    Settle();
    ASSERT_EQ(Shown(), ScreenNumber::Shop);
    EXPECT_TRUE(Visible("StaticFooter"));
    EXPECT_FALSE(Visible("FooterTabs"));
    EXPECT_FALSE(Visible("FooterBannerLine"));
    EXPECT_FALSE(fullScreens().fullScreens[ScreenNumber::Shop].buttonHolderActive);
}

TEST_F(FlowRules, DialogSlidesStartFromTheirHiddenPlacesAndLowerTheMusic) {
    auto holderY = [&](int d) {
        return dialogs()
            .allDialogs[static_cast<size_t>(d)]
            .dialogHolder_animated->rect.anchoredPosition.y;
    };
    auto track = [](int t) {
        return MusicController::_instance->music[static_cast<size_t>(t)].clip;
    };
    Settle(2.0f);
    const float menuVolume = track(0)->volume();

    flow().ActivateDialog(DialogNumber::ThemeChoice);
    driver->Frames(1);
    EXPECT_LT(holderY(DialogNumber::ThemeChoice), -1500.0f);
    Settle();
    EXPECT_EQ(holderY(DialogNumber::ThemeChoice), 0.0f);
    EXPECT_NEAR(track(0)->volume(), menuVolume - 0.3f, 0.01f);
    flow().DeactivateDialog();
    Settle();
    EXPECT_NEAR(track(0)->volume(), menuVolume, 0.01f);
    EXPECT_EQ(holderY(DialogNumber::ThemeChoice), DialogController::kHiddenY);

    flow().ActivateDialog(DialogNumber::NewGame);
    driver->Frames(1);
    EXPECT_GT(holderY(DialogNumber::NewGame), -901.0f);
    EXPECT_LT(holderY(DialogNumber::NewGame), -800.0f);
    Settle();
    flow().DeactivateDialog();
    Settle();
    EXPECT_TRUE(Visible("StaticHeader"));
    EXPECT_TRUE(Visible("StaticFooter"));
    // After the select-mode dialog every dialog opens in its shorter time.
    EXPECT_FLOAT_EQ(dialogs().activationTime, 0.4f);

    // During play the game track goes down by 0.2 and back.
    StartNewGame();
    Settle(1.0f);
    const float gameVolume = track(1)->volume();
    flow().ActivateDialog(DialogNumber::NoInternet);
    Settle();
    EXPECT_NEAR(track(1)->volume(), gameVolume - 0.2f, 0.01f);
    flow().DeactivateDialog();
    Settle();
    EXPECT_NEAR(track(1)->volume(), gameVolume, 0.01f);
}

TEST_F(FlowRules, ChainedDialogOpensAfterTheFirstSlidesOut) {
    flow().ActivateDialog(DialogNumber::NewGameConfirm);
    Settle();
    ASSERT_NE(driver->Tap("Dialog_11_NewGameConfirm_Content_ConfirmButton"), nullptr);
    EXPECT_TRUE(dialogs().openedAnotherDialog);
    Settle();
    EXPECT_TRUE(dialogs().IsOpen(DialogNumber::NewGame));
    EXPECT_FALSE(Visible("Dialog_11_NewGameConfirm"));
    EXPECT_FALSE(dialogs().openedAnotherDialog);
    EXPECT_TRUE(flow().dialogActive);
    // The chained dialog lit its background at once and left header and footer alone.
    EXPECT_TRUE(Visible("StaticHeader"));
}

TEST_F(FlowRules, ADialogOpenedWhileAnotherSlidesOutStaysOpen) {
    flow().ActivateDialog(DialogNumber::DailyInfo);
    Settle();
    flow().DeactivateDialog();
    driver->Frames(2);
    flow().ActivateDialog(DialogNumber::PrivacyNotice);
    Settle();
    EXPECT_TRUE(dialogs().IsOpen(DialogNumber::PrivacyNotice));
    EXPECT_TRUE(Visible("Dialog_13_PrivacyNotice_Card"));
    EXPECT_FALSE(Visible("Dialog_12_DailyInfo"));
    EXPECT_EQ(dialogs()
                  .allDialogs[DialogNumber::PrivacyNotice]
                  .dialogHolder_animated->rect.anchoredPosition.y,
              0.0f);
}

TEST_F(FlowRules, HostButtonsOpenCheckedPagesOrTheNoConnectionDialog) {
    auto* host = static_cast<platform::NullHostActivity*>(&platform::Services::host());
    ASSERT_TRUE(HostLinks::Configure("Rate", "https://sudoku.example.com/rate"));
    ASSERT_TRUE(HostLinks::Configure("ContactUS", "https://sudoku.example.com/contact"));
    flow().RateUsButtonClick();
    EXPECT_EQ(host->lastMethod, "MiscellaneousFunctions");
    EXPECT_EQ(host->lastArgument, "https://sudoku.example.com/rate");

    network->Set(false);
    Go(ScreenNumber::About);
    const int calls = host->calls;
    ASSERT_NE(driver->Tap("About_ContactButton"), nullptr);
    Settle();
    EXPECT_EQ(host->calls, calls);
    EXPECT_TRUE(dialogs().IsOpen(DialogNumber::NoInternet));
    flow().NativeGameReviewScreen();  // without a connection nothing happens
    EXPECT_EQ(host->calls, calls);
}

TEST_F(FlowRules, APageWithoutAnAddressSaysItIsNotAvailableHere) {
    auto* host = static_cast<platform::NullHostActivity*>(&platform::Services::host());
    Go(ScreenNumber::About);
    EXPECT_FALSE(Visible("Notice_Pill")) << "no notice before a button asks for one";
    const int calls = host->calls;
    ASSERT_NE(driver->Tap("About_ContactButton"), nullptr);
    EXPECT_EQ(host->calls, calls);
    EXPECT_TRUE(NoticeToast::Showing(InterfaceTextId::NotAvailableHere));
    EXPECT_TRUE(Visible("Notice_Pill"));
    EXPECT_FALSE(flow().dialogActive);
    // It leaves by itself and never takes a click meant for the screen.
    driver->Seconds(NoticeToast::kShowSeconds + 2.0f * NoticeToast::kFadeSeconds + 0.1f);
    EXPECT_FALSE(Visible("Notice_Pill"));
}

TEST_F(FlowRules, ShareCopiesTheShareTextAndSaysSo) {
    auto* host = static_cast<platform::NullHostActivity*>(&platform::Services::host());
    Go(ScreenNumber::About);
    const int calls = host->calls;
    ASSERT_NE(driver->Tap("About_ShareButton"), nullptr);
    EXPECT_EQ(host->calls, calls);
    EXPECT_EQ(host->clipboard, InterfaceTexts::Text(InterfaceTextId::ShareText));
    EXPECT_FALSE(host->clipboard.empty());
    EXPECT_TRUE(NoticeToast::Showing(InterfaceTextId::CopiedToClipboard));

    ASSERT_TRUE(HostLinks::Configure("DefaultShare", "https://sudoku.example.com/get"));
    flow().ShareTheGame();
    EXPECT_EQ(host->clipboard,
              InterfaceTexts::Text(InterfaceTextId::ShareText) + " https://sudoku.example.com/get");
}

// A host that answers the review the way the desktop one does.
class ReviewHost final : public platform::HostActivity {
public:
    bool Call(const std::string& method, const std::string&) override {
        if (method == "CallGameReview") {
            Answer("NativeGameReviewScreenClosed", "done");
        }
        return true;
    }
};

TEST_F(FlowRules, ClosedReviewClosesTheRateDialog) {
    platform::Services::SetHost(std::make_unique<ReviewHost>());
    AndroidCommunication::ConnectHost();
    flow().ActivateDialog(DialogNumber::Rate2);
    Settle();
    flow().NativeGameReviewScreen();
    driver->Frames(1);  // the answer is delivered on the next frame
    EXPECT_TRUE(platform::Log::Contains("REVIEW_APP ---> Native review closed!"));
    EXPECT_FALSE(flow().dialogActive);
    Settle();
    EXPECT_FALSE(dialogs().IsOpen(DialogNumber::Rate2));
}

TEST_F(FlowRules, DeveloperKeyDTogglesTheOverlayOnlyInDeveloperMode) {
    platform::GameObject* overlay = scene->CreateObject("HUDCamera");
    driver->Key(platform::KeyCode::D);
    EXPECT_TRUE(overlay->activeSelf());
    PlayerPrefs::SetInt("DeveloperMode", 1);
    driver->Key(platform::KeyCode::D);
    EXPECT_FALSE(overlay->activeSelf());
    driver->Key(platform::KeyCode::D);  // found again although hidden
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(FlowRules, ADoubleClickOnADifficultyStartsOneGame) {
    flow().ActivateDialog(DialogNumber::NewGame);
    Settle();
    ASSERT_NE(driver->Tap("Dialog_5_NewGame_Content_EasyButton"), nullptr);
    EXPECT_TRUE(flow().IsStartingGameplay());
    flow().ActivateGameplay(false);  // the second click's way in, had the sheet stayed
    Settle(3.0f);
    EXPECT_EQ(stats->gamesStarted_easy, 1);
    EXPECT_TRUE(platform::Log::Contains("already being started", platform::LogLevel::Warning));
    EXPECT_EQ(Shown(), ScreenNumber::Gameplay);
}

TEST_F(FlowRules, AStartWithoutAPuzzleStaysOnTheMenu) {
    ScreensSceneBuilder::ConnectGameplay(screens, gameplay.board, gameplay.mainBoard, nullptr);
    flow().ActivateGameplay(true);
    Settle(3.0f);
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
    EXPECT_EQ(flow().currentScreen, ScreenNumber::MainMenu);
    EXPECT_FALSE(flow().IsStartingGameplay());
    EXPECT_TRUE(platform::Log::Contains("could not be started", platform::LogLevel::Error));
}

TEST_F(FlowRules, ScreensWithTheMascotAskForTheirPoses) {
    auto* poses = scene->CreateObject("Avatars")->AddComponent<SpineAnimationController>();
    SkeletonGraphic* menu =
        MascotBuilder::Build(Find("FullScreen_0_MainMenu_Content"), "MenuMascot");
    SkeletonGraphic* lost =
        MascotBuilder::Build(Find("FullScreen_7_LevelLost_AvatarHolder"), "LostMascot");
    poses->spineAvatars = {
        {"menu", CharacterLocations::MainMenu, menu->gameObject(), {"wave", "jump", "think"}, 2.0f},
        {"lost", CharacterLocations::LevelLost, lost->gameObject(), {"sad", "idle"}, 2.0f},
    };
    Go(ScreenNumber::HowToPlay);
    Go(ScreenNumber::MainMenu);
    EXPECT_EQ(menu->startingAnimation, "wave");
    Go(ScreenNumber::About);
    Go(ScreenNumber::MainMenu);
    EXPECT_EQ(menu->startingAnimation, "jump");

    StartNewGame();
    for (int i = 0; i < 3; ++i) {
        MakeMistake();
    }
    Settle(2.0f);
    ASSERT_EQ(Shown(), ScreenNumber::LevelLost);
    EXPECT_EQ(lost->startingAnimation, "sad");
    Settle(2.5f);
    EXPECT_EQ(lost->startingAnimation, "idle");  // settles into its idle pose
}

}  // namespace
