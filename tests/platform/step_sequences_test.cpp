#include "platform/step_sequences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::StepSequences;
using platform::Task;

namespace {

// The sequences on a clock and a frame counter the test moves by hand.
class StepSequencesTest : public ::testing::Test {
protected:
    void NextFrame(double seconds = 0.0) {
        ++frame;
        now += seconds;
        steps.Run(false);
    }

    double now = 100.0;
    long long frame = 1;
    StepSequences steps{[this] { return now; }, [this] { return frame; }};
    std::vector<std::string> log;
    platform::Component* owner = reinterpret_cast<platform::Component*>(0x10);
};

Task WaitThenLog(std::vector<std::string>& log, float seconds) {
    log.push_back("start");
    co_await platform::WaitForSeconds{seconds};
    log.push_back("waited");
}

Task FramesThenEnd(std::vector<std::string>& log) {
    co_await platform::NextFrame{};
    log.push_back("next frame");
    co_await platform::EndOfFrame{};
    log.push_back("end of frame");
}

TEST_F(StepSequencesTest, AWaitForSecondsReadsTheClockItIsGiven) {
    const auto id = steps.Start(owner, WaitThenLog(log, 0.5f));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_NEAR(*steps.SecondsUntilWake(), 0.5, 1e-9);
    NextFrame(0.3);
    EXPECT_EQ(log.size(), 1u);
    NextFrame(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "waited"}));
    EXPECT_FALSE(steps.IsRunning(id.id));
    steps.Sweep();
    EXPECT_FALSE(steps.SecondsUntilWake());
}

TEST_F(StepSequencesTest, ANextFrameWaitsForTheCounterAndAnEndOfFrameForTheFramesEnd) {
    steps.Start(owner, FramesThenEnd(log));
    steps.Run(false);  // the same frame: not yet
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(*steps.SecondsUntilWake(), 0.0);
    NextFrame();
    EXPECT_EQ(log, std::vector<std::string>{"next frame"});
    NextFrame();
    EXPECT_EQ(log.size(), 1u);
    steps.Run(true);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "end of frame"}));
}

TEST_F(StepSequencesTest, AStoppedOrForgottenSequenceNeverResumes) {
    const auto stopped = steps.Start(owner, WaitThenLog(log, 0.1f));
    auto* other = reinterpret_cast<platform::Component*>(0x20);
    steps.Start(other, WaitThenLog(log, 0.1f));
    EXPECT_TRUE(steps.IsRunning(stopped.id));
    steps.Stop(owner, stopped.id);
    steps.Forget(other);
    EXPECT_FALSE(steps.IsRunning(stopped.id));
    NextFrame(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
}

}  // namespace
