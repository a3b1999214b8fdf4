#include "platform/timed_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::TimedCalls;

namespace {

// The calls on a clock the test moves by hand.
class TimedCallsTest : public ::testing::Test {
protected:
    double now = 10.0;
    TimedCalls calls{[this] { return now; }};
    std::vector<std::string> ran;
    platform::Component* owner = reinterpret_cast<platform::Component*>(0x10);
    platform::Component* other = reinterpret_cast<platform::Component*>(0x20);
};

TEST_F(TimedCallsTest, ACallRunsOnceItsDelayHasPassedOnItsClock) {
    calls.Add(owner, "a", 0.1f, 0.0f, [this] { ran.push_back("a"); });
    now += 0.05;
    calls.Run();
    EXPECT_TRUE(ran.empty());
    EXPECT_NEAR(*calls.SecondsUntilNext(), 0.05, 1e-6);
    now += 0.2;
    calls.Run();
    calls.Run();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_FALSE(calls.Has(owner, nullptr));
    EXPECT_FALSE(calls.SecondsUntilNext());
}

TEST_F(TimedCallsTest, DueCallsRunInDueOrderAndARepeatCatchesUpAFewTimesAtMost) {
    calls.Add(owner, "late", 0.3f, 0.0f, [this] { ran.push_back("late"); });
    calls.Add(owner, "early", 0.1f, 0.0f, [this] { ran.push_back("early"); });
    calls.Add(other, "tick", 0.0f, 0.1f, [this] { ran.push_back("tick"); });
    now += 0.25;
    calls.Run();
    EXPECT_EQ(ran, (std::vector<std::string>{"tick", "early", "tick", "tick"}));
    ran.clear();
    now += 100.0;  // far behind: a bounded catch-up, not a thousand calls
    calls.Run();
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "tick"), 8);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "late"), 1);
}

TEST_F(TimedCallsTest, CancellingByNameOrOwnerAndFromInsideACall) {
    calls.Add(owner, "a", 0.1f, 0.0f, [this] { ran.push_back("a"); });
    calls.Add(owner, "b", 0.1f, 0.0f, [this] { ran.push_back("b"); });
    calls.Add(other, "a", 0.1f, 0.0f, [this] { ran.push_back("other a"); });
    calls.Add(other, "self", 0.0f, 0.05f, [this] {
        ran.push_back("self");
        const std::string name = "self";
        calls.Cancel(other, &name);
    });
    const std::string a = "a";
    calls.Cancel(owner, &a);
    EXPECT_TRUE(calls.Has(owner, nullptr));
    EXPECT_FALSE(calls.Has(owner, &a));
    EXPECT_TRUE(calls.Has(other, &a));
    calls.Forget(other);
    now += 1.0;
    calls.Run();
    EXPECT_EQ(ran, std::vector<std::string>{"b"});

    calls.Add(other, "self", 0.0f, 0.05f, [this] {
        ran.push_back("self");
        const std::string name = "self";
        calls.Cancel(other, &name);
    });
    calls.Run();
    now += 1.0;
    calls.Run();
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "self"}));
}

}  // namespace
