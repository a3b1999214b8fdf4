#pragma once

#include <gtest/gtest.h>

#include "support/process_state.h"

// Every test starts as a launch does: default services, launch values, nothing registered,
// an empty log.
class FreshState : public ::testing::Test {
protected:
    void SetUp() override { ProcessState::Reset(); }
};
