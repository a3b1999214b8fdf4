#pragma once

// The footer tabs, index = tab number in UIScreenFlow::footerButtons.
struct FooterTab {
    static constexpr int Home = 0;        // screen 0
    static constexpr int LuckySpin = 1;   // screen 8
    static constexpr int Statistics = 2;  // screen 11
    static constexpr int Shop = 3;        // screen 9
    static constexpr int Count = 4;

    FooterTab() = delete;
};
