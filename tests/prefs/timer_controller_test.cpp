#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/manual_clock.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "prefs/stored_moment.h"
#include "prefs/timer_controller.h"
#include "support/fresh_state.h"

using platform::DateTime;
using platform::Log;
using platform::LogLevel;
using platform::ManualClock;
using platform::Scene;
using platform::Services;

namespace {

class TimerControllerTest : public FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        auto owned =
            std::make_unique<ManualClock>(DateTime::FromCalendar(2026, 5, 10, 18, 0, 0), 3600.0);
        clock = owned.get();
        Services::SetClock(std::move(owned));
        StartScene();
    }

    // A launch: a fresh scene with the one TimerController.
    void StartScene() {
        scene.reset();
        scene = std::make_unique<Scene>();
        timer = scene->CreateObject("TimerController")->AddComponent<TimerController>();
    }

    std::optional<std::string> Stored() const {
        return Services::settings().GetString("SpinnerFinalTime");
    }

    ManualClock* clock = nullptr;
    std::unique_ptr<Scene> scene;
    TimerController* timer = nullptr;
};

}  // namespace

TEST_F(TimerControllerTest, PublishesItselfAsTheOneInstance) {
    EXPECT_EQ(TimerController::_instance, timer);
    EXPECT_EQ(timer->spinnerTimeCounter, 0);
    scene.reset();
    EXPECT_EQ(TimerController::_instance, nullptr);
}

TEST_F(TimerControllerTest, SavingStartsAFourHourLock) {
    timer->SaveSpinnerTime();
    EXPECT_EQ(timer->spinnerTimeCounter, 14400);
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->front(), '-');
    EXPECT_EQ(StoredMoment::FromText(*Stored()), DateTime::FromCalendar(2026, 5, 10, 22, 0, 0));
    EXPECT_TRUE(PlayerPrefs::ProveriKljuc("SpinnerFinalTime"));
    EXPECT_EQ(timer->ReturnSpinnerTime(), 14400);
}

TEST_F(TimerControllerTest, ARunningLockIsNeverExtended) {
    timer->SaveSpinnerTime();
    const std::string first = *Stored();
    clock->Advance(600.0);
    timer->SaveSpinnerTime();
    EXPECT_EQ(*Stored(), first);
    EXPECT_EQ(timer->ReturnSpinnerTime(), 14400 - 600);
}

TEST_F(TimerControllerTest, TheRemainingTimeDropsTheFraction) {
    timer->SaveSpinnerTime();
    clock->Advance(0.001);
    EXPECT_EQ(timer->ReturnSpinnerTime(), 14399);
    clock->Advance(3600.0);
    EXPECT_EQ(timer->ReturnSpinnerTime(), 10799);
    clock->Advance(10799.499);
    EXPECT_EQ(timer->ReturnSpinnerTime(), 0);  // half a second left
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(TimerControllerTest, AnEndedLockIsDeletedWithTheSpinAgainMark) {
    timer->SaveSpinnerTime();
    PlayerPrefs::SetInt("SpinAgainAreadyShown", 1);
    clock->Advance(14400.0);
    EXPECT_EQ(timer->ReturnSpinnerTime(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("SpinnerFinalTime"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SpinAgainAreadyShown"));

    timer->SaveSpinnerTime();  // a new lock may start
    EXPECT_EQ(timer->ReturnSpinnerTime(), 14400);
}

TEST_F(TimerControllerTest, WithoutALockTheCounterKeepsItsValue) {
    timer->spinnerTimeCounter = 77;
    EXPECT_EQ(timer->ReturnSpinnerTime(), 77);
    timer->SaveSpinnerTime();
    timer->DeleteSpinnerTime();
    EXPECT_EQ(timer->ReturnSpinnerTime(), 14400);
}

TEST_F(TimerControllerTest, ALockThatPassedWhileClosedStaysUntilItIsRead) {
    timer->SaveSpinnerTime();
    scene.reset();
    clock->Advance(5 * 3600.0);
    StartScene();
    scene->RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("SpinnerFinalTime"));
    EXPECT_EQ(timer->spinnerTimeCounter, 0);
    EXPECT_EQ(timer->ReturnSpinnerTime(), -3600);
    EXPECT_FALSE(PlayerPrefs::HasKey("SpinnerFinalTime"));
}

TEST_F(TimerControllerTest, ALockSurvivesARestart) {
    timer->SaveSpinnerTime();
    clock->Advance(100.0);
    StartScene();
    EXPECT_EQ(timer->ReturnSpinnerTime(), 14300);
}

TEST_F(TimerControllerTest, TheClockSetBackLengthensTheLock) {
    timer->SaveSpinnerTime();
    clock->Advance(-3600.0);
    EXPECT_EQ(timer->ReturnSpinnerTime(), 18000);
}

TEST_F(TimerControllerTest, ADaylightSavingChangeDoesNotMoveTheEnd) {
    timer->SaveSpinnerTime();
    clock->SetOffset(7200.0);
    clock->Advance(60.0);
    EXPECT_EQ(timer->ReturnSpinnerTime(), 14340);
}

TEST_F(TimerControllerTest, AnUnreadableLockIsClearedWithAnError) {
    Services::settings().SetString("SpinnerFinalTime", "soon");
    PlayerPrefs::SetInt("SpinAgainAreadyShown", 1);
    PlayerPrefs::SetInt("Ballance", 250);
    timer->spinnerTimeCounter = 5;
    EXPECT_EQ(timer->ReturnSpinnerTime(), 5);
    EXPECT_TRUE(Log::Contains("SpinnerFinalTime", LogLevel::Error));
    EXPECT_FALSE(PlayerPrefs::HasKey("SpinnerFinalTime"));
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance"), 250);

    timer->SaveSpinnerTime();
    EXPECT_EQ(timer->ReturnSpinnerTime(), 14400);
}
