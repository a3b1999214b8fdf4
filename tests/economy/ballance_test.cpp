#include <climits>
#include <string>
#include <vector>

#include "economy/ballance_listener.h"
#include "economy_scene.h"

namespace {

using BallanceTest = EconomyScene;

TEST_F(BallanceTest, ShownNumberCountsUpInTheDesignedStepsWithoutOvershoot) {
    Build();
    balance().LoadBallance();
    Constants::ballance = 1000;
    std::vector<int> shown;
    balance().ballanceChanged.Subscribe([&] { shown.push_back(balance().currentlyShownBallance); });
    driver->Seconds(5.0f);

    std::vector<int> expected{400, 800};
    for (int v = 810; v <= 900; v += 10)
        expected.push_back(v);
    for (int v = 905; v <= 990; v += 5)
        expected.push_back(v);
    for (int v = 991; v <= 1000; ++v)
        expected.push_back(v);
    EXPECT_EQ(shown, expected);

    // Down again to 0: never below the balance, ends on it.
    shown.clear();
    Constants::ballance = 0;
    driver->Seconds(5.0f);
    ASSERT_FALSE(shown.empty());
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LT(shown[i], shown[i - 1]);
        EXPECT_GE(shown[i], 0);
    }
    EXPECT_EQ(shown.back(), 0);
}

TEST_F(BallanceTest, ChangesAreClampedAndStoredAtOnce) {
    Build();
    balance().LoadBallance();
    balance().DecreaseBallance(150);
    EXPECT_EQ(Constants::ballance, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance", -1), 0);

    balance().IncreaseBallance(250);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance", -1), 250);
    EXPECT_TRUE(balance().HasEnoughBallance(250));
    EXPECT_FALSE(balance().HasEnoughBallance(251));

    // Negative amounts would bypass the floor or mint diamonds: refused.
    balance().IncreaseBallance(-100);
    balance().DecreaseBallance(-100);
    EXPECT_EQ(Constants::ballance, 250);
    EXPECT_TRUE(platform::Log::Contains("refused a negative amount", platform::LogLevel::Error));

    balance().IncreaseBallance(INT_MAX);
    EXPECT_EQ(Constants::ballance, INT_MAX);
}

TEST_F(BallanceTest, StoredBalanceLoadsFourSecondsAfterTheStart) {
    PlayerPrefs::SetInt("Ballance", 5000);
    Build();
    driver->Seconds(3.9f);
    EXPECT_EQ(Constants::ballance, 100);
    driver->Seconds(0.2f);
    EXPECT_EQ(Constants::ballance, 5000);
}

TEST_F(BallanceTest, NothingBeforeTheLoadOverwritesTheStoredBalance) {
    PlayerPrefs::SetInt("Ballance", 5000);
    Build();
    driver->Seconds(1.0f);
    // A reward before the timed load is added to the stored balance, not to 100.
    balance().IncreaseBallance(30);
    EXPECT_EQ(Constants::ballance, 5030);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance", -1), 5030);
    driver->Seconds(4.0f);
    EXPECT_EQ(Constants::ballance, 5030);  // the timed load does not undo it
}

TEST_F(BallanceTest, QuittingBeforeTheLoadKeepsTheStoredBalance) {
    PlayerPrefs::SetInt("Ballance", 5000);
    Build();
    driver->Seconds(1.0f);
    driver.reset();
    scene.reset();  // the window closes during the splash
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance", -1), 5000);
}

TEST_F(BallanceTest, BadStoredBalanceReadsAsZero) {
    PlayerPrefs::SetInt("Ballance", -40);
    Build();
    balance().LoadBallance();
    EXPECT_EQ(Constants::ballance, 0);
    EXPECT_TRUE(platform::Log::Contains("negative", platform::LogLevel::Error));
}

TEST_F(BallanceTest, CKeyAddsDiamondsOnlyInDeveloperMode) {
    Build();
    balance().LoadBallance();
    driver->Key(platform::KeyCode::C);
    EXPECT_EQ(Constants::ballance, 100);
    PlayerPrefs::SetInt("DeveloperMode", 1);
    driver->Key(platform::KeyCode::C);
    EXPECT_EQ(Constants::ballance, 200);
}

TEST(BallanceListenerFormat, PlainBelowTenThousandAbbreviatedAbove) {
    struct Case {
        int shown;
        int real;
        const char* text;
    };
    const Case cases[] = {
        {9999, 9999, "9999"},  {10000, 10000, "10K"},
        {12345, 12345, "12K"}, {2500000, 2500000, "2M"},
        {999, 10000, "999"},   {9500, 10000, "9K"},
        {0, 0, "0"},           {1000000, 1000000, "1M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BallanceListener::FormatBallance(c.shown, c.real), c.text)
            << c.shown << " of " << c.real;
    }
}

TEST_F(BallanceTest, LabelsFollowTheCountingAndGameplayLabelsJoinLater) {
    Build();
    balance().LoadBallance();
    Constants::ballance = 50;
    platform::GameObject* menuLabel = Find("FullScreen_0_MainMenu_Ballance_Label");
    ASSERT_NE(menuLabel, nullptr);
    balance().currentlyShownBallance = 50;
    driver->Frames(1);
    flow().ActivateScreen(0);                // the splash hands over to the main menu
    EXPECT_EQ(menuLabel->text->text, "50");  // at once, no counting
    Constants::ballance = 53;
    driver->Frames(1);
    EXPECT_EQ(menuLabel->text->text, "51");  // follows the counter, one step a frame
    driver->Seconds(1.0f);
    EXPECT_EQ(menuLabel->text->text, "53");

    platform::GameObject* gameplay = Find("HeaderBallanceGameplay_Label");
    ASSERT_NE(gameplay, nullptr);
    screens.staticHeader->SetActive(true);
    gameplay->parent()->SetActive(true);
    gameplay->text->text = "-";
    driver->Seconds(0.1f);
    EXPECT_EQ(gameplay->text->text, "-");
    driver->Seconds(0.15f);
    EXPECT_EQ(gameplay->text->text, "53");

    // A hidden label stops following.
    menuLabel->SetActive(false);
    Constants::ballance = 60;
    driver->Seconds(1.0f);
    EXPECT_EQ(menuLabel->text->text, "53");
    EXPECT_EQ(gameplay->text->text, "60");
}

}  // namespace
