#pragma once

#include "platform/component.h"

// The settings screen; its switches are SudokuSettingsController's.
class SettingsScreen : public platform::Component {};
