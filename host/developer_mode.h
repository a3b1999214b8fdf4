#pragma once

#include <string_view>

// The developer keys (C adds diamonds, D toggles the heads-up overlay, the theme keys) act
// only in developer mode. It is off unless the stored setting "DeveloperMode" is 1, or the
// build sets SUDOKU_DEVELOPER_MODE_DEFAULT (cmake -DSUDOKU_DEVELOPER_MODE=ON) and the setting
// is not stored as 0.
class DeveloperMode {
public:
    static constexpr std::string_view kSettingKey = "DeveloperMode";

    static bool IsOn();
    static bool BuildDefault();

    DeveloperMode() = delete;
};
