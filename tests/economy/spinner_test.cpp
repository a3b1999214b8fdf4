#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/spinner_field.h"
#include "economy/spinner_notif.h"
#include "navigation/notice_toast.h"
#include "persistence/simple_save_class.h"
#include "platform/log.h"
#include "platform/scripted_random.h"
#include "platform/seeded_random.h"
#include "platform/services.h"
#include "prefs/stored_moment.h"
#include "rewards_scene.h"
#include "scene/rewards_spinner_panel.h"

namespace {

using SpinnerTest = RewardLoopScene;

TEST(SpinnerRules, PrizeFieldByRestingAngle) {
    const struct {
        float angle;
        int field;
    } cases[] = {{44.0f, 0},  {45.0f, 0},   {45.5f, 1},  {0.01f, 0},  {90.0f, 1},
                 {90.5f, 2},  {180.0f, 3},  {180.5f, 4}, {315.0f, 6}, {315.5f, 7},
                 {359.0f, 7}, {359.99f, 7}, {-44.0f, 0}, {405.5f, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpinnerScreen::FieldForAngle(c.angle, 5), c.field) << c.angle;
    }
    // Exactly 0 (and a whole turn) keeps the field of the last spin.
    EXPECT_EQ(SpinnerScreen::FieldForAngle(0.0f, 5), 5);
    EXPECT_EQ(SpinnerScreen::FieldForAngle(360.0f, 3), 3);
    EXPECT_EQ(SpinnerScreen::FieldForAngle(std::numeric_limits<float>::quiet_NaN(), 2), 2);
}

TEST(SpinnerRules, PrizesAreWorthBetweenAnEasyAndAnExtremeWin) {
    double total = 0.0;
    for (const RewardsSpinnerPanel::Prize& p : RewardsSpinnerPanel::kPrizes) {
        EXPECT_EQ(int(p.diamonds) + int(p.hints) + int(p.solutions), 1) << "one kind per field";
        total += p.diamonds ? p.amount : p.amount * 100.0;
    }
    const double expected = total / RewardsSpinnerPanel::kPrizes.size();
    EXPECT_GE(expected, Constants::puzzleSolvedReward_easy);
    EXPECT_LE(expected, Constants::puzzleSolvedReward_expert);
}

TEST_F(SpinnerTest, SpeedRisesToTenStopsByItselfAfterTenSecondsAndRestsFiveLater) {
    BuildRewards();
    OpenSpinner();
    spinner().StartSpin_ButtonClick();
    const double start = platform::Time::time();
    auto until = [&](double t) {
        driver->Seconds(static_cast<float>(start + t - platform::Time::time()));
    };
    EXPECT_TRUE(Constants::blockUI);
    until(0.5);
    EXPECT_NEAR(spinner().wheelSpeed(), 5.0f, 0.2f);
    until(1.05);
    EXPECT_FLOAT_EQ(spinner().wheelSpeed(), 10.0f);
    // Navigation waits while the wheel turns.
    flow().ActivateScreen(ScreenNumber::MainMenu);
    until(2.5);
    EXPECT_EQ(Shown(), ScreenNumber::LuckySpin);

    until(9.95);
    EXPECT_FALSE(spinner().stopWheel);
    until(10.05);
    EXPECT_TRUE(spinner().stopWheel);
    until(12.5);
    EXPECT_NEAR(spinner().wheelSpeed(), 5.0f, 0.2f);
    until(14.9);
    EXPECT_TRUE(spinner().spin) << "still slowing 4.9 s after the stop";
    until(15.1);
    EXPECT_FALSE(spinner().spin);
    EXPECT_EQ(spinner().wheelSpeed(), 0.0f);
    const float rest = spinner().WheelAngle();
    EXPECT_FALSE(spinner().resultShown());
    EXPECT_EQ(TimesPlayed(SoundNumber::SpinReward), 0);
    driver->Seconds(0.55f);
    EXPECT_TRUE(spinner().resultShown());
    EXPECT_EQ(TimesPlayed(SoundNumber::SpinReward), 1);
    EXPECT_FLOAT_EQ(spinner().WheelAngle(), rest) << "a wheel at rest stays put";
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_CollectGroup"));
    EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_StopGroup"));
}

// A wheel left to stop by itself, from a fresh start each time: where it rests comes from the
// game's random source, so a player who never presses Stop still meets every prize.
TEST_F(SpinnerTest, AWheelLeftToStopByItselfRestsWhereTheRandomSourceSays) {
    const auto restingField = [&](std::unique_ptr<platform::RandomSource> random) {
        PlayerPrefs::DeleteKey(TimerController::kSpinnerFinalTimeKey);
        platform::Services::SetRandom(std::move(random));
        Restart();
        OpenSpinner();
        const float start = spinner().WheelAngle();
        spinner().StartSpin_ButtonClick();
        driver->Seconds(SpinnerScreen::kAutoStopSeconds + 5.0f + SpinnerScreen::kResultDelay +
                        0.2f);
        EXPECT_TRUE(spinner().resultShown());
        EXPECT_NE(spinner().WheelAngle(), start) << "the wheel turned";
        return spinner().winingField;
    };
    std::set<int> reached;
    std::vector<int> bySeed;
    for (std::uint64_t seed = 1; seed <= 48; ++seed) {
        bySeed.push_back(restingField(std::make_unique<platform::SeededRandom>(seed)));
        reached.insert(bySeed.back());
    }
    EXPECT_EQ(reached.size(), static_cast<std::size_t>(SpinnerScreen::kFieldCount))
        << "every field is reachable";
    // The same source gives the same spin: a script replays exactly.
    EXPECT_EQ(restingField(std::make_unique<platform::SeededRandom>(7)), bySeed[6]);
    const int scripted = restingField(
        std::make_unique<platform::ScriptedRandom>(std::vector<int>{250, 250, 250, 250}));
    EXPECT_EQ(restingField(
                  std::make_unique<platform::ScriptedRandom>(std::vector<int>{250, 250, 250, 250})),
              scripted);
}

// The field read from the angle is the one drawn under the pointer.
TEST_F(SpinnerTest, PrizeCollectedIsTheFieldUnderThePointer) {
    BuildRewards();
    OpenSpinner();
    const float before = spinner().WheelAngle();
    SpinToRest();
    EXPECT_NE(spinner().WheelAngle(), before) << "the wheel turned";
    const platform::Vec2 tip = Find("FullScreen_8_LuckySpin_Content_Pointer")->position();
    const platform::Vec2 hub = spinner().rotator->position();
    int nearest = -1;
    float best = 1e9f;
    for (int i = 0; i < 8; ++i) {
        const platform::Vec2 p =
            Find(("FullScreen_8_LuckySpin_Content_Field" + std::to_string(i) + "_Icon").c_str())
                ->position();
        // Angle between the field's icon and the pointer, seen from the hub.
        const float a = std::atan2(p.x - hub.x, p.y - hub.y);
        const float b = std::atan2(tip.x - hub.x, tip.y - hub.y);
        float diff = std::fabs(std::remainder(a - b, 2.0f * 3.14159265f));
        if (diff < best) {
            best = diff;
            nearest = i;
        }
    }
    EXPECT_EQ(spinner().winingField, nearest);
    EXPECT_LE(best, 22.5f * 3.14159265f / 180.0f + 1e-3f);

    const RewardsSpinnerPanel::Prize prize = RewardsSpinnerPanel::kPrizes[nearest];
    const int balanceBefore = Constants::ballance;
    const int hintsBefore = Constants::hintsAvailable;
    const int solutionsBefore = Constants::solutionsAvailable;
    ASSERT_NE(driver->Tap(kCollect), nullptr);
    driver->Seconds(2.5f);
    EXPECT_EQ(Constants::ballance - balanceBefore, prize.diamonds ? prize.amount : 0);
    EXPECT_EQ(Constants::hintsAvailable - hintsBefore, prize.hints ? prize.amount : 0);
    EXPECT_EQ(Constants::solutionsAvailable - solutionsBefore, prize.solutions ? prize.amount : 0);
}

TEST_F(SpinnerTest, EachPrizeKindIsCollectedAndLocksTheWheel) {
    const struct {
        float angle;  // field 1 hint, 2 diamonds (40), 4 solution
        int diamonds, hints, solutions;
    } cases[] = {{60.0f, 0, 1, 0}, {100.0f, 40, 0, 0}, {200.0f, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        platform::Services::settings().DeleteAll();
        Restart();
        OpenSpinner();
        SpinToRest(c.angle);
        const int balanceBefore = Constants::ballance;
        const int hintsBefore = Constants::hintsAvailable;
        const int solutionsBefore = Constants::solutionsAvailable;
        ASSERT_NE(driver->Tap(kCollect), nullptr);
        EXPECT_EQ(Constants::ballance - balanceBefore, c.diamonds) << "added at the press";
        EXPECT_EQ(Constants::hintsAvailable - hintsBefore, c.hints);
        EXPECT_EQ(Constants::solutionsAvailable - solutionsBefore, c.solutions);
        if (c.diamonds == 0) {
            // Stored at once: a restart keeps the prize.
            EXPECT_EQ(PlayerPrefs::GetInt(SimpleSaveClass::kHintsLeftKey, -1),
                      Constants::hintsAvailable);
            EXPECT_EQ(PlayerPrefs::GetInt(SimpleSaveClass::kSolutionsLeftKey, -1),
                      Constants::solutionsAvailable);
        }
        const bool locked = PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey);
        if (c.diamonds > 0) {
            // Diamonds lock the wheel only when the last one has landed.
            EXPECT_FALSE(locked);
            EXPECT_TRUE(Constants::blockUI);
            driver->Seconds(1.8f);
            EXPECT_FALSE(PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey));
            driver->Seconds(0.3f);
        } else {
            EXPECT_TRUE(locked);
        }
        EXPECT_TRUE(PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey));
        EXPECT_FALSE(Constants::blockUI);
        EXPECT_TRUE(Constants::rewardCollected_spinner);
        EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_CollectGroup"));
        EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_SpinAgainGroup"));
        EXPECT_EQ(TextOf("FullScreen_8_LuckySpin_Content_SpinAgain_Timer"), "03:59:59");
        // A second press collects nothing more.
        const int after = Constants::ballance + Constants::hintsAvailable;
        spinner().CollectReward_ButtonClick();
        EXPECT_EQ(Constants::ballance + Constants::hintsAvailable, after);
    }
}

// Another flight ended less than 3 s ago: the diamonds come without one, and the screen still
// reaches its collected state.
TEST_F(SpinnerTest, RefusedFlightStillReachesTheCollectedState) {
    BuildRewards();
    OpenSpinner();
    SpinToRest(100.0f);  // 40 diamonds
    ASSERT_TRUE(animator().AnimateReward(RewardAnimator::Screens::DailyWon, 0));
    driver->Seconds(2.0f);
    ASSERT_FALSE(animator().allowAnoterAnim) << "cooling down";
    const int before = Constants::ballance;
    ASSERT_NE(driver->Tap(kCollect), nullptr);
    EXPECT_EQ(Constants::ballance, before + 40);
    EXPECT_FALSE(Constants::blockUI);
    EXPECT_TRUE(PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey));
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_SpinAgainGroup"));
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
}

TEST_F(SpinnerTest, LockSurvivesARestartAndEndsWhenItsMomentPasses) {
    BuildRewards();
    OpenSpinner();
    SpinToRest(60.0f);
    ASSERT_NE(driver->Tap(kCollect), nullptr);
    ASSERT_TRUE(PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey));

    clock->Advance(2 * 3600);
    Restart();
    OpenSpinner();
    EXPECT_FALSE(Active(kSpin));
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_SpinAgainGroup"));
    EXPECT_NEAR(spinner().spinnerTimeCounter, 2 * 3600 - 1 - 1, 2);
    EXPECT_EQ(TextOf("FullScreen_8_LuckySpin_Content_SpinAgain_Timer").substr(0, 4), "01:5");
    spinner().StartSpin_ButtonClick();
    EXPECT_FALSE(spinner().spin) << "no free spin while locked";

    clock->Advance(2 * 3600 + 1);
    Restart();
    OpenSpinner();
    EXPECT_TRUE(Active(kSpin));
    EXPECT_FALSE(PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey));
    // The second free spin turns and stops like the first.
    SpinToRest();
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_CollectGroup"));
}

TEST_F(SpinnerTest, CountdownReachingZeroOffersTheFreeSpin) {
    BuildRewards();
    // A lock with 3 s left.
    const platform::DateTime unlock = platform::Services::clock().UtcNow().AddSeconds(3.0);
    PlayerPrefs::SetString(TimerController::kSpinnerFinalTimeKey, StoredMoment::ToTextUtc(unlock));
    OpenSpinner();  // a second of it passes in the slide
    EXPECT_FALSE(Active(kSpin));
    EXPECT_EQ(TextOf("FullScreen_8_LuckySpin_Content_SpinAgain_Timer"), "00:01");
    clock->Advance(3.0);
    driver->Seconds(1.1f);
    EXPECT_TRUE(Active(kSpin));
    EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_SpinAgainGroup"));
    EXPECT_FALSE(PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey));
}

TEST_F(SpinnerTest, AClockSetBackLengthensTheLockInsteadOfEndingIt) {
    BuildRewards();
    const platform::DateTime unlock = platform::Services::clock().UtcNow().AddSeconds(3.0);
    PlayerPrefs::SetString(TimerController::kSpinnerFinalTimeKey, StoredMoment::ToTextUtc(unlock));
    OpenSpinner();
    clock->Advance(-3600.0);
    driver->Seconds(2.1f);
    EXPECT_FALSE(Active(kSpin));
    EXPECT_TRUE(PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey));
    EXPECT_NEAR(spinner().spinnerTimeCounter, 3600, 3);
    EXPECT_EQ(TextOf("FullScreen_8_LuckySpin_Content_SpinAgain_Timer").substr(0, 3), "01:");
}

TEST_F(SpinnerTest, UnreadableLockIsDroppedNotKeptForever) {
    BuildRewards();
    PlayerPrefs::SetString(TimerController::kSpinnerFinalTimeKey, "not a moment");
    platform::Log::Clear();
    OpenSpinner();
    EXPECT_TRUE(Active(kSpin));
    EXPECT_FALSE(PlayerPrefs::HasKey(TimerController::kSpinnerFinalTimeKey));
    EXPECT_TRUE(platform::Log::Contains("SpinnerFinalTime"));
}

TEST_F(SpinnerTest, HandPointsAtStopOnTheFirstSpinOnly) {
    BuildRewards();
    OpenSpinner();
    ASSERT_NE(driver->Tap(kSpin), nullptr);
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_StopHand"));
    ASSERT_NE(driver->Tap(kStop), nullptr);
    EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_StopHand"));
    driver->Seconds(2.0f);

    platform::Services::settings().DeleteKey(TimerController::kSpinnerFinalTimeKey);
    Restart();
    OpenSpinner();
    ASSERT_NE(driver->Tap(kSpin), nullptr);
    EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_StopHand"));
}

TEST_F(SpinnerTest, BadgeShowsExactlyWhileNoLockIsStored) {
    BuildRewards();
    const char* badge = "FooterTab_1_LuckySpin_SpinBadge";
    OpenSpinner();
    EXPECT_TRUE(Active(badge));
    ASSERT_NE(driver->Tap(kSpin), nullptr);
    EXPECT_FALSE(Active(badge)) << "hidden when the wheel starts";
    driver->Seconds(1.5f);
    EXPECT_FALSE(Active(badge)) << "and stays hidden while it turns";
    ASSERT_NE(driver->Tap(kStop), nullptr);
    driver->Seconds(6.0f);
    ASSERT_TRUE(spinner().resultShown());
    EXPECT_FALSE(Active(badge)) << "or shows its prize";
    spinner().CollectReward_ButtonClick();
    driver->Seconds(2.0f);
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(2.0f);
    EXPECT_FALSE(Active(badge));
    // Past its moment the lock is still stored until the wheel's screen removes it.
    clock->Advance(5 * 3600);
    driver->Seconds(1.5f);
    EXPECT_FALSE(Active(badge));
    OpenSpinner();
    driver->Seconds(1.5f);
    EXPECT_TRUE(Active(badge));
}

TEST_F(SpinnerTest, SpinAgainOffersTheVideoInTwoWordingsOrSaysThereIsNoNetwork) {
    BuildRewards();
    OpenSpinner();
    SpinToRest(60.0f);
    ASSERT_NE(driver->Tap(kCollect), nullptr);
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_SpinAgainWording0"));
    EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_SpinAgainWording1"));
    // No videos on this computer: the press spins nothing and says so.
    EXPECT_FALSE(Active("Notice_Pill")) << "no notice before the press";
    ASSERT_NE(driver->Tap("FullScreen_8_LuckySpin_Content_SpinAgainButton"), nullptr);
    EXPECT_FALSE(spinner().spin);
    EXPECT_TRUE(NoticeToast::Showing(InterfaceTextId::NotAvailableHere));
    EXPECT_TRUE(Active("Notice_Pill"));

    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(1.0f);
    OpenSpinner();
    EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_SpinAgainWording0"));
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_SpinAgainWording1"));

    // A finished video spins again within the lock; after it the first wording is back.
    spinner().VideoWatched_SpinAgain();
    EXPECT_TRUE(spinner().spin);
    EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_SpinAgainGroup"));
    ASSERT_NE(driver->Tap(kStop), nullptr);
    driver->Seconds(1.5f);
    SetRestAngle(60.0f);
    driver->Seconds(0.5f);
    const int hints = Constants::hintsAvailable;
    ASSERT_NE(driver->Tap(kCollect), nullptr);
    EXPECT_EQ(Constants::hintsAvailable, hints + 1);
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_SpinAgainWording0"));

    platform::Services::SetNetwork(std::make_unique<platform::FixedNetworkStatus>(false));
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(1.0f);
    OpenSpinner();
    EXPECT_FALSE(Active("FullScreen_8_LuckySpin_Content_SpinAgainGroup"));
    EXPECT_TRUE(Active("FullScreen_8_LuckySpin_Content_NoInternetGroup"));
    EXPECT_NE(TextOf("FullScreen_8_LuckySpin_Content_NoInternet_Timer"), "00:00:00");
}

TEST_F(SpinnerTest, FieldWithoutAPrizeKindCannotBlockNavigation) {
    BuildRewards();
    OpenSpinner();
    for (platform::GameObject* field : spinner().fields) {
        SpinnerField* f = field->GetComponent<SpinnerField>();
        f->diamondsReward = f->hintsReward = f->solutionsReward = false;
    }
    SpinToRest(100.0f);
    ASSERT_NE(driver->Tap(kCollect), nullptr);
    EXPECT_FALSE(Constants::blockUI);
    EXPECT_TRUE(platform::Log::Contains("no prize kind"));
    flow().ActivateScreen(ScreenNumber::MainMenu);
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::MainMenu);
}

}  // namespace
