#pragma once

#include <string_view>

// Developer shortcuts (the theme keys) are for builds made to test on; players never see
// them. Off unless set otherwise: the stored "DeveloperMode" int (1 on, 0 off), else the
// build's default (-DSUDOKU_DEVELOPER_MODE=ON), else off.
class DeveloperMode {
public:
    static constexpr std::string_view kKey = "DeveloperMode";

    static bool IsOn();
    static bool BuildDefault();

    DeveloperMode() = delete;
};
