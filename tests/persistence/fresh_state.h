#pragma once

#include <gtest/gtest.h>

#include "prefs/player_prefs.h"
#include "platform/log.h"
#include "platform/services.h"
#include "records/constants.h"

// Every test starts as a launch does: default services, launch values, nothing registered,
// an empty log.
class FreshState : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Services::ResetToDefaults();
        Constants::ResetToDefaults();
        PlayerPrefs::ResetRegistrationList();
        platform::Log::Clear();
    }
};
